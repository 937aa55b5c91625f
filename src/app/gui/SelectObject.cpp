#include "SelectObject.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "dialogs.h"

namespace fendrake {
namespace {

// The check box members in the order of the sections.
QCheckBox* TfrmSelect::*const kCheckBoxMembers[kSectionCount] = {
    &TfrmSelect::ckbTable,       &TfrmSelect::ckbTableComment, &TfrmSelect::ckbColumnComment,
    &TfrmSelect::ckbPrimaryKey,  &TfrmSelect::ckbIndex,        &TfrmSelect::ckbCheck,
    &TfrmSelect::ckbUnique,      &TfrmSelect::ckbSequence,     &TfrmSelect::ckbType,
    &TfrmSelect::ckbTypeBody,    &TfrmSelect::ckbProcAndFunc,  &TfrmSelect::ckbPackage,
    &TfrmSelect::ckbPackageBody, &TfrmSelect::ckbTrigger,      &TfrmSelect::ckbSynonym,
    &TfrmSelect::ckbPrivilege,
};

constexpr int kRowsPerColumn = 8;
constexpr int kColumnLeft[2] = {16, 293};
constexpr int kColumnWidth[2] = {270, 196};
constexpr int kRowTop[kRowsPerColumn] = {24, 52, 81, 109, 138, 166, 195, 224};

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 274, 75, 25);
    return button;
}

}  // namespace

TfrmSelect::TfrmSelect(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmSelect"));
    setWindowTitle(QString());
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    setFont(font);
    setFixedSize(504, 306);
    move(340, 277);

    GroupBox1 = new QGroupBox(QStringLiteral("出力対象とするものにチェックをつけて下さい"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(6, 8, 493, 260);

    QWidget* previous = nullptr;
    for (size_t i = 0; i < kSectionCount; ++i) {
        const TSectionInfo& info = Sections()[i];
        auto* box = new QCheckBox(
            QString::fromUtf8(info.caption.data(), static_cast<qsizetype>(info.caption.size())),
            GroupBox1);
        box->setObjectName(QString::fromLatin1(info.checkBox.data(),
                                               static_cast<qsizetype>(info.checkBox.size())));
        const size_t column = i / kRowsPerColumn;
        box->setGeometry(kColumnLeft[column], kRowTop[i % kRowsPerColumn], kColumnWidth[column],
                         17);
        box->setChecked(true);
        this->*kCheckBoxMembers[i] = box;
        if (previous != nullptr) setTabOrder(previous, box);
        previous = box;
    }

    btnExit = MakeButton(this, "btnExit", QStringLiteral("Cancel"), 267);
    btnCreateSQL = MakeButton(this, "btnCreateSQL", QStringLiteral("OK"), 183);
    btnCreateSQL->setDefault(true);
    setTabOrder(previous, btnCreateSQL);
    setTabOrder(btnCreateSQL, btnExit);
    connect(btnCreateSQL, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnExit, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

QCheckBox* TfrmSelect::CheckBox(TSection section) const {
    return this->*kCheckBoxMembers[SectionIndex(section)];
}

TSectionSet TfrmSelect::CheckedSections() const {
    TSectionSet checked;
    for (size_t i = 0; i < kSectionCount; ++i)
        checked.set(i, (this->*kCheckBoxMembers[i])->isChecked());
    return checked;
}

void TfrmSelect::reject() { done(mrCancel); }

}  // namespace fendrake
