#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

namespace fendrake {

// The two time limits as the command line takes them, for the run and the capture alike.
class TTimeoutOptions {
  public:
    // Adds --logon-timeout and --query-timeout to the command.
    void AddTo(CLI::App& app);
    // Puts the values given on the command line into the seconds; false, having said
    // why on err, for one that is not a number of seconds.
    bool Apply(const CLI::App& app, unsigned& logonSeconds, unsigned& querySeconds,
               std::ostream& err) const;

  private:
    std::string logon_;
    std::string query_;
};

}  // namespace fendrake
