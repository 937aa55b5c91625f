#pragma once

#include <istream>
#include <ostream>

namespace fendrake {

// "fendrake-cli snapshot": copies what the program reads of a live dictionary into a
// snapshot file. argv[0] is the word "snapshot". 0 done, 1 failed, 2 usage error.
int RunSnapshotCommand(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                       std::ostream& err);

}  // namespace fendrake
