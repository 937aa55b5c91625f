/*
 * Checks the section-selection dialog against its fixed design. It covers window size, position,
 * font and flags, the group box, the sixteen section boxes in two columns and the three extra
 * boxes below them. It also checks tab order, modal results, and how CheckedSections and
 * SetCheckedSections map the boxes to a TSectionSet. Expected positions and sizes are pixel-exact,
 * so any layout change must update these tables too. Tests that send keys first show the dialog
 * and wait for it to become active, because key clicks go to the focus widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "SelectObject.h"
#include "dialogs.h"
#include "gui_test_support.h"

namespace fendrake {
namespace {

TEST(SelectDialog, WindowAsDesigned) {
    QWidget owner;
    TfrmSelect dialog(&owner);
    EXPECT_EQ(dialog.parent(), &owner);
    EXPECT_EQ(dialog.windowTitle(), QString());
    // Two rows of extra sections below the sixteen: 57 pixels taller than the two columns alone.
    EXPECT_EQ(dialog.size(), QSize(504, 363));
    // Equal minimum and maximum sizes keep the dialog from being resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // The position is a fixed 340,277, whatever the owner's position.
    EXPECT_EQ(dialog.pos(), QPoint(340, 277));
    // The title bar offers only the close box.
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog.font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(dialog.font().pixelSize(), 12);

    EXPECT_EQ(dialog.GroupBox1->objectName(), QStringLiteral("GroupBox1"));
    EXPECT_EQ(dialog.GroupBox1->title(),
              QStringLiteral("出力対象とするものにチェックをつけて下さい"));
    EXPECT_EQ(dialog.GroupBox1->geometry(), QRect(6, 8, 493, 317));

    const std::pair<QPushButton*, std::pair<QString, QRect>> buttons[] = {
        {dialog.btnCreateSQL, {QStringLiteral("OK"), QRect(183, 331, 75, 25)}},
        {dialog.btnExit, {QStringLiteral("Cancel"), QRect(267, 331, 75, 25)}},
    };
    for (const auto& [button, expected] : buttons) {
        EXPECT_EQ(button->text(), expected.first);
        EXPECT_EQ(button->geometry(), expected.second);
    }
    // OK is the default button, which is what lets Return accept the dialog in ModalResults.
    EXPECT_TRUE(dialog.btnCreateSQL->isDefault());
    EXPECT_FALSE(dialog.btnExit->isDefault());
}

TEST(SelectDialog, SixteenTickedBoxesInTwoColumns) {
    struct Expected {
        const char* name;
        const char* caption;
        QPoint at;
    };
    const Expected expected[] = {
        {"ckbTable", "TABLE", {16, 24}},
        {"ckbTableComment", "TABLE COMMENT", {16, 52}},
        {"ckbColumnComment", "COLUMN COMMENT", {16, 81}},
        {"ckbPrimaryKey", "PRIMARY KEY", {16, 109}},
        {"ckbIndex", "INDEX", {16, 138}},
        {"ckbCheck", "CHECK CONSTRAINT(NOT GENERATED)", {16, 166}},
        {"ckbUnique", "UNIQUE CONSTRAINT(NOT GENERATED)", {16, 195}},
        {"ckbSequence", "SEQUENCE", {16, 224}},
        {"ckbType", "TYPE", {293, 24}},
        {"ckbTypeBody", "TYPE BODY", {293, 52}},
        {"ckbProcAndFunc", "PROCEDURE AND FUNCTION", {293, 81}},
        {"ckbPackage", "PACKAGE", {293, 109}},
        {"ckbPackageBody", "PACKAGE BODY", {293, 138}},
        {"ckbTrigger", "TRIGGER", {293, 166}},
        {"ckbSynonym", "SYNONYM", {293, 195}},
        {"ckbPrivilege", "PRIVILEGE", {293, 224}},
    };
    QWidget owner;
    TfrmSelect dialog(&owner);
    // Lists the public members in the table's order. Each box found by object name can then be
    // checked to be the same member, and the same box CheckBox returns for the section at that
    // index of Sections().
    const QCheckBox* named[] = {
        dialog.ckbTable,       dialog.ckbTableComment, dialog.ckbColumnComment,
        dialog.ckbPrimaryKey,  dialog.ckbIndex,        dialog.ckbCheck,
        dialog.ckbUnique,      dialog.ckbSequence,     dialog.ckbType,
        dialog.ckbTypeBody,    dialog.ckbProcAndFunc,  dialog.ckbPackage,
        dialog.ckbPackageBody, dialog.ckbTrigger,      dialog.ckbSynonym,
        dialog.ckbPrivilege};
    // The arrays hold sixteen entries, so the loop assumes kDescribedSectionCount is sixteen and
    // that Sections() begins with those sections in the table's order.
    for (size_t i = 0; i < kDescribedSectionCount; ++i) {
        const Expected& e = expected[i];
        const auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(e.name));
        ASSERT_NE(box, nullptr) << e.name;
        EXPECT_EQ(box, named[i]) << e.name;
        EXPECT_EQ(box, dialog.CheckBox(Sections()[i].section)) << e.name;
        EXPECT_EQ(box->parentWidget(), dialog.GroupBox1) << e.name;
        EXPECT_EQ(box->text(), QString::fromLatin1(e.caption)) << e.name;
        EXPECT_EQ(box->pos(), e.at) << e.name;
        EXPECT_TRUE(box->isChecked()) << e.name;
        // The caption fits the box: nothing is cut off.
        EXPECT_GE(box->width(), box->sizeHint().width()) << e.name;
        // right() is inclusive and the box's geometry is in the group box's coordinates, so this
        // keeps the box within the group box's width.
        EXPECT_LE(box->geometry().right(), dialog.GroupBox1->width()) << e.name;
    }
    // All sixteen start ticked and no extra does, which matches DefaultSections.
    EXPECT_EQ(dialog.CheckedSections(), DefaultSections());
}

// The extra sections: a row below the sixteen, unticked, each with its own accelerator.
TEST(SelectDialog, ExtraBoxesBelowTheSixteenUnticked) {
    QWidget owner;
    TfrmSelect dialog(&owner);
    const std::pair<QCheckBox*, std::pair<QString, QPoint>> extras[] = {
        {dialog.ckbView, {QStringLiteral("ビュー(&V)"), {16, 252}}},
        {dialog.ckbForeignKey, {QStringLiteral("外部キー(&F)"), {293, 252}}},
        {dialog.ckbGeneratedCheck, {QStringLiteral("生成名のチェック制約(&G)"), {16, 281}}},
    };
    // The extras must start below ckbSequence, the lowest box of the left column, which sits at y
    // 224.
    const QRect lastLeft = dialog.ckbSequence->geometry();
    for (const auto& [box, expected] : extras) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), expected.first);
        EXPECT_EQ(box->pos(), expected.second);
        EXPECT_EQ(box->parentWidget(), dialog.GroupBox1);
        EXPECT_FALSE(box->isChecked());
        EXPECT_GE(box->width(), box->sizeHint().width());
        EXPECT_GT(box->y(), lastLeft.bottom());
        EXPECT_LT(box->geometry().bottom(), dialog.GroupBox1->height());
    }
    EXPECT_EQ(dialog.CheckBox(TSection::Views), dialog.ckbView);
    EXPECT_EQ(dialog.CheckBox(TSection::ForeignKeys), dialog.ckbForeignKey);
    EXPECT_EQ(dialog.CheckBox(TSection::GeneratedChecks), dialog.ckbGeneratedCheck);
    // The group box must end above OK and Cancel, which sit at y 331.
    EXPECT_LT(dialog.GroupBox1->geometry().bottom(), dialog.btnCreateSQL->y());

    // No two controls share an accelerator.
    QSet<QChar> keys;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        // Only the character after the first ampersand counts as the key, and it is upper-cased so
        // that v and V are the same key.
        const qsizetype amp = button->text().indexOf(u'&');
        if (amp < 0) continue;
        EXPECT_FALSE(keys.contains(button->text().at(amp + 1).toUpper()))
            << button->text().toStdString();
        keys.insert(button->text().at(amp + 1).toUpper());
    }
    // Three keys exist because only the extras carry ampersands; the sixteen captions, OK and
    // Cancel have none.
    EXPECT_EQ(keys.size(), 3);

    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // An accelerator clicks its box after the button's short animation.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    // Polls for up to 2000 ms for the box to become ticked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.ckbView->isChecked(); }, 2000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.ckbForeignKey->isChecked(); }, 2000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.ckbGeneratedCheck->isChecked(); }, 2000));
    // The sixteen defaults plus the three extras now ticked make up every section.
    EXPECT_EQ(dialog.CheckedSections(), EverySection());
}

TEST(SelectDialog, SetCheckedSectionsTicksExactlyThose) {
    QWidget owner;
    TfrmSelect dialog(&owner);
    // Mixes one extra, Views, with two of the sixteen, so both kinds are set and every other box,
    // ticked by default, has to be cleared.
    const TSectionSet some = TSectionSet()
                                 .set(SectionIndex(TSection::Views))
                                 .set(SectionIndex(TSection::Tables))
                                 .set(SectionIndex(TSection::Privileges));
    dialog.SetCheckedSections(some);
    EXPECT_EQ(dialog.CheckedSections(), some);
    EXPECT_TRUE(dialog.ckbView->isChecked());
    EXPECT_FALSE(dialog.ckbForeignKey->isChecked());
    EXPECT_FALSE(dialog.ckbIndex->isChecked());
}

TEST(SelectDialog, TabOrderTopToBottomLeftColumnFirst) {
    QWidget owner;
    TfrmSelect dialog(&owner);
    QStringList order;
    QWidget* widget = dialog.ckbTable;
    // Walks the focus chain from ckbTable, keeping only widgets that take Tab focus. The cap of 30
    // ends the loop if the chain never comes back to ckbTable.
    do {
        if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != dialog.ckbTable && order.size() < 30);
    QStringList expected;
    // The expected order is each box's object name in Sections() order, extras included, followed
    // by OK and then Cancel.
    for (const TSectionInfo& info : Sections())
        expected << QString::fromLatin1(info.checkBox.data(), info.checkBox.size());
    expected << QStringLiteral("btnCreateSQL") << QStringLiteral("btnExit");
    EXPECT_EQ(order, expected);
}

TEST(SelectDialog, ModalResults) {
    struct Case {
        const char* what;
        std::function<void(TfrmSelect&)> action;
        int result;
    };
    // Return on a check box goes to the default OK button and gives mrOk, while Cancel, the close
    // box and Escape all give mrCancel.
    const Case cases[] = {
        {"OK", [](TfrmSelect& d) { QTest::mouseClick(d.btnCreateSQL, Qt::LeftButton); }, mrOk},
        {"Enter", [](TfrmSelect& d) { QTest::keyClick(d.ckbIndex, Qt::Key_Return); }, mrOk},
        {"Cancel", [](TfrmSelect& d) { QTest::mouseClick(d.btnExit, Qt::LeftButton); }, mrCancel},
        {"close box", [](TfrmSelect& d) { d.close(); }, mrCancel},
        {"Esc", [](TfrmSelect& d) { QTest::keyClick(d.ckbIndex, Qt::Key_Escape); }, mrCancel},
    };
    for (const Case& c : cases) {
        QWidget owner;
        TfrmSelect dialog(&owner);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << c.what;
        c.action(dialog);
        EXPECT_EQ(dialog.result(), c.result) << c.what;
        // Every way out also hides the dialog.
        EXPECT_FALSE(dialog.isVisible()) << c.what;
    }
}

TEST(SelectDialog, CheckedSectionsFollowTheBoxes) {
    QWidget owner;
    TfrmSelect dialog(&owner);
    dialog.show();
    // Sequences is cleared through the test helper, and Tables and Privileges through setChecked,
    // so CheckedSections is shown to follow the boxes however they change.
    test::ClickCheckBox(dialog.ckbSequence);
    dialog.ckbTable->setChecked(false);
    dialog.ckbPrivilege->setChecked(false);
    TSectionSet expected = DefaultSections();
    expected.reset(SectionIndex(TSection::Sequences));
    expected.reset(SectionIndex(TSection::Tables));
    expected.reset(SectionIndex(TSection::Privileges));
    EXPECT_EQ(dialog.CheckedSections(), expected);
    // Once every box in the group is cleared the set is empty, so no section is counted apart from
    // its box.
    for (QCheckBox* box : dialog.GroupBox1->findChildren<QCheckBox*>()) box->setChecked(false);
    EXPECT_TRUE(dialog.CheckedSections().none());
}

}  // namespace
}  // namespace fendrake
