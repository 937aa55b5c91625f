#pragma once

#include <functional>
#include <memory>

#include "generation_run.h"

class QWidget;

namespace fendrake {

class TDialogs;
class TThreadedRunUi;
class TfrmProgress;

// A run on a worker thread while the main window stays painted and answers. The
// run's dialogs still come on the main thread, modal, in order; while it writes,
// a progress window shows how far it has got.
class TBackgroundRun {
  public:
    using TWork = std::function<TRunEnd(TRunUi& ui, const TRunStop& stop)>;

    // mainThreadUi answers the run's questions; dialogs asks whether to stop.
    TBackgroundRun(QWidget& owner, TRunUi& mainThreadUi, TDialogs& dialogs);
    ~TBackgroundRun();
    TBackgroundRun(const TBackgroundRun&) = delete;
    TBackgroundRun& operator=(const TBackgroundRun&) = delete;

    // Runs the work on its own thread and returns when it has ended, handling the
    // main thread's events meanwhile. An error the work lets through is raised here.
    TRunEnd Execute(const TWork& work);

    // Asks whether to stop; true when the run will stop at its next row.
    bool AskToStop();

    // The progress window while it is shown, else null.
    TfrmProgress* ProgressForm() const;

  private:
    void RefreshProgress();
    void HideProgress();

    QWidget& owner_;
    TRunUi& mainThreadUi_;
    TDialogs& dialogs_;
    TThreadedRunUi* threaded_ = nullptr;
    std::unique_ptr<TfrmProgress> progress_;
    bool progressHidden_ = false;
    bool asking_ = false;
};

}  // namespace fendrake
