#pragma once

#include <string>

namespace fendrake {

// The terminal the command line talks to, where Linux and Windows differ.

bool StandardInputIsTerminal();
bool StandardErrorIsTerminal();

// The character set (an iconv name) of the text written to the terminal.
std::string TerminalCodeset();

// Asks on the terminal with echo off, the answer in UTF-8; empty when there is no terminal.
std::string AskPasswordOnTerminal(const char* prompt);

}  // namespace fendrake
