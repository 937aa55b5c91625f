#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fendrake {

// The version block a program file carries: translations and, per translation,
// a table of named strings. It lives in the ELF section ".fendrake_version" of the
// file, put there at build time.
//
// Layout of the block, integers little-endian:
//   "FDVI"  u32 block length  u16 format (1)  u16 translation count
//   translation count x u32 (language in the low 16 bits, code page in the high)
//   u16 table count, then per table:
//     8 ASCII hex digits (language, code page)  u16 string count
//     per string: u16 key length, key bytes, u16 value length, value bytes ending in NUL
inline constexpr char kVersionSectionName[] = ".fendrake_version";

struct TVersionStringTable {
    uint16_t language = 0;
    uint16_t codePage = 0;
    std::vector<std::pair<std::string, std::string>>
        strings;  // key, value (bytes of the code page)
};

struct TVersionBlock {
    std::vector<uint32_t> translations;
    std::vector<TVersionStringTable> tables;
};

// The block's bytes in the layout above.
std::string BuildVersionBlock(const TVersionBlock& block);

// The running program's own file.
std::string ProgramFileName();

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
