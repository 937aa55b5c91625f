#pragma once

#include <istream>
#include <ostream>

namespace fendrake {

// The command line: 0 on success, 1 when the run fails, 2 for a usage error.
int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace fendrake
