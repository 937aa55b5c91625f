#pragma once

#include <istream>
#include <string>

namespace fendrake {

// The first line of the stream, without its line end.
std::string ReadPasswordLine(std::istream& in);

// Asks on the controlling terminal with echo off; empty when there is no terminal.
std::string AskPasswordOnTerminal(const char* prompt);

}  // namespace fendrake
