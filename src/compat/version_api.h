#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fendrake {

// The version-information calls the about box relies on, answering as their
// Windows namesakes do. The size is 0 when the file has no version block.
uint32_t GetFileVersionInfoSizeA(const std::string& fileName);
bool GetFileVersionInfoA(const std::string& fileName, uint32_t size, void* data);
// "\VarFileInfo\Translation" gives the translation entries (length in bytes);
// "\StringFileInfo\LLLLCCCC\Key" gives a string (length in bytes with its NUL).
// Names are matched without regard to case. False when the path names nothing.
bool VerQueryValueA(const void* block, std::string_view subBlock, const void** buffer,
                    uint32_t* length);

// The standard version-information string names.
inline constexpr std::array<std::string_view, 12> VersionInfoKeys = {
    "Comments",     "CompanyName",    "FileDescription", "FileVersion",
    "InternalName", "LegalCopyright", "LegalTrademarks", "OriginalFilename",
    "PrivateBuild", "ProductName",    "ProductVersion",  "SpecialBuild",
};

// The string of VersionInfoKeys[index] from the first translation of the file's
// block, trimmed of single-byte blanks; empty when the file has no block or the
// key is missing. Raises "情報の取得に失敗しました" when the block has no translation.
std::string GetVersionInfoValue(const std::string& fileName, int index);
std::string GetVersionInfoValue(int index);

}  // namespace fendrake
