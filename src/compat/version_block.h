#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
inline constexpr char kVersionBlockMagic[4] = {'F', 'D', 'V', 'I'};
inline constexpr size_t kVersionBlockHeaderSize = 12;  // magic, length, format, translation count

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

// The value a backslash-separated path names inside a block, matched without regard to
// case: "\VarFileInfo\Translation" gives the translation entries,
// "\StringFileInfo\LLLLCCCC\Key" a string with its NUL. nullopt when the path names nothing or the
// block is malformed.
std::optional<std::string_view> FindVersionValue(const unsigned char* block,
                                                 std::string_view subBlock);

// A little-endian u32 from the block's bytes.
uint32_t ReadVersionU32(const unsigned char* bytes);

// Four upper-case hex digits, as translation codes are written in paths.
std::string VersionHex4(uint16_t value);

}  // namespace fendrake
