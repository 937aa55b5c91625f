/*
 * Writes a version block and reads it back from an ELF section of a program file, answering
 * Windows-style version queries from it. BuildVersionBlock lays out the bytes. ReadElfSection
 * finds a section by name through the section header table, and ReadVersionBlock checks the magic
 * and cuts the section to the stored length. The query calls read that block from the file anew on
 * each call. VerQueryValueA walks a copy in memory with a bounds-checked Cursor and returns
 * pointers into it; GetVersionInfoValue chains these calls to fetch one string of the first
 * translation.
 */
#include "versioninfo.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>

#include "exception.h"
#include "utils.h"

namespace fendrake {
namespace {

constexpr char kMagic[4] = {'F', 'D', 'V', 'I'};
// Magic (4), u32 length (4), u16 format (2) and u16 translation count (2); VerQueryValueA skips
// the first 10 to reach the count.
constexpr size_t kHeaderSize = 12;  // magic, length, format, translation count
constexpr uint16_t kFormat = 1;

void PutU16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The u16 prefix caps a key or value at 65535 bytes; anything longer throws instead of being cut
// to a wrong length.
void PutCounted(std::string& out, std::string_view bytes) {
    if (bytes.size() > 0xFFFF) throw Exception("version string too long");
    PutU16(out, static_cast<uint16_t>(bytes.size()));
    out.append(bytes);
}

// Upper-case, zero-padded, most significant digit first: 0x1A2 gives "01A2".
std::string Hex4(uint16_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out(4, '0');
    for (int i = 3; i >= 0; --i) {
        out[static_cast<size_t>(i)] = digits[value & 0xF];
        value = static_cast<uint16_t>(value >> 4);
    }
    return out;
}

// Folds only ASCII letters; any other byte, including each byte of a multibyte character, must
// match exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// Bounded little-endian reading over the block.
class Cursor {
  public:
    Cursor(const unsigned char* data, size_t size) : data_(data), size_(size) {}
    // Written as a subtraction so pos_ + count cannot overflow; this needs pos_ <= size_, which
    // holds while each read is preceded by a check.
    bool Has(size_t count) const { return count <= size_ - pos_; }
    size_t Pos() const { return pos_; }
    void Skip(size_t count) { pos_ += count; }
    // No bounds check here: callers test Has(2) first.
    uint16_t U16() {
        const uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    // The view points into the caller's block rather than a copy, so it is valid only as long as
    // that block is.
    std::string_view Bytes(size_t count) {
        std::string_view v(reinterpret_cast<const char*>(data_ + pos_), count);
        pos_ += count;
        return v;
    }
    // A u16 length followed by that many bytes; nullopt when the block ends first.
    std::optional<std::string_view> Counted() {
        if (!Has(2)) return std::nullopt;
        const uint16_t count = U16();
        if (!Has(count)) return std::nullopt;
        return Bytes(count);
    }

  private:
    const unsigned char* data_;
    size_t size_;
    size_t pos_ = 0;
};

uint32_t ReadU32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Splits on backslashes and drops empty parts, so leading, trailing or doubled separators vanish:
// "\\VarFileInfo\\Translation" gives two parts. start may equal the size so that a last part with
// no separator after it is still taken.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// ---- ELF section lookup ----

std::optional<std::string> ReadAt(std::ifstream& in, uint64_t offset, uint64_t size) {
    // Refuses sizes above 1 GiB, which bounds the buffer a corrupt header field can make it
    // allocate.
    if (size > (uint64_t{1} << 30)) return std::nullopt;
    // A previous short read leaves the stream failed, which would make this seek and read fail
    // too.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

class ElfReader {
  public:
    ElfReader(bool is64, bool bigEndian) : is64_(is64), big_(bigEndian) {}

    // Assembles width bytes at offset in the file's byte order: the bytes 34 12 give 0x1234
    // little-endian and 0x3412 big-endian.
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

struct SectionHeader {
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
    // The file must start with the ELF magic. Bytes 4 and 5 give the class (2 means 64-bit) and
    // the byte order (2 means big-endian); any value other than 1 or 2 is refused.
    if (!ident || ident->compare(0, 4,
                                 "\x7F"
                                 "ELF") != 0)
        return std::nullopt;
    const char elfClass = (*ident)[4];
    const char elfData = (*ident)[5];
    if ((elfClass != 1 && elfClass != 2) || (elfData != 1 && elfData != 2)) return std::nullopt;
    const ElfReader r(elfClass == 2, elfData == 2);

    // The whole ELF header, 52 or 64 bytes, gives the section header table's offset, entry size,
    // entry count and the index of the section-name table.
    const auto header = ReadAt(in, 0, r.Is64() ? 64 : 52);
    if (!header) return std::nullopt;
    const uint64_t shoff = r.Word(*header, 0x28, 0x20);
    const uint64_t shentsize = r.Get(*header, r.Is64() ? 0x3A : 0x2E, 2);
    uint64_t shnum = r.Get(*header, r.Is64() ? 0x3C : 0x30, 2);
    uint64_t shstrndx = r.Get(*header, r.Is64() ? 0x3E : 0x32, 2);
    const size_t minEntry = r.Is64() ? 64 : 40;
    // No section table, or entries too short to hold the fields readHeader takes.
    if (shoff == 0 || shentsize < minEntry) return std::nullopt;

    auto readHeader = [&](uint64_t index) -> std::optional<SectionHeader> {
        // Only the first minEntry bytes of each entry are read, while shentsize steps between
        // entries, so entries larger than the minimum still work.
        const auto raw = ReadAt(in, shoff + index * shentsize, minEntry);
        if (!raw) return std::nullopt;
        return SectionHeader{static_cast<uint32_t>(r.Get(*raw, 0, 4)),
                             static_cast<uint32_t>(r.Get(*raw, 4, 4)), r.Word(*raw, 24, 16),
                             r.Word(*raw, 32, 20),
                             static_cast<uint32_t>(r.Get(*raw, r.Is64() ? 40 : 24, 4))};
    };
    // Many sections: the real count and string-table index sit in section 0.
    if (shnum == 0 || shstrndx == kShnXindex) {
        const auto first = readHeader(0);
        if (!first) return std::nullopt;
        // sh_size of entry 0 carries the count and sh_link carries the index.
        if (shnum == 0) shnum = first->size;
        if (shstrndx == kShnXindex) shstrndx = first->link;
    }
    // The name table must be one of the sections, and a count above 0x100000 is refused.
    if (shstrndx >= shnum || shnum > 0x100000) return std::nullopt;
    const auto strtabHeader = readHeader(shstrndx);
    if (!strtabHeader) return std::nullopt;
    const auto names = ReadAt(in, strtabHeader->offset, strtabHeader->size);
    if (!names) return std::nullopt;

    // Entry 0 is the null section, so the search starts at 1; the first section with the name is
    // the one returned.
    for (uint64_t i = 1; i < shnum; ++i) {
        const auto section = readHeader(i);
        if (!section) return std::nullopt;
        // Skips a name offset outside the table and any SHT_NOBITS section, which has no bytes in
        // the file.
        if (section->name >= names->size() || section->type == kShtNobits) continue;
        // The name runs to the next NUL; std::string's own terminator ends it even when the table
        // lacks a final one.
        const std::string_view name(names->c_str() + section->name);
        if (name == sectionName) return ReadAt(in, section->offset, section->size);
    }
    return std::nullopt;
}

// The version block at the start of the file's version section.
std::optional<std::string> ReadVersionBlock(const std::string& fileName) {
    auto section = ReadElfSection(fileName, kVersionSectionName);
    // The section may be longer than the block, so the stored length must be at least the header
    // size and within the section, and the rest is cut off.
    if (!section || section->size() < kHeaderSize || section->compare(0, 4, kMagic, 4) != 0)
        return std::nullopt;
    const uint32_t length = ReadU32(reinterpret_cast<const unsigned char*>(section->data()) + 4);
    if (length < kHeaderSize || length > section->size()) return std::nullopt;
    section->resize(length);
    return section;
}

}  // namespace

std::string BuildVersionBlock(const TVersionBlock& block) {
    std::string out(kMagic, sizeof kMagic);
    // The length is known only after everything is appended, so this placeholder is patched in
    // little-endian at the end.
    PutU32(out, 0);  // length, filled in below
    PutU16(out, kFormat);
    PutU16(out, static_cast<uint16_t>(block.translations.size()));
    for (uint32_t translation : block.translations) PutU32(out, translation);
    PutU16(out, static_cast<uint16_t>(block.tables.size()));
    for (const TVersionStringTable& table : block.tables) {
        // The language and code page, 4 hex digits each: language 0x0411 with code page 0x03A4
        // gives "041103A4", which VerQueryValueA compares with the path's middle part.
        out += Hex4(table.language) + Hex4(table.codePage);
        PutU16(out, static_cast<uint16_t>(table.strings.size()));
        for (const auto& [key, value] : table.strings) {
            PutCounted(out, key);
            // Each value is stored with a trailing NUL, so "1.0" is written with length 4, and the
            // length a query returns counts that NUL.
            PutCounted(out, value + '\0');
        }
    }
    const auto length = static_cast<uint32_t>(out.size());
    for (size_t i = 0; i < 4; ++i) out[4 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return out;
}

// On Linux this link names the running program's executable, so ReadElfSection can open it like
// any other file.
std::string ProgramFileName() { return "/proc/self/exe"; }

uint32_t GetFileVersionInfoSizeA(const std::string& fileName) {
    const auto block = ReadVersionBlock(fileName);
    return block ? static_cast<uint32_t>(block->size()) : 0;
}

// Reads the block from the file again and copies at most size bytes; it returns true even when
// size is smaller than the block.
bool GetFileVersionInfoA(const std::string& fileName, uint32_t size, void* data) {
    const auto block = ReadVersionBlock(fileName);
    if (!block || data == nullptr) return false;
    std::memcpy(data, block->data(), std::min<size_t>(size, block->size()));
    return true;
}

bool VerQueryValueA(const void* block, std::string_view subBlock, const void** buffer,
                    uint32_t* length) {
    *buffer = nullptr;
    *length = 0;
    const auto* bytes = static_cast<const unsigned char*>(block);
    // The length stored in the block bounds the Cursor, so the reads below stay within the bytes
    // the block claims.
    if (bytes == nullptr || std::memcmp(bytes, kMagic, sizeof kMagic) != 0) return false;
    const uint32_t blockLength = ReadU32(bytes + 4);
    if (blockLength < kHeaderSize) return false;
    Cursor c(bytes, blockLength);
    // Skips the magic, length and format to reach the translation count; a blockLength of at least
    // 12 keeps these reads in range.
    c.Skip(10);
    const uint16_t translations = c.U16();
    if (!c.Has(size_t{translations} * 4)) return false;
    const size_t translationsAt = c.Pos();
    c.Skip(size_t{translations} * 4);

    const std::vector<std::string_view> parts = SplitPath(subBlock);
    if (parts.size() == 2 && EqualNoCase(parts[0], "VarFileInfo") &&
        EqualNoCase(parts[1], "Translation")) {
        // An empty translation list counts as not found.
        if (translations == 0) return false;
        *buffer = bytes + translationsAt;
        *length = translations * 4u;
        return true;
    }
    // Any other path must be StringFileInfo, a table code and a key, exactly three parts.
    if (parts.size() != 3 || !EqualNoCase(parts[0], "StringFileInfo")) return false;

    if (!c.Has(2)) return false;
    const uint16_t tables = c.U16();
    for (uint16_t t = 0; t < tables; ++t) {
        if (!c.Has(10)) return false;
        const std::string_view code = c.Bytes(8);
        const uint16_t strings = c.U16();
        // A table that is not wanted is still read string by string, since the only way to find
        // where it ends is to read each length.
        const bool wanted = EqualNoCase(code, parts[1]);
        for (uint16_t s = 0; s < strings; ++s) {
            const auto key = c.Counted();
            const auto value = c.Counted();
            if (!key || !value) return false;
            // The returned pointer points into the caller's block and is valid only while that
            // block exists.
            if (wanted && EqualNoCase(*key, parts[2])) {
                *buffer = value->data();
                *length = static_cast<uint32_t>(value->size());
                return true;
            }
        }
    }
    return false;
}

std::string GetVersionInfoValue(const std::string& fileName, int index) {
    // Checked before the file is read, so a bad index throws even when the file has no block.
    if (index < 0 || static_cast<size_t>(index) >= VersionInfoKeys.size()) {
        throw Exception(Format("version key index %d out of range", index));
    }
    const uint32_t size = GetFileVersionInfoSizeA(fileName);
    // A file with no version block gives an empty value, not an error.
    if (size == 0) return {};
    std::vector<unsigned char> buffer(size);
    GetFileVersionInfoA(fileName, size, buffer.data());

    const void* value = nullptr;
    uint32_t length = 0;
    VerQueryValueA(buffer.data(), "\\VarFileInfo\\Translation", &value, &length);
    if (length == 0) throw Exception(Ansi("情報の取得に失敗しました"));
    // Only the first translation is used, with the language in the low 16 bits and the code page
    // in the high 16. So 0x03A40411 with index 3 gives "\\StringFileInfo\\041103A4\\FileVersion".
    const uint32_t translation = ReadU32(static_cast<const unsigned char*>(value));
    const std::string path =
        Format("\\StringFileInfo\\%.4s%.4s\\", Hex4(translation & 0xFFFF).c_str(),
               Hex4(static_cast<uint16_t>(translation >> 16)).c_str()) +
        std::string(VersionInfoKeys[static_cast<size_t>(index)]);
    if (!VerQueryValueA(buffer.data(), path, &value, &length) || length == 0) return {};
    std::string text(static_cast<const char*>(value), length);
    // Cut at the first NUL; when there is none, find gives npos and min keeps the whole text.
    text.resize(std::min(text.size(), text.find('\0')));
    return TrimBlanks(text);
}

std::string GetVersionInfoValue(int index) { return GetVersionInfoValue(ProgramFileName(), index); }

}  // namespace fendrake
