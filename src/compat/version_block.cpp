/*
 * Writes and reads the version block, a little-endian layout that BuildVersionBlock lays out and
 * FindVersionValue walks with a bounded cursor to answer a backslash path. Both must keep the same
 * field order: magic, u32 total length, u16 format, u16 translation count with u32 entries, then
 * u16 table count. Each table then holds an 8-character hex code, a u16 string count and counted
 * key/value pairs.
 */
#include "version_block.h"

#include <algorithm>
#include <cstring>

#include "exception.h"

namespace fendrake {
namespace {

constexpr uint16_t kFormat = 1;

void PutU16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutCounted(std::string& out, std::string_view bytes) {
    // A u16 byte count precedes the bytes, so anything over 65535 bytes cannot be written and
    // raises.
    if (bytes.size() > 0xFFFF) throw Exception("version string too long");
    PutU16(out, static_cast<uint16_t>(bytes.size()));
    out.append(bytes);
}

// Folds ASCII letters only; all other bytes must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// Bounded little-endian reading over the block.
class TBlockCursor {
  public:
    TBlockCursor(const unsigned char* data, size_t size) : data_(data), size_(size) {}
    // True when count more bytes remain before the stated end.
    bool Has(size_t count) const { return count <= size_ - pos_; }
    size_t Pos() const { return pos_; }
    void Skip(size_t count) { pos_ += count; }
    uint16_t U16() {
        const uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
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

// Splits on backslashes and drops empty pieces, so "\VarFileInfo\Translation" and
// "VarFileInfo\\Translation" both give two parts; an empty path gives none.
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

}  // namespace

uint32_t ReadVersionU32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Fills from the right with four uppercase digits, so 0x4E4 becomes "04E4".
std::string VersionHex4(uint16_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out(4, '0');
    for (int i = 3; i >= 0; --i) {
        out[static_cast<size_t>(i)] = digits[value & 0xF];
        value = static_cast<uint16_t>(value >> 4);
    }
    return out;
}

std::string BuildVersionBlock(const TVersionBlock& block) {
    std::string out(kVersionBlockMagic, sizeof kVersionBlockMagic);
    PutU32(out, 0);  // length, filled in below
    PutU16(out, kFormat);
    PutU16(out, static_cast<uint16_t>(block.translations.size()));
    for (uint32_t translation : block.translations) PutU32(out, translation);
    PutU16(out, static_cast<uint16_t>(block.tables.size()));
    for (const TVersionStringTable& table : block.tables) {
        out += VersionHex4(table.language) + VersionHex4(table.codePage);
        PutU16(out, static_cast<uint16_t>(table.strings.size()));
        for (const auto& [key, value] : table.strings) {
            PutCounted(out, key);
            // The value is stored with a trailing NUL, so its counted length includes it.
            PutCounted(out, value + '\0');
        }
    }
    const auto length = static_cast<uint32_t>(out.size());
    // Patches the total byte count, little-endian, into bytes 4 to 7 once the size is known.
    for (size_t i = 0; i < 4; ++i) out[4 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return out;
}

std::optional<std::string_view> FindVersionValue(const unsigned char* bytes,
                                                 std::string_view subBlock) {
    if (bytes == nullptr || std::memcmp(bytes, kVersionBlockMagic, sizeof kVersionBlockMagic) != 0)
        return std::nullopt;
    const uint32_t blockLength = ReadVersionU32(bytes + 4);
    if (blockLength < kVersionBlockHeaderSize) return std::nullopt;
    // The cursor is bounded by the stated length, so every later Has check measures against it.
    TBlockCursor c(bytes, blockLength);
    // Skips the 10 bytes of magic, length and format to reach the translation count.
    c.Skip(10);
    const uint16_t translations = c.U16();
    if (!c.Has(size_t{translations} * 4)) return std::nullopt;
    const size_t translationsAt = c.Pos();
    c.Skip(size_t{translations} * 4);

    const std::vector<std::string_view> parts = SplitPath(subBlock);
    if (parts.size() == 2 && EqualNoCase(parts[0], "VarFileInfo") &&
        EqualNoCase(parts[1], "Translation")) {
        // A block with no translations answers the translation query with nothing.
        if (translations == 0) return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(bytes + translationsAt),
                                translations * 4u);
    }
    if (parts.size() != 3 || !EqualNoCase(parts[0], "StringFileInfo")) return std::nullopt;

    if (!c.Has(2)) return std::nullopt;
    const uint16_t tables = c.U16();
    for (uint16_t t = 0; t < tables; ++t) {
        if (!c.Has(10)) return std::nullopt;
        const std::string_view code = c.Bytes(8);
        const uint16_t strings = c.U16();
        // The code match ignores case, so "040904e4" finds table "040904E4". Pairs in unwanted
        // tables are still read, because entries vary in length and must be stepped over.
        const bool wanted = EqualNoCase(code, parts[1]);
        for (uint16_t s = 0; s < strings; ++s) {
            const auto key = c.Counted();
            const auto value = c.Counted();
            if (!key || !value) return std::nullopt;
            // The first matching key in the first matching table wins.
            if (wanted && EqualNoCase(*key, parts[2])) return value;
        }
    }
    return std::nullopt;
}

}  // namespace fendrake
