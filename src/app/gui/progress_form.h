#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "sections.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace fendrake {

// The small window that shows a run's progress while it writes: the section being
// written, the objects and dictionary rows so far, and a button to stop. It is not
// modal, so the main window's close box still reaches the main window.
class TfrmProgress : public QDialog {
    Q_OBJECT

  public:
    // onStop runs when the stop button or the close box is used.
    TfrmProgress(QWidget* owner, std::function<void()> onStop);

    QLabel* lblSection;
    QLabel* lblCount;
    QProgressBar* pbSections;
    QPushButton* btnStop;

    void ShowProgress(std::optional<TSection> section, size_t objects, size_t rows);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Esc asks to stop too, instead of hiding the window

  private:
    std::function<void()> onStop_;
};

}  // namespace fendrake
