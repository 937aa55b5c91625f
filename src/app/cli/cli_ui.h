#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "generation_run.h"

namespace fendrake {

// The run's questions answered from the command line's options; messages go to
// the error stream in the terminal's encoding.
class TCliRunUi : public TRunUi {
  public:
    TCliRunUi(std::filesystem::path output, bool force, bool quiet, bool progress,
              std::ostream& err)
        : output_(std::filesystem::absolute(output)),  // messages name the full path
          force_(force),
          quiet_(quiet),
          progress_(progress),
          err_(err) {}

    std::optional<std::filesystem::path> ChooseOutputFile() override;
    bool Confirm(const std::string& text) override;
    bool WantsSelection() override { return false; }
    std::optional<TSectionSet> SelectSections() override { return std::nullopt; }
    void ReleaseSelection() override {}
    void ShowError(const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    void SectionWritten(TSection section, size_t objects) override;

    // The overwrite question refused for want of --force, as the reason the run stopped.
    const std::string& RefusedOverwrite() const { return refused_; }

    // An ANSI message as the terminal shows it: in the locale's character set
    // (UTF-8 under a plain C locale), line breaks as "\n".
    static std::string ForTerminal(const std::string& ansi);

  private:
    std::filesystem::path output_;
    bool force_;
    bool quiet_;
    bool progress_;
    std::ostream& err_;
    bool asked_ = false;
    std::string refused_;
    size_t sectionsDone_ = 0;
};

}  // namespace fendrake
