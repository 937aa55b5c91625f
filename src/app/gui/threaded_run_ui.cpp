/*
 * Lets a run on a worker thread use the window's run UI. Each question or message is handed to the
 * main thread's object, and the worker blocks until it returns, with its result or exception
 * carried back. Progress calls only update atomics, which Progress reads on the main thread;
 * SectionStarted also posts a queued notice. RequestStop sets the flag that StopRequested polls.
 */
#include "threaded_run_ui.h"

#include <QMetaObject>
#include <QThread>
#include <exception>
#include <type_traits>

namespace fendrake {

TThreadedRunUi::TThreadedRunUi(TRunUi& mainThreadUi, QObject& mainThread,
                               std::function<void()> beforeDialog,
                               std::function<void()> sectionStarted)
    : ui_(mainThreadUi),
      mainThread_(mainThread),
      beforeDialog_(std::move(beforeDialog)),
      sectionStarted_(std::move(sectionStarted)) {}

template <typename Call>
auto TThreadedRunUi::OnMainThread(Call call, bool dialog) {
    using Result = std::invoke_result_t<Call>;
    // A void call is wrapped to return true so it takes the same path as a call with a value; the
    // true is then dropped.
    if constexpr (std::is_void_v<Result>) {
        OnMainThread(
            [&] {
                call();
                return true;
            },
            dialog);
    } else {
        // The lambda below writes these by reference from the main thread; that is sound only
        // because the caller waits until it has finished.
        std::exception_ptr error;
        std::optional<Result> result;
        const auto guarded = [&] {
            try {
                if (dialog && beforeDialog_) beforeDialog_();
                result.emplace(call());
            } catch (...) {
                error = std::current_exception();
            }
        };
        // On the main thread itself, a blocking queued call would wait on that thread's own busy
        // event loop and never return, so the call runs directly.
        if (QThread::currentThread() == mainThread_.thread()) {
            guarded();
        } else {
            QMetaObject::invokeMethod(&mainThread_, guarded, Qt::BlockingQueuedConnection);
        }
        // An exception thrown by the UI is raised again on the calling thread; without one, result
        // has been set.
        if (error) std::rethrow_exception(error);
        return std::move(*result);
    }
}

std::optional<std::filesystem::path> TThreadedRunUi::ChooseOutputFile() {
    return OnMainThread([this] { return ui_.ChooseOutputFile(); });
}

bool TThreadedRunUi::Confirm(const std::string& text) {
    return OnMainThread([&] { return ui_.Confirm(text); });
}

bool TThreadedRunUi::WantsSelection() {
    // Passes false, so beforeDialog does not run for this question, nor for ReleaseSelection
    // below.
    return OnMainThread([this] { return ui_.WantsSelection(); }, false);
}

std::optional<TSectionSet> TThreadedRunUi::SelectSections(const TSectionSet& initial) {
    return OnMainThread([this, &initial] { return ui_.SelectSections(initial); });
}

void TThreadedRunUi::ReleaseSelection() {
    OnMainThread([this] { ui_.ReleaseSelection(); }, false);
}

void TThreadedRunUi::ShowError(const std::string& text) {
    OnMainThread([&] { ui_.ShowError(text); });
}

void TThreadedRunUi::ShowInformation(const std::string& text) {
    OnMainThread([&] { ui_.ShowInformation(text); });
}

void TThreadedRunUi::SectionStarted(TSection section) {
    // Kept as an index, with -1 meaning no section yet, so it fits an atomic int. The notice is
    // posted without waiting for it.
    section_ = static_cast<int>(SectionIndex(section));
    if (sectionStarted_)
        QMetaObject::invokeMethod(&mainThread_, sectionStarted_, Qt::QueuedConnection);
}

void TThreadedRunUi::SectionWritten(TSection /*section*/, size_t objects) { objects_ += objects; }

void TThreadedRunUi::RowRead() { rows_.fetch_add(1, std::memory_order_relaxed); }

TThreadedRunUi::TProgress TThreadedRunUi::Progress() const {
    TProgress progress;
    const int section = section_.load();
    if (section >= 0) progress.section = Sections()[static_cast<size_t>(section)].section;
    progress.objects = objects_.load();
    progress.rows = rows_.load(std::memory_order_relaxed);
    return progress;
}

}  // namespace fendrake
