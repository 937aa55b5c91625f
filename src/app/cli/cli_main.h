#pragma once

#include <istream>
#include <ostream>

namespace fendrake {

// The command line: 0 on success, 1 when the run fails, 2 for a usage error.
int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err);

// The program's whole life on the standard streams, for each system's entry point: the
// message provider, the run, and any error that escapes it reported on stderr with 1.
int CliProgram(int argc, const char* const* argv);

}  // namespace fendrake
