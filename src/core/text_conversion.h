#pragma once

#include <string>
#include <string_view>

// The one step of the code-page conversion that each system does its own way; CMake
// builds posix/text_conversion.cpp (iconv) or windows/text_conversion.cpp (the Windows API).
namespace fendrake {

// Converts the whole input between two code pages ("UTF-8", "CP932", "UTF-16LE"; on POSIX
// any iconv name) into out, replacing what it held. A character the target cannot hold
// and each malformed input character become the replacement (already in the target's
// encoding); the Unicode tag characters U+E0000 to U+E007F vanish where the target lacks
// them. Throws std::runtime_error for a pair of code pages it cannot convert between.
void ConvertWithSystem(std::string_view in, const char* from, const char* to,
                       std::string_view replacement, std::string& out);

}  // namespace fendrake
