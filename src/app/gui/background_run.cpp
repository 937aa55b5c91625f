#include "background_run.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <exception>
#include <thread>

#include "dialogs.h"
#include "progress_form.h"
#include "threaded_run_ui.h"

namespace fendrake {

TBackgroundRun::TBackgroundRun(QWidget& owner, TRunUi& mainThreadUi, TDialogs& dialogs)
    : owner_(owner), mainThreadUi_(mainThreadUi), dialogs_(dialogs) {}

TBackgroundRun::~TBackgroundRun() = default;

TRunEnd TBackgroundRun::Execute(const TWork& work) {
    TThreadedRunUi threaded(
        mainThreadUi_, owner_, [this] { HideProgress(); }, [this] { RefreshProgress(); });
    threaded_ = &threaded;
    QEventLoop loop;
    QTimer refresh;
    refresh.setInterval(100);
    QObject::connect(&refresh, &QTimer::timeout, &loop, [this] { RefreshProgress(); });
    refresh.start();

    std::atomic<bool> done = false;
    TRunEnd end = TRunEnd::WriteFailed;
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            end = work(threaded, threaded);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    // Quitting the application ends every event loop; the worker may then be waiting
    // for an answer on this thread, so it is stopped and the loop runs on until it ends.
    while (!done) {
        loop.exec();
        if (!done) threaded.RequestStop();
    }
    worker.join();
    refresh.stop();
    HideProgress();
    progress_.reset();
    threaded_ = nullptr;
    if (error) std::rethrow_exception(error);
    return end;
}

bool TBackgroundRun::AskToStop() {
    if (threaded_ == nullptr) return false;
    if (threaded_->StopRequested()) return true;
    if (asking_) return false;
    asking_ = true;
    const bool stop = dialogs_.Confirm(
        &owner_,
        QStringLiteral(
            "出力を中止しますか？\n中止しても、それまでに書き出した内容はファイルに残ります。"));
    asking_ = false;
    // The run may have ended while the question was open.
    if (stop && threaded_ != nullptr) threaded_->RequestStop();
    return stop;
}

TfrmProgress* TBackgroundRun::ProgressForm() const {
    return progress_ && progress_->isVisible() ? progress_.get() : nullptr;
}

void TBackgroundRun::RefreshProgress() {
    if (threaded_ == nullptr) return;
    const TThreadedRunUi::TProgress progress = threaded_->Progress();
    // Shown once the writing has begun, never over one of the run's dialogs; the
    // dialogs that follow the writing end the run, so once hidden it stays hidden.
    if (!progress.section || progressHidden_ || QApplication::activeModalWidget() != nullptr)
        return;
    if (!progress_) progress_ = std::make_unique<TfrmProgress>(&owner_, [this] { AskToStop(); });
    progress_->ShowProgress(progress.section, progress.objects, progress.rows);
    if (!progress_->isVisible()) progress_->show();
}

void TBackgroundRun::HideProgress() {
    if (!progress_) return;
    progress_->hide();
    progressHidden_ = true;
}

}  // namespace fendrake
