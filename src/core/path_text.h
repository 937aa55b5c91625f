#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fendrake {

// Paths as UTF-8 text and back. On Linux a name's bytes pass as they are; on Windows
// the UTF-16 name converts exactly, where the narrow forms would go through the
// system's ANSI code page and lose what it cannot hold.
std::string PathToUtf8(const std::filesystem::path& path);
std::filesystem::path PathFromUtf8(std::string_view utf8);

}  // namespace fendrake
