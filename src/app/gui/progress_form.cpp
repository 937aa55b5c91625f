/*
 * A fixed-size, non-modal dialog shows a run's progress: two labels, a bar with one step per
 * section and a stop button, first filled with the starting state, then refreshed by each
 * ShowProgress call. The stop button, the close box and Esc all call onStop_ instead of closing,
 * so the window stays until its owner hides it.
 */
#include "progress_form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

#include "form_font.h"

namespace fendrake {
namespace {

// "-- TABLES ----...": the name between the dashes, as the script's banner has it.
QString SectionName(TSection section) {
    const std::string_view banner = SectionInfo(section).banner;
    // For "-- TABLES ----", " --" is found from index 3 at index 9, so the name is substr(3, 6),
    // "TABLES".
    const std::string_view name = banner.substr(3, banner.find(" --", 3) - 3);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

TfrmProgress::TfrmProgress(QWidget* owner, std::function<void()> onStop)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      onStop_(std::move(onStop)) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("出力中"));
    setFont(FormFont());
    setFixedSize(300, 104);

    lblSection = new QLabel(this);
    lblSection->setObjectName(QStringLiteral("lblSection"));
    lblSection->setGeometry(12, 12, 276, 14);
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblCount->setGeometry(12, 32, 276, 14);
    pbSections = new QProgressBar(this);
    pbSections->setObjectName(QStringLiteral("pbSections"));
    pbSections->setGeometry(12, 52, 276, 16);
    // The bar's value is the current section's SectionIndex, out of kSectionCount.
    pbSections->setRange(0, static_cast<int>(kSectionCount));
    pbSections->setTextVisible(false);
    btnStop = new QPushButton(QStringLiteral("中止(&S)"), this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setGeometry(213, 74, 75, 25);
    connect(btnStop, &QPushButton::clicked, this, [this] { onStop_(); });
    // Starting text and zero counts, shown until the first refresh.
    ShowProgress(std::nullopt, 0, 0);
}

void TfrmProgress::ShowProgress(std::optional<TSection> section, size_t objects, size_t rows) {
    lblSection->setText(section ? SectionName(*section) + QStringLiteral(" を出力しています")
                                : QStringLiteral("出力を始めています"));
    // 1234567 rows shows as 1,234,567.
    const QLocale c(QLocale::Japanese, QLocale::Japan);  // digits grouped by commas
    lblCount->setText(QStringLiteral("オブジェクト %1 件　行 %2")
                          .arg(c.toString(static_cast<qulonglong>(objects)),
                               c.toString(static_cast<qulonglong>(rows))));
    pbSections->setValue(section ? static_cast<int>(SectionIndex(*section)) : 0);
}

void TfrmProgress::closeEvent(QCloseEvent* event) {
    // The close is refused; only onStop_ decides what happens.
    event->ignore();  // the window goes when the run ends
    onStop_();
}

// Esc calls reject; overriding it keeps QDialog from hiding the window.
void TfrmProgress::reject() { onStop_(); }

}  // namespace fendrake
