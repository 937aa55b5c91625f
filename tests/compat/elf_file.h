#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "version_block.h"

namespace fendrake::test {

// Writes a small little-endian ELF file (64- or 32-bit) holding the named
// sections, so that version blocks can be read from files made to measure.
void WriteElfFile(const std::filesystem::path& path,
                  const std::vector<std::pair<std::string, std::string>>& sections,
                  bool is64 = true);

// An ELF file whose version section holds the block.
void WriteVersionFile(const std::filesystem::path& path, const TVersionBlock& block,
                      bool is64 = true);

// The translation entry for a language and code page.
inline uint32_t Translation(uint16_t language, uint16_t codePage) {
    return language | (static_cast<uint32_t>(codePage) << 16);
}

// A block with the Japanese code page 932 translation and these strings.
TVersionBlock JapaneseBlock(std::vector<std::pair<std::string, std::string>> strings);

}  // namespace fendrake::test
