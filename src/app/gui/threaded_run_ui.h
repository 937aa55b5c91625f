#pragma once

#include <QObject>
#include <atomic>
#include <functional>

#include "generation_run.h"

namespace fendrake {

// What the run's worker thread sees of the window. Every question and message is
// put to the window's own run UI on the main thread, and the worker waits for the
// answer, so the dialogs come modal, in order, as before. Progress is only noted,
// for the window to show; the stop is a flag the worker reads.
class TThreadedRunUi : public TRunUi, public TRunStop {
  public:
    // beforeDialog runs on the main thread before each dialog the run shows;
    // sectionStarted is posted to it when a section begins, so progress shows at once.
    TThreadedRunUi(TRunUi& mainThreadUi, QObject& mainThread, std::function<void()> beforeDialog,
                   std::function<void()> sectionStarted = {});

    std::optional<std::filesystem::path> ChooseOutputFile() override;
    bool Confirm(const std::string& text) override;
    bool WantsSelection() override;
    std::optional<TSectionSet> SelectSections(const TSectionSet& initial) override;
    void ReleaseSelection() override;
    void ShowError(const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    void SectionStarted(TSection section) override;
    void SectionWritten(TSection section, size_t objects) override;
    void RowRead() override;

    bool StopRequested() const override { return stop_.load(); }
    void RequestStop() { stop_ = true; }

    // The progress so far, read on the main thread.
    struct TProgress {
        std::optional<TSection> section;  // the section being written; none before the first
        size_t objects = 0;               // objects of the sections written whole
        size_t rows = 0;                  // dictionary rows stepped to
    };
    TProgress Progress() const;

  private:
    // Runs the call on the main thread and waits; an error it raises is raised here.
    template <typename Call>
    auto OnMainThread(Call call, bool dialog = true);

    TRunUi& ui_;
    QObject& mainThread_;
    std::function<void()> beforeDialog_;
    std::function<void()> sectionStarted_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> section_ = -1;
    std::atomic<size_t> objects_ = 0;
    std::atomic<size_t> rows_ = 0;
};

}  // namespace fendrake
