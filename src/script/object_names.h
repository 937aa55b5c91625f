#pragma once

#include <string>
#include <string_view>

namespace fendrake {

// A dictionary name as a script statement must write it: as it is when Oracle reads it
// back unchanged without quotes (an upper-case letter, then upper-case letters, digits,
// "_", "$" or "#"), else between double quotes, so that lower case, blanks and other
// characters survive.
std::string ObjectName(std::string_view name);

// A user name as typed, as the dictionary holds an unquoted one: a to z upper-cased,
// byte by byte (the name is held in the ANSI code page).
std::string UpperAscii(std::string text);

}  // namespace fendrake
