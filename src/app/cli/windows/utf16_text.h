#pragma once

#include <string>
#include <string_view>

namespace fendrake {

// What Windows gives and takes as UTF-16, to and from the UTF-8 the command line holds.
std::string Utf8FromWide(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);

}  // namespace fendrake
