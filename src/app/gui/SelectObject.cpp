/*
 * Builds the section selection dialog from the section table, with one check box per section, and
 * reads or writes the ticks as a section set. A table of member pointers maps each section index
 * to its named check box field. Through it, the constructor, CheckBox, CheckedSections and
 * SetCheckedSections all use the same index order as Sections().
 */
#include "SelectObject.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "dialogs.h"
#include "form_font.h"

namespace fendrake {
namespace {

// The check box members in the order of the sections.
QCheckBox* TfrmSelect::*const kCheckBoxMembers[kSectionCount] = {
    &TfrmSelect::ckbTable,          &TfrmSelect::ckbTableComment, &TfrmSelect::ckbColumnComment,
    &TfrmSelect::ckbPrimaryKey,     &TfrmSelect::ckbIndex,        &TfrmSelect::ckbCheck,
    &TfrmSelect::ckbUnique,         &TfrmSelect::ckbSequence,     &TfrmSelect::ckbType,
    &TfrmSelect::ckbTypeBody,       &TfrmSelect::ckbProcAndFunc,  &TfrmSelect::ckbPackage,
    &TfrmSelect::ckbPackageBody,    &TfrmSelect::ckbTrigger,      &TfrmSelect::ckbSynonym,
    &TfrmSelect::ckbPrivilege,      &TfrmSelect::ckbView,         &TfrmSelect::ckbForeignKey,
    &TfrmSelect::ckbGeneratedCheck,
};

constexpr int kRowsPerColumn = 8;
constexpr int kColumnLeft[2] = {16, 293};
constexpr int kColumnWidth[2] = {270, 196};
// Extra sections fill rows of two, rounded up: three extra sections give (3 + 1) / 2 = 2 rows.
constexpr size_t kExtraRows = (kSectionCount - kDescribedSectionCount + 1) / 2;

// The rows are 200/7 pixels apart from 24, rounded down: 24, 52, 81, ..., 224 for the
// sixteen, then 252, ... for the extra sections.
int RowTop(size_t row) { return 24 + static_cast<int>(row * 200 / 7); }

// The sixteen fill the left column, then the right; the extra sections follow in rows
// of two below them, left then right.
QPoint BoxPlace(size_t index, size_t* column) {
    // With sixteen described sections, index 10 gives row 10 % 8 = 2 and column 1, so its place is
    // (293, 81). Index 17 is extra number 1, giving row 8 + 1 / 2 = 8 and column 1, so its place
    // is (293, 252).
    size_t row = index % kRowsPerColumn;
    *column = index / kRowsPerColumn;
    if (index >= kDescribedSectionCount) {
        const size_t extra = index - kDescribedSectionCount;
        row = kRowsPerColumn + extra / 2;
        *column = extra % 2;
    }
    return {kColumnLeft[*column], RowTop(row)};
}

// How far the extra rows push the group box's bottom and everything below it.
const int kExtraHeight = RowTop(kRowsPerColumn - 1 + kExtraRows) - RowTop(kRowsPerColumn - 1);

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // 274 lies just below the group box without extra rows. Adding kExtraHeight keeps the buttons
    // below the extra rows: with two extra rows, RowTop(9) − RowTop(7) = 281 − 224 = 57.
    button->setGeometry(left, 274 + kExtraHeight, 75, 25);
    return button;
}

}  // namespace

TfrmSelect::TfrmSelect(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmSelect"));
    setWindowTitle(QString());
    setFont(FormFont());
    // Grows by the same kExtraHeight as the group box and the buttons, so their margins stay the
    // same.
    setFixedSize(504, 306 + kExtraHeight);
    move(340, 277);

    GroupBox1 = new QGroupBox(QStringLiteral("出力対象とするものにチェックをつけて下さい"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(6, 8, 493, 260 + kExtraHeight);

    QWidget* previous = nullptr;
    for (size_t i = 0; i < kSectionCount; ++i) {
        const TSectionInfo& info = Sections()[i];
        auto* box = new QCheckBox(
            QString::fromUtf8(info.caption.data(), static_cast<qsizetype>(info.caption.size())),
            GroupBox1);
        box->setObjectName(QString::fromLatin1(info.checkBox.data(),
                                               static_cast<qsizetype>(info.checkBox.size())));
        size_t column = 0;
        const QPoint place = BoxPlace(i, &column);
        box->setGeometry(place.x(), place.y(), kColumnWidth[column], 17);
        // Described sections start ticked and extra ones start clear.
        box->setChecked(!info.IsExtra());
        // Fills the named field through the table, so each field matches its position in
        // Sections().
        this->*kCheckBoxMembers[i] = box;
        // Chains the boxes in index order: down the left column, then the right, then the extra
        // rows.
        if (previous != nullptr) setTabOrder(previous, box);
        previous = box;
    }

    // Cancel is created first, but the tab order below puts OK before it.
    btnExit = MakeButton(this, "btnExit", QStringLiteral("Cancel"), 267);
    btnCreateSQL = MakeButton(this, "btnCreateSQL", QStringLiteral("OK"), 183);
    btnCreateSQL->setDefault(true);
    setTabOrder(previous, btnCreateSQL);
    setTabOrder(btnCreateSQL, btnExit);
    connect(btnCreateSQL, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnExit, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

QCheckBox* TfrmSelect::CheckBox(TSection section) const {
    // SectionIndex gives the position shared by Sections() and the member table.
    return this->*kCheckBoxMembers[SectionIndex(section)];
}

TSectionSet TfrmSelect::CheckedSections() const {
    TSectionSet checked;
    // Bit i of the set is the tick of box i, the same index that SetCheckedSections reads.
    for (size_t i = 0; i < kSectionCount; ++i)
        checked.set(i, (this->*kCheckBoxMembers[i])->isChecked());
    return checked;
}

void TfrmSelect::SetCheckedSections(const TSectionSet& sections) {
    for (size_t i = 0; i < kSectionCount; ++i)
        (this->*kCheckBoxMembers[i])->setChecked(sections.test(i));
}

void TfrmSelect::reject() { done(mrCancel); }

}  // namespace fendrake
