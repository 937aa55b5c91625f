#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "BLHGUICommonAboutForm.h"
#include "CAboutForm.h"
#include "codepage.h"
#include "elf_file.h"
#include "exception.h"
#include "gui_test_support.h"
#include "snapshot.h"

namespace fendrake {
namespace {

using test::JapaneseBlock;
using test::TempDir;

QPixmap SomePicture() {
    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    return picture;
}

QList<QLabel*> ProductLabels(const T_BLHBaseCommonAboutForm& form) {
    return {form.lblProductName, form.lblProductVersion, form.lblCompanyName, form.lblCopyright};
}

QStringList LabelTexts(const T_BLHBaseCommonAboutForm& form) {
    QStringList texts;
    for (const QLabel* label : ProductLabels(form)) texts << label->text();
    return texts;
}

TEST(AboutForm, DesignLayout) {
    T_BLHGUICommonAboutForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ProgramName のバージョン情報"));
    EXPECT_EQ(form.size(), QSize(494, 224));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form.font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(form.font().pixelSize(), 12);

    struct Case {
        QWidget* widget;
        QString text;
        QRect geometry;  // a null size: the label sizes itself
    };
    const Case cases[] = {
        {form.imgAppIcon, QString(), QRect(12, 12, 48, 48)},
        {form.lblProductName, QStringLiteral("lblProductName"), QRect(72, 12, 0, 0)},
        {form.lblProductVersion, QStringLiteral("lblProductVersion"), QRect(72, 32, 0, 0)},
        {form.lblCompanyName, QStringLiteral("lblCompanyName"), QRect(72, 52, 0, 0)},
        {form.lblCopyright, QStringLiteral("lblCopyright"), QRect(72, 72, 0, 0)},
        {form.memAppendix, QString(), QRect(12, 108, 469, 103)},
        {form.btnClose, QStringLiteral("閉じる(&C)"), QRect(334, 8, 147, 25)},
        {form.btnJumpToUserRegSite, QStringLiteral("ユーザー登録ページへ(&R)"),
         QRect(334, 40, 147, 25)},
        {form.btnContactSite, QStringLiteral("お問い合せフォームへ(&T)"), QRect(334, 72, 147, 25)},
    };
    for (const Case& c : cases) {
        const std::string name = c.widget->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(c.widget)) {
            EXPECT_EQ(label->text(), c.text) << name;
            if (c.geometry.width() == 0) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << name;
            }
        } else if (auto* button = qobject_cast<QPushButton*>(c.widget)) {
            EXPECT_EQ(button->text(), c.text) << name;
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(c.widget)) {
            EXPECT_EQ(memo->toPlainText(), c.text) << name;
        }
        EXPECT_EQ(c.widget->pos(), c.geometry.topLeft()) << name;
        if (c.geometry.width() != 0) {
            EXPECT_EQ(c.widget->size(), c.geometry.size()) << name;
        }
    }
    EXPECT_TRUE(form.lblProductName->font().bold());
    EXPECT_FALSE(form.lblProductVersion->font().bold());
    EXPECT_TRUE(form.memAppendix->isReadOnly());
    EXPECT_EQ(form.memAppendix->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(form.memAppendix->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(form.btnClose->nextInFocusChain(), form.btnJumpToUserRegSite);
    EXPECT_EQ(form.btnJumpToUserRegSite->nextInFocusChain(), form.btnContactSite);
}

TEST(AboutForm, StoredTextsWithoutPictureOrAppendix) {
    T_BLHGUICommonAboutForm form;
    form.SetProductName("Fendrake");
    form.SetProductVersion("9.8");
    form.SetCompanyName(Ansi("ブラムロック"));
    form.SetCopyright("(C) B");
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Fendrake のバージョン情報"));
    EXPECT_EQ(LabelTexts(form),
              QStringList({"Fendrake", "9.8", QStringLiteral("ブラムロック"), "(C) B"}));
    EXPECT_EQ(form.height(), 107);
    EXPECT_EQ(form.width(), 494);
    EXPECT_FALSE(form.memAppendix->isVisible());
    EXPECT_FALSE(form.imgAppIcon->isVisible());
    for (const QLabel* label : ProductLabels(form)) {
        EXPECT_EQ(label->x(), 12) << label->objectName().toStdString();
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
    }
}

TEST(AboutForm, PictureKeepsTheIconAndTheLabelsBesideIt) {
    T_BLHGUICommonAboutForm form;
    form.SetAppIconPicture(SomePicture());
    form.show();
    EXPECT_TRUE(form.imgAppIcon->isVisible());
    for (const QLabel* label : ProductLabels(form)) EXPECT_EQ(label->x(), 72);
}

TEST(AboutForm, Appendix) {
    struct Case {
        const char* what;
        std::vector<std::string> additions;
        QString shown;  // empty: the area is hidden
    };
    const Case cases[] = {
        {"nothing added", {}, QString()},
        {"empty text", {""}, QString()},
        {"blank lines only", {"\r\n \r\n\t\r\n"}, QString()},
        {"blank lines around the text",
         {"\r\n\r\nline one\r\n  line two\r\n\r\n"},
         QStringLiteral("line one\n  line two")},
        {"two additions", {"first", Ansi("二番目\r\n")}, QStringLiteral("first\n二番目")},
    };
    for (const Case& c : cases) {
        T_BLHGUICommonAboutForm form;
        for (const std::string& text : c.additions) form.AddAppendix(text);
        form.show();
        if (c.shown.isEmpty()) {
            EXPECT_EQ(form.height(), 107) << c.what;
            EXPECT_FALSE(form.memAppendix->isVisible()) << c.what;
        } else {
            EXPECT_EQ(form.height(), 224) << c.what;
            EXPECT_TRUE(form.memAppendix->isVisible()) << c.what;
            EXPECT_EQ(form.memAppendix->toPlainText(), c.shown) << c.what;
        }
    }
}

TEST(AboutForm, RegistrationButtonRules) {
    struct Case {
        const char* registerURL;
        std::optional<bool> enableRegSite;  // nullopt: never set
        bool enabled;
    };
    const Case cases[] = {
        {"", true, false},
        {"", false, false},
        {"", std::nullopt, false},
        {"https://www.example.com/r", true, true},
        {"https://www.example.com/r", false, false},
        {"https://www.example.com/r", std::nullopt, true},
    };
    for (const Case& c : cases) {
        T_BLHGUICommonAboutForm form;
        form.SetRegisterURL(c.registerURL);
        form.SetInquiryURL("");
        if (c.enableRegSite) form.SetEnableRegSite(*c.enableRegSite);
        form.show();
        EXPECT_EQ(form.btnJumpToUserRegSite->isEnabled(), c.enabled)
            << c.registerURL << " " << c.enableRegSite.has_value();
        EXPECT_TRUE(form.btnContactSite->isEnabled());
    }
}

TEST(AboutForm, ButtonsOpenTheirPagesAndClose) {
    T_BLHGUICommonAboutForm form;
    std::vector<QUrl> opened;
    form.SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    form.SetRegisterURL("https://www.example.com/register");
    form.SetInquiryURL("https://www.example.com/inquiry");
    form.show();
    QTest::mouseClick(form.btnJumpToUserRegSite, Qt::LeftButton);
    QTest::mouseClick(form.btnContactSite, Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<QUrl>({QUrl("https://www.example.com/register"),
                                         QUrl("https://www.example.com/inquiry")}));

    // A page that does not open is not reported.
    test::TErrorDisplayRecorder errors;
    form.SetUrlOpener([](const QUrl&) { throw std::runtime_error("no browser"); });
    QTest::mouseClick(form.btnContactSite, Qt::LeftButton);
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_TRUE(form.isVisible());

    QTest::mouseClick(form.btnClose, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST(AboutForm, VersionInformationFromTheProgramFile) {
    T_BLHGUICommonAboutForm form;
    form.SetUseVersionInfo(true);
    form.SetProductName("ignored");
    form.SetProductVersion("ignored");
    form.SetAppIconPicture(SomePicture());
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Fendrake のバージョン情報"));
    EXPECT_EQ(LabelTexts(form), QStringList({"Fendrake", FENDRAKE_TEST_FILE_VERSION, "BRAMLOCH",
                                             "Copyright (C) 2026 BRAMLOCH"}));
    // The application's icon, whatever picture was given.
    EXPECT_TRUE(form.imgAppIcon->isVisible());
    EXPECT_EQ(form.imgAppIcon->pixmap().toImage(),
              QApplication::windowIcon().pixmap(32, 32).toImage());
    EXPECT_NE(form.imgAppIcon->pixmap().toImage(), SomePicture().toImage());
}

TEST(AboutForm, VersionInformationFromCraftedFiles) {
    TempDir dir;
    test::WriteVersionFile(dir / "versions", JapaneseBlock({{"ProductName", "Crafted"},
                                                            {"FileVersion", "2.3.4.5"},
                                                            {"ProductVersion", "2.3"},
                                                            {"CompanyName", "C"},
                                                            {"LegalCopyright", "(C)"}}));
    test::WriteVersionFile(
        dir / "no-copyright",
        JapaneseBlock({{"ProductName", "Crafted"}, {"FileVersion", "1"}, {"CompanyName", "C"}}));
    test::WriteElfFile(dir / "no-block", {{".text", "code"}});
    struct Case {
        const char* file;
        QString title;
        QStringList labels;
    };
    const Case cases[] = {
        {"versions",
         QStringLiteral("Crafted のバージョン情報"),
         {"Crafted", "2.3.4.5", "C", "(C)"}},
        {"no-copyright", QStringLiteral("Crafted のバージョン情報"), {"Crafted", "1", "C", ""}},
        {"no-block", QStringLiteral(" のバージョン情報"), {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        T_BLHGUICommonAboutForm form;
        form.SetUseVersionInfo(true);
        form.SetVersionInfoFile((dir / c.file).string());
        form.show();
        EXPECT_EQ(form.windowTitle(), c.title) << c.file;
        EXPECT_EQ(LabelTexts(form), c.labels) << c.file;
    }
}

TEST(AboutForm, BlockWithoutTranslationShowsTheErrorAndTheDesign) {
    TempDir dir;
    TVersionBlock block = JapaneseBlock({{"ProductName", "Crafted"}});
    block.translations.clear();
    test::WriteVersionFile(dir / "untranslated", block);

    test::TErrorDisplayRecorder errors;
    T_BLHGUICommonAboutForm form;
    form.SetUseVersionInfo(true);
    form.SetVersionInfoFile((dir / "untranslated").string());
    form.SetRegisterURL("");  // the base show handler would disable the button
    form.show();
    EXPECT_EQ(errors.shown, std::vector<QString>({QStringLiteral("情報の取得に失敗しました")}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ProgramName のバージョン情報"));
    EXPECT_EQ(LabelTexts(form), QStringList({"lblProductName", "lblProductVersion",
                                             "lblCompanyName", "lblCopyright"}));
    // The base show handler did not run either.
    EXPECT_TRUE(form.btnJumpToUserRegSite->isEnabled());
    EXPECT_EQ(form.height(), 224);
    EXPECT_TRUE(form.memAppendix->isVisible());
    EXPECT_EQ(form.lblProductName->x(), 72);
}

TEST(AboutComponent, DefaultsAndAppendixCopy) {
    QObject owner;
    auto* about = new TCAboutForm(&owner);
    EXPECT_EQ(about->parent(), &owner);
    EXPECT_TRUE(about->Picture().isNull());
    EXPECT_EQ(about->ProductName(), "");
    EXPECT_EQ(about->ProductVersion(), "");
    EXPECT_EQ(about->CompanyName(), "");
    EXPECT_EQ(about->Copyright(), "");
    EXPECT_FALSE(about->UseVersionInfoFromFile());
    EXPECT_EQ(about->Appendix().Count(), 0);
    EXPECT_TRUE(about->EnableRegSite());
    EXPECT_EQ(about->InquiryURL(), TCAboutForm::kDefaultInquiryURL);
    EXPECT_EQ(about->RegisterURL(), TCAboutForm::kDefaultRegisterURL);
    EXPECT_NE(about->InquiryURL(), about->RegisterURL());

    TStringList lines;
    lines.Add("a");
    lines.Add("b");
    about->SetAppendix(lines);
    lines.Add("c");
    EXPECT_EQ(about->Appendix().Text("\n"), "a\nb\n");
}

TEST(AboutComponent, ExecuteShowsThePropertiesAndFreesTheDialog) {
    struct Case {
        const char* what;
        bool useVersionInfo;
        bool enableRegSite;
        bool picture;
        QString title;
        QStringList labels;
        bool registration;
        bool icon;
    };
    const Case cases[] = {
        {"stored texts",
         false,
         true,
         true,
         QStringLiteral("P のバージョン情報"),
         {"P", "V", "C", "R"},
         true,
         true},
        {"registration off, no picture",
         false,
         false,
         false,
         QStringLiteral("P のバージョン情報"),
         {"P", "V", "C", "R"},
         false,
         false},
        {"version information",
         true,
         true,
         false,
         QStringLiteral("Fendrake のバージョン情報"),
         {"Fendrake", FENDRAKE_TEST_FILE_VERSION, "BRAMLOCH", "Copyright (C) 2026 BRAMLOCH"},
         true,
         true},
    };
    for (const Case& c : cases) {
        TCAboutForm about;
        about.SetProductName("P");
        about.SetProductVersion("V");
        about.SetCompanyName("C");
        about.SetCopyright("R");
        about.SetUseVersionInfoFromFile(c.useVersionInfo);
        about.SetEnableRegSite(c.enableRegSite);
        if (c.picture) about.SetPicture(SomePicture());
        about.Appendix().Add("");
        about.Appendix().Add("appendix");
        about.Appendix().Add(" ");

        QPointer<QWidget> shown;
        QString title;
        QStringList labels;
        QString appendix;
        bool registration = false;
        bool icon = false;
        test::OnNextModal([&](QWidget& modal) {
            auto* form = qobject_cast<T_BLHGUICommonAboutForm*>(&modal);
            ASSERT_NE(form, nullptr);
            shown = form;
            title = form->windowTitle();
            labels = LabelTexts(*form);
            appendix = form->memAppendix->toPlainText();
            registration = form->btnJumpToUserRegSite->isEnabled();
            icon = form->imgAppIcon->isVisible();
            form->btnClose->click();
        });
        about.Execute();
        EXPECT_EQ(title, c.title) << c.what;
        EXPECT_EQ(labels, c.labels) << c.what;
        EXPECT_EQ(appendix, QStringLiteral("appendix")) << c.what;
        EXPECT_EQ(registration, c.registration) << c.what;
        EXPECT_EQ(icon, c.icon) << c.what;
        EXPECT_TRUE(shown.isNull()) << c.what << ": the dialog outlived Execute";
    }
}

}  // namespace
}  // namespace fendrake
