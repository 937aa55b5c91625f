#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fendrake {

// The client character set the program reads Oracle's dictionary in: every character
// of a Japanese name, comment or source line survives it.
inline constexpr char kClientCharacterSet[] = "AL32UTF8";

struct TNlsLang {
    std::string value;                 // what NLS_LANG is to hold
    std::string replacedCharacterSet;  // the character set it named instead; empty if none
};

// NLS_LANG (language_territory.charset) for the program, from the value it was started
// with (nullopt: unset). Unset or empty, it becomes AMERICAN_AMERICA.AL32UTF8; otherwise
// only the character-set part changes, keeping language and territory.
TNlsLang ClientNlsLang(std::optional<std::string_view> current);

// Sets NLS_LANG for the process by that rule. Oracle's client reads it when the first
// ODBC environment is made, so this comes before that, while the process has one thread.
// Returns a line for the user when a character set NLS_LANG named was replaced, else empty.
std::string UseClientCharacterSet();

}  // namespace fendrake
