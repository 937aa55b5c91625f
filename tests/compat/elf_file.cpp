/*
 * Builds small little-endian ELF files in memory for tests. The section data follows the file
 * header back to back, then the section-name table, padded to 8 bytes. Then comes the section
 * header table: a null entry, one entry per given section, and the name table last. The header
 * points to that name table as the last index. The file is written with truncation, and a failed
 * stream raises runtime_error. WriteVersionFile and JapaneseBlock build on this to produce version
 * blocks.
 */
#include "elf_file.h"

#include <fstream>
#include <stdexcept>

namespace fendrake::test {
namespace {

// Writes the low width bytes of value, least significant first. For example, Put(out, 0x0102, 2)
// appends 0x02 then 0x01, and any higher bytes are dropped.
void Put(std::string& out, uint64_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteElfFile(const std::filesystem::path& path,
                  const std::vector<std::pair<std::string, std::string>>& sections, bool is64) {
    // The file header is 64 or 52 bytes and each section header 64 or 40. word is the width of
    // addresses, offsets and sizes.
    const size_t word = is64 ? 8 : 4;
    const size_t headerSize = is64 ? 64 : 52;
    const size_t entrySize = is64 ? 64 : 40;

    // Section names, then the data of each section and of the name table.
    std::string names(1, '\0');
    std::vector<size_t> nameAt;
    for (const auto& section : sections) {
        // For sections ".text" and "v", the offsets are 1 and 7, and ".shstrtab" starts at 9.
        nameAt.push_back(names.size());
        names += section.first + '\0';
    }
    const size_t shstrtabName = names.size();
    names += std::string(".shstrtab") + '\0';

    std::string body;
    std::vector<size_t> dataAt;
    for (const auto& section : sections) {
        // These are absolute file offsets, because the body is placed directly after the header.
        dataAt.push_back(headerSize + body.size());
        body += section.second;
    }
    const size_t namesAt = headerSize + body.size();
    body += names;
    while ((headerSize + body.size()) % 8 != 0) body.push_back('\0');
    const size_t shoff = headerSize + body.size();
    // With two given sections, count is 4 and the name table is at index 3.
    const size_t count = sections.size() + 2;  // null section first, name table last

    // The literal is split so the hex escape stops at 7F instead of taking the hex digit E. The
    // explicit length keeps exactly the 4 magic bytes.
    std::string out(
        "\x7F"
        "ELF",
        4);
    out.push_back(is64 ? 2 : 1);  // class
    out.push_back(1);             // little-endian
    out.push_back(1);             // version
    // The 4 magic bytes plus class, data and version make 7, and 9 zeros fill the 16-byte
    // identification.
    out.append(9, '\0');
    Put(out, 2, 2);              // ET_EXEC
    Put(out, is64 ? 62 : 3, 2);  // x86-64 or i386
    Put(out, 1, 4);              // version
    Put(out, 0, word);           // entry
    Put(out, 0, word);           // program headers
    Put(out, shoff, word);
    Put(out, 0, 4);  // flags
    Put(out, headerSize, 2);
    Put(out, 0, 2);  // program header entry size
    Put(out, 0, 2);  // program header count
    Put(out, entrySize, 2);
    Put(out, count, 2);
    Put(out, count - 1, 2);  // the name table's index
    out += body;

    // Fields follow the section header order shared by both classes: 4+4+6×4+4+4 = 40 bytes in
    // 32-bit, and 4+4+6×8+4+4 = 64 in 64-bit, matching entrySize.
    auto sectionHeader = [&](size_t name, uint32_t type, size_t offset, size_t size) {
        Put(out, name, 4);
        Put(out, type, 4);
        Put(out, 0, word);  // flags
        Put(out, 0, word);  // address
        Put(out, offset, word);
        Put(out, size, word);
        Put(out, 0, 4);     // link
        Put(out, 0, 4);     // info
        Put(out, 1, word);  // alignment
        Put(out, 0, word);  // entry size
    };
    // The first section header is all zero bytes, as ELF requires for index 0.
    out.append(entrySize, '\0');
    for (size_t i = 0; i < sections.size(); ++i)
        sectionHeader(nameAt[i], 1, dataAt[i], sections[i].second.size());
    sectionHeader(shstrtabName, 3, namesAt, names.size());

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << out;
    // The check comes after the write, so both an open failure and a write failure raise.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void WriteVersionFile(const std::filesystem::path& path, const TVersionBlock& block, bool is64) {
    // A 16-byte .text section comes before the version section, so that section's data does not
    // start right after the header.
    WriteElfFile(
        path, {{".text", std::string(16, '\x90')}, {kVersionSectionName, BuildVersionBlock(block)}},
        is64);
}

// The table and the translation entry share the same language and code page.
TVersionBlock JapaneseBlock(std::vector<std::pair<std::string, std::string>> strings) {
    TVersionBlock block;
    block.translations.push_back(Translation(0x0411, 932));
    block.tables.push_back(TVersionStringTable{0x0411, 932, std::move(strings)});
    return block;
}

}  // namespace fendrake::test
