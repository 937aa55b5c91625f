#pragma once

#include <istream>
#include <string>

namespace fendrake {

// The first line of the stream, without its line end.
std::string ReadPasswordLine(std::istream& in);

// The password by the command line's rules: the first line of the stream with
// --password-stdin, else FENDRAKE_PASSWORD, else asked on the terminal, else empty.
std::string CommandLinePassword(bool fromStdin, std::istream& in);

}  // namespace fendrake
