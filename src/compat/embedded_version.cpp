/*
 * Finds the version block embedded in a program file by reading its ELF headers directly through a
 * seeking file stream. ReadAt performs every bounded read at a position, and TElfReader decodes
 * header fields for the file's class and byte order. ReadElfSection walks the section headers and
 * returns one named section's bytes. ReadEmbeddedVersionBlock then checks the block's magic and
 * stated length and trims the section to that length.
 */
#include "embedded_version.h"

#include <cstdint>
#include <fstream>
#include <string_view>

#include "version_block.h"

namespace fendrake {
namespace {

// Clears the stream state first, so an earlier failed or end-of-file read cannot block this one.
// Sizes above 1 GiB are refused before allocating, and a short read yields nullopt.
std::optional<std::string> ReadAt(std::ifstream& in, uint64_t offset, uint64_t size) {
    if (size > (uint64_t{1} << 30)) return std::nullopt;
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

class TElfReader {
  public:
    TElfReader(bool is64, bool bigEndian) : is64_(is64), big_(bigEndian) {}

    // Builds the value most-significant byte first, taking the bytes in order for big-endian and
    // from the end for little-endian. In a little-endian file, bytes 34 12 at width 2 give 0x1234.
    uint64_t Get(std::string_view bytes, size_t offset, size_t width) const {
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i) {
            const auto byte =
                static_cast<unsigned char>(bytes[offset + (big_ ? i : width - 1 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    }
    // Offsets and widths of the fields we need, by class.
    uint64_t Word(std::string_view b, size_t off64, size_t off32) const {
        return is64_ ? Get(b, off64, 8) : Get(b, off32, 4);
    }
    bool Is64() const { return is64_; }

  private:
    bool is64_;
    bool big_;
};

struct TSectionHeader {
    uint32_t name;
    uint32_t type;
    uint64_t offset;
    uint64_t size;
    uint32_t link;
};

constexpr uint32_t kShtNobits = 8;
constexpr uint32_t kShnXindex = 0xFFFF;

// The bytes of the named section, or nullopt when the file is no ELF file or lacks it.
std::optional<std::string> ReadElfSection(const std::string& fileName,
                                          std::string_view sectionName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return std::nullopt;
    const auto ident = ReadAt(in, 0, 16);
    if (!ident || ident->compare(0, 4,
                                 "\x7F"
                                 "ELF") != 0)
        return std::nullopt;
    const char elfClass = (*ident)[4];
    const char elfData = (*ident)[5];
    // Byte 4 is the class (1 for 32-bit, 2 for 64-bit) and byte 5 the data encoding (1
    // little-endian, 2 big-endian); anything else is rejected.
    if ((elfClass != 1 && elfClass != 2) || (elfData != 1 && elfData != 2)) return std::nullopt;
    const TElfReader r(elfClass == 2, elfData == 2);

    const auto header = ReadAt(in, 0, r.Is64() ? 64 : 52);
    if (!header) return std::nullopt;
    // These are e_shoff, e_shentsize, e_shnum and e_shstrndx at their standard offsets for each
    // class.
    const uint64_t shoff = r.Word(*header, 0x28, 0x20);
    const uint64_t shentsize = r.Get(*header, r.Is64() ? 0x3A : 0x2E, 2);
    uint64_t shnum = r.Get(*header, r.Is64() ? 0x3C : 0x30, 2);
    uint64_t shstrndx = r.Get(*header, r.Is64() ? 0x3E : 0x32, 2);
    const size_t minEntry = r.Is64() ? 64 : 40;
    // minEntry is the section header size of the class, so each readHeader read of minEntry bytes
    // stays inside one entry.
    if (shoff == 0 || shentsize < minEntry) return std::nullopt;

    auto readHeader = [&](uint64_t index) -> std::optional<TSectionHeader> {
        const auto raw = ReadAt(in, shoff + index * shentsize, minEntry);
        if (!raw) return std::nullopt;
        return TSectionHeader{static_cast<uint32_t>(r.Get(*raw, 0, 4)),
                              static_cast<uint32_t>(r.Get(*raw, 4, 4)), r.Word(*raw, 24, 16),
                              r.Word(*raw, 32, 20),
                              static_cast<uint32_t>(r.Get(*raw, r.Is64() ? 40 : 24, 4))};
    };
    // Many sections: the real count and string-table index sit in section 0.
    if (shnum == 0 || shstrndx == kShnXindex) {
        const auto first = readHeader(0);
        if (!first) return std::nullopt;
        if (shnum == 0) shnum = first->size;
        if (shstrndx == kShnXindex) shstrndx = first->link;
    }
    // The cap bounds the scan loop against a corrupt count.
    if (shstrndx >= shnum || shnum > 0x100000) return std::nullopt;
    const auto strtabHeader = readHeader(shstrndx);
    if (!strtabHeader) return std::nullopt;
    const auto names = ReadAt(in, strtabHeader->offset, strtabHeader->size);
    if (!names) return std::nullopt;

    // Entry 0 is the reserved null section, so the search starts at 1 and returns the first
    // section with the name.
    for (uint64_t i = 1; i < shnum; ++i) {
        const auto section = readHeader(i);
        if (!section) return std::nullopt;
        // NOBITS sections occupy no file bytes, and name offsets past the string table are
        // skipped.
        if (section->name >= names->size() || section->type == kShtNobits) continue;
        // The string's terminating NUL ends the name even when the table lacks one at its end.
        const std::string_view name(names->c_str() + section->name);
        if (name == sectionName) return ReadAt(in, section->offset, section->size);
    }
    return std::nullopt;
}

}  // namespace

std::string ProgramFileName() { return "/proc/self/exe"; }

std::optional<std::string> ReadEmbeddedVersionBlock(const std::string& fileName) {
    auto section = ReadElfSection(fileName, kVersionSectionName);
    if (!section || section->size() < kVersionBlockHeaderSize ||
        section->compare(0, 4, kVersionBlockMagic, 4) != 0)
        return std::nullopt;
    const uint32_t length =
        ReadVersionU32(reinterpret_cast<const unsigned char*>(section->data()) + 4);
    // The length is the four little-endian bytes after the magic. A stated length of 40 in a
    // 64-byte section keeps 40 bytes and drops the rest.
    if (length < kVersionBlockHeaderSize || length > section->size()) return std::nullopt;
    section->resize(length);
    return section;
}

}  // namespace fendrake
