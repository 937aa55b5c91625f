#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "cli_options.h"
#include "generation_run.h"

namespace fendrake {

// The run's questions answered from the command line's options; messages go to
// the error stream in the terminal's encoding.
class TCliRunUi : public TRunUi {
  public:
    TCliRunUi(const TCliOptions& options, bool progress, std::ostream& err)
        : output_(std::filesystem::absolute(options.output)),  // messages name the full path
          sections_(options.sections),
          force_(options.force),
          quiet_(options.quiet),
          progress_(progress),
          err_(err) {}

    std::optional<std::filesystem::path> ChooseOutputFile() override;
    bool Confirm(const std::string& text) override;
    // --sections and --all-sections stand for the selection dialog: the sixteen need none.
    bool WantsSelection() override { return sections_ != DefaultSections(); }
    std::optional<TSectionSet> SelectSections(const TSectionSet& /*initial*/) override {
        return sections_;
    }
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
    TSectionSet sections_;
    bool force_;
    bool quiet_;
    bool progress_;
    std::ostream& err_;
    bool asked_ = false;
    std::string refused_;
    size_t sectionsDone_ = 0;
};

}  // namespace fendrake
