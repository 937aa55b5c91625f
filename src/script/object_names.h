#pragma once

#include <string>
#include <string_view>

#include "exception.h"

namespace fendrake {

// A dictionary name that no statement can hold: Oracle names never contain a double
// quote, so one in the dictionary could only be written as a different name.
class EObjectNameError : public Exception {
  public:
    using Exception::Exception;
};

// A dictionary name as a script statement must write it: as it is when Oracle reads it
// back as the same name without quotes, else between double quotes. It needs them when
// it is not all upper case, holds a character other than a letter, digit, "_", "$" or
// "#" (letters include the multibyte letters of the code page, so Japanese names stay
// bare), does not start with a letter, or is an Oracle reserved word. An empty name is
// left as it is. Throws EObjectNameError for a name holding a double quote.
std::string ObjectName(std::string_view name);

// ObjectName of the name without its line breaks, for statements that are kept on one
// line: the name judged is the name written.
std::string OneLineObjectName(std::string_view name);

// ObjectName, but a name with any multibyte character is quoted too, as the views and
// foreign-keys sections have always written such names; quoting never changes the name.
std::string ObjectNameQuotingMultibyte(std::string_view name);

// A user name as typed, as the dictionary holds an unquoted one: a to z upper-cased,
// byte by byte (the name is held in the ANSI code page).
std::string UpperAscii(std::string text);

}  // namespace fendrake
