/*
 * Shows the save settings as a QFileDialog and keeps the person's choice: MakeDialog copies the
 * file name, default extension, filters and 1-based filter index into a new dialog, and Execute
 * runs it with the ordinary cursor, then stores the first selected file and the chosen filter's
 * position for the next showing.
 */
#include "save_dialog.h"

#include <QFileDialog>

#include "screen_cursor.h"

namespace fendrake {

std::unique_ptr<QFileDialog> TQtSaveDialog::MakeDialog(QWidget* parent) const {
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !OverwritePrompt());
    dialog->setDefaultSuffix(DefaultExt());
    dialog->setNameFilters(Filter());
    // With three filters, index 2 selects Filter().at(1); 0 or 4 selects none.
    if (FilterIndex() >= 1 && FilterIndex() <= Filter().size())
        dialog->selectNameFilter(Filter().at(FilterIndex() - 1));
    if (!FileName().isEmpty()) dialog->selectFile(FileName());
    return dialog;
}

bool TQtSaveDialog::Execute(QWidget* parent) {
    const auto dialog = MakeDialog(parent);
    {
        const TModalCursorScope cursor;
        if (dialog->exec() != QDialog::Accepted) return false;
    }
    const QStringList files = dialog->selectedFiles();
    if (files.isEmpty()) return false;
    SetFileName(files.first());
    const qsizetype filter = Filter().indexOf(dialog->selectedNameFilter());
    // Stored back 1-based: a filter found at 1 becomes 2; one not in the list leaves the index as
    // it was.
    if (filter >= 0) SetFilterIndex(static_cast<int>(filter) + 1);
    return true;
}

}  // namespace fendrake
