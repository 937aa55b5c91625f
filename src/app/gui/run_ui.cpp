/*
 * Answers the run's questions on the main thread with Qt: the output file through the shared save
 * dialog, questions and messages through TDialogs with the run's ANSI text turned into display
 * text, and the section choice through a TfrmSelect made anew each time and kept until
 * ReleaseSelection.
 */
#include "run_ui.h"

#include <QCheckBox>

#include "SelectObject.h"
#include "dialogs.h"
#include "qt_ansi.h"
#include "save_dialog.h"

namespace fendrake {

TQtRunUi::TQtRunUi(QWidget& owner, TSaveDialog& svd, TDialogs& dialogs, const QCheckBox& ckbSelect)
    : FOwner(owner), FSvd(svd), FDialogs(dialogs), FCkbSelect(ckbSelect) {}

TQtRunUi::~TQtRunUi() = default;

std::optional<std::filesystem::path> TQtRunUi::ChooseOutputFile() {
    if (!FSvd.Execute(&FOwner)) return std::nullopt;
    // toStdString gives the chosen name as UTF-8 bytes for the path.
    return std::filesystem::path(FSvd.FileName().toStdString());
}

bool TQtRunUi::Confirm(const std::string& text) {
    return FDialogs.Confirm(&FOwner, AnsiToDisplayText(text));
}

bool TQtRunUi::WantsSelection() { return FCkbSelect.isChecked(); }

std::optional<TSectionSet> TQtRunUi::SelectSections(const TSectionSet& initial) {
    // A new dialog every run, so every run starts from the boxes it is given.
    FSelection = std::make_unique<TfrmSelect>(&FOwner);
    FSelection->SetCheckedSections(initial);
    // Any result but mrOk, mrCancel and mrNone alike, cancels the selection.
    if (FDialogs.ShowModal(*FSelection) != mrOk) return std::nullopt;
    return FSelection->CheckedSections();
}

void TQtRunUi::ReleaseSelection() { FSelection.reset(); }

void TQtRunUi::ShowError(const std::string& text) {
    FDialogs.ShowError(&FOwner, AnsiToDisplayText(text));
}

void TQtRunUi::ShowInformation(const std::string& text) {
    FDialogs.ShowInformation(&FOwner, AnsiToDisplayText(text));
}

}  // namespace fendrake
