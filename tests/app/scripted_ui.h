#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generation_run.h"
#include "utils.h"

namespace fendrake::test {

// A run UI whose answers are set up by the test and whose calls are recorded.
class ScriptedRunUi : public TRunUi {
  public:
    std::deque<std::optional<std::filesystem::path>> files;  // answers of the save dialog, in turn
    std::deque<bool> confirmations;                          // answers of the overwrite question
    bool wantsSelection = false;
    std::optional<TSectionSet> selection;  // nullopt: the dialog is cancelled
    // Runs while the selection dialog is open: after logon and file creation, before
    // the first line is written.
    std::function<void()> whileSelecting;

    std::optional<TSectionSet> offered;  // the boxes the selection dialog started with
    std::vector<std::string> calls;      // every call, with its text, in order
    int saveDialogs = 0;
    int releases = 0;

    std::optional<std::filesystem::path> ChooseOutputFile() override {
        ++saveDialogs;
        calls.push_back("save");
        if (files.empty()) return std::nullopt;
        auto answer = files.front();
        files.pop_front();
        return answer;
    }
    bool Confirm(const std::string& text) override {
        calls.push_back("confirm:" + text);
        if (confirmations.empty()) return false;
        bool answer = confirmations.front();
        confirmations.pop_front();
        return answer;
    }
    bool WantsSelection() override { return wantsSelection; }
    std::optional<TSectionSet> SelectSections(const TSectionSet& initial) override {
        calls.push_back("select");
        offered = initial;
        if (whileSelecting) whileSelecting();
        return selection;
    }
    void ReleaseSelection() override {
        ++releases;
        calls.push_back("release");
    }
    void ShowError(const std::string& text) override { calls.push_back("error:" + text); }
    void ShowInformation(const std::string& text) override { calls.push_back("info:" + text); }

    // The progress reports, apart from the calls above.
    std::vector<std::string> progress;  // "start:N" and "written:N=objects", N the section's index
    size_t rows = 0;
    std::function<void(TSection)> whenSectionStarts;  // runs as each section starts
    void SectionStarted(TSection section) override {
        progress.push_back("start:" + std::to_string(SectionIndex(section)));
        if (whenSectionStarts) whenSectionStarts(section);
    }
    void SectionWritten(TSection section, size_t objects) override {
        progress.push_back("written:" + std::to_string(SectionIndex(section)) + "=" +
                           std::to_string(objects));
    }
    std::function<void()> whenRowRead;  // runs as the writing steps to each next row
    void RowRead() override {
        ++rows;
        if (whenRowRead) whenRowRead();
    }
};

// Records the screen cursor so a test can see it reset at the end of a run.
class RecordingScreenCursor : public TScreenCursor {
  public:
    RecordingScreenCursor() { SetScreenCursor(this); }
    ~RecordingScreenCursor() override { SetScreenCursor(nullptr); }
    void SetCursor(TCursor cursor) override { history.push_back(cursor); }
    std::vector<TCursor> history;
};

}  // namespace fendrake::test
