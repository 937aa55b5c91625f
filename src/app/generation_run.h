#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sections.h"

namespace fendrake {

class TDictionarySession;
class TIniFile;

// Everything the run asks of the person at the screen. The desktop window, the
// command line and the tests each implement it.
class TRunUi {
  public:
    virtual ~TRunUi() = default;

    // The save dialog: the chosen file, or nullopt when cancelled.
    virtual std::optional<std::filesystem::path> ChooseOutputFile() = 0;
    // The confirmation box ("確認"); true only for "はい(&Y)".
    virtual bool Confirm(const std::string& text) = 0;
    // Whether the selection dialog is wanted for this run (ckbSelect).
    virtual bool WantsSelection() = 0;
    // Makes and shows the selection dialog with the boxes of `initial` ticked; the ticked
    // sections on OK, nullopt otherwise.
    virtual std::optional<TSectionSet> SelectSections(const TSectionSet& initial) = 0;
    // Releases the selection dialog, if one was made; called at the end of every run.
    virtual void ReleaseSelection() = 0;
    // The error ("エラー") and information ("情報") boxes.
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowInformation(const std::string& text) = 0;
    // Called before each section that is written, and after it with the number of
    // objects it wrote.
    virtual void SectionStarted(TSection /*section*/) {}
    virtual void SectionWritten(TSection /*section*/, size_t /*objects*/) {}
    // Called as the writing steps to each next dictionary row.
    virtual void RowRead() {}
};

// Lets the person stop a run while it writes; the command line never does.
class TRunStop {
  public:
    virtual ~TRunStop() = default;
    // Asked on the run's own thread before each section and each row.
    virtual bool StopRequested() const = 0;
};

// The main window's objects the run works on.
struct TRunContext {
    TDictionarySession& session;
    TIniFile* FIniFile;              // nullptr: the settings are not remembered (command line)
    const TRunStop* stop = nullptr;  // nullptr: the run is never stopped
};

// How a run ended.
enum class TRunEnd {
    LogonFailed,
    SaveCancelled,
    FileFailed,
    SelectionCancelled,
    WriteFailed,
    Stopped,
    Completed,
};

// The generation run: log on, choose and create the file, select, write, report.
// Texts in and out are bytes in the ANSI code page.
class TGenerationRun {
  public:
    TGenerationRun(TRunUi& ui, TRunContext context) : ui_(ui), context_(context) {}

    TRunEnd Execute(const std::string& userName, const std::string& password,
                    const std::string& serviceName);

  private:
    // The boxes the selection dialog starts with: the sixteen, and the extra sections
    // the settings file remembers as ticked.
    TSectionSet RememberedSelection() const;
    // Remembers the extra sections' boxes as the dialog closed with OK.
    void RememberExtraSections(const TSectionSet& selection);

    TRunUi& ui_;
    TRunContext context_;
};

}  // namespace fendrake
