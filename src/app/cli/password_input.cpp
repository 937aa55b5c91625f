/*
 * Finds the command line's password: the first line of a stream, the environment, or an echo-free
 * terminal prompt, in that order.
 */
#include "password_input.h"

#include <cstdlib>

#include "terminal.h"

namespace fendrake {

std::string ReadPasswordLine(std::istream& in) {
    std::string line;
    std::getline(in, line);
    // getline stops at \n, so a CRLF line end leaves a trailing \r to drop.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::string CommandLinePassword(bool fromStdin, std::istream& in) {
    if (fromStdin) return ReadPasswordLine(in);
    if (const char* fromEnvironment = std::getenv("FENDRAKE_PASSWORD")) return fromEnvironment;
    if (StandardInputIsTerminal()) return AskPasswordOnTerminal("Password: ");
    return {};
}

}  // namespace fendrake
