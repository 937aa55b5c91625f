// Fuzzes the code-page conversions under both ANSI code pages. The input is taken as
// UTF-8, as ANSI text and, byte pairs read little-endian, as UTF-16. Malformed input
// must give one "?" per malformed sequence, a character the target lacks one "?", and
// everything else must convert character by character, whatever surrounds it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codepage.h"
#include "fuzz_support.h"

namespace fendrake {
namespace {

using fuzz::IsCp932TrailByte;

unsigned char Byte(std::string_view text, size_t i) { return static_cast<unsigned char>(text[i]); }

// Length of the well-formed UTF-8 character at the start, or 0. Written apart from the
// converter's own check, by the code point: a length from the first byte, continuation
// bytes, then no overlong form, no surrogate and nothing past U+10FFFF.
size_t Utf8CharLength(std::string_view text) {
    const unsigned char b0 = Byte(text, 0);
    size_t n = 0;
    uint32_t cp = 0;
    if (b0 < 0x80) return 1;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1Fu;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0Fu;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < n) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((Byte(text, i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (Byte(text, i) & 0x3Fu);
    }
    constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return n;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t n = Utf8CharLength(text.substr(i));
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Every lead byte has its second byte.
bool IsWellFormedCp932(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsCp932LeadByte(Byte(text, i))) continue;
        if (i + 1 >= text.size() || !IsCp932TrailByte(Byte(text, i + 1))) return false;
        ++i;
    }
    return true;
}

bool IsWellFormedAnsi(std::string_view text) {
    return AnsiCodePage() == CodePage::Cp932 ? IsWellFormedCp932(text) : IsValidUtf8(text);
}

// How many characters a well-formed ANSI text holds.
size_t AnsiCharCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        if (AnsiCodePage() == CodePage::Utf8) {
            i += Utf8CharLength(text.substr(i));
        } else {
            i += IsCp932LeadByte(Byte(text, i)) ? 2 : 1;
        }
    }
    return count;
}

struct Unit {
    std::string_view bytes;
    bool wellFormed;
};

// UTF-8 split into characters and malformed sequences (a bad byte and the continuation
// bytes after it).
std::vector<Unit> Utf8Units(std::string_view text) {
    std::vector<Unit> units;
    for (size_t i = 0; i < text.size();) {
        size_t n = Utf8CharLength(text.substr(i));
        const bool ok = n > 0;
        if (!ok) {
            n = 1;
            while (i + n < text.size() && (Byte(text, i + n) & 0xC0) == 0x80) ++n;
        }
        units.push_back({text.substr(i, n), ok});
        i += n;
    }
    return units;
}

// CP932 split into double-byte codes (lead byte and a valid second byte) and single bytes.
std::vector<std::string_view> Cp932Units(std::string_view text) {
    std::vector<std::string_view> units;
    for (size_t i = 0; i < text.size();) {
        const bool pair = IsCp932LeadByte(Byte(text, i)) && i + 1 < text.size() &&
                          IsCp932TrailByte(Byte(text, i + 1));
        units.push_back(text.substr(i, pair ? 2 : 1));
        i += pair ? 2 : 1;
    }
    return units;
}

std::u16string AsUtf16(std::string_view bytes) {
    std::u16string out(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<char16_t>(Byte(bytes, 2 * i) | (Byte(bytes, 2 * i + 1) << 8));
    }
    return out;
}

std::string Utf16Bytes(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
    return out;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// glibc drops the invisible Unicode tag characters (U+E0000 to U+E007F) on the way to
// CP932 instead of replacing them.
bool IsDroppedTag(std::string_view utf8Character) {
    return AnsiCodePage() == CodePage::Cp932 && utf8Character.size() == 4 &&
           Byte(utf8Character, 0) == 0xF3 && Byte(utf8Character, 1) == 0xA0 &&
           (Byte(utf8Character, 2) == 0x80 || Byte(utf8Character, 2) == 0x81);
}

// The ANSI form of one character: one character, or one "?", or nothing for a dropped tag.
bool IsConversionOfOneCharacter(const std::string& ansi, std::string_view utf8Character) {
    if (ansi.empty()) return IsDroppedTag(utf8Character);
    return IsWellFormedAnsi(ansi) && AnsiCharCount(ansi) == 1;
}

void CheckFromUtf8(std::string_view utf8) {
    const std::string ansi = Utf8ToAnsi(utf8);
    FUZZ_CHECK(IsWellFormedAnsi(ansi));
    std::string expected;
    bool everyCharacterRoundTrips = true;
    for (const Unit& unit : Utf8Units(utf8)) {
        if (!unit.wellFormed) {
            expected += '?';
            continue;
        }
        const std::string one = Utf8ToAnsi(unit.bytes);
        FUZZ_CHECK(IsConversionOfOneCharacter(one, unit.bytes));
        expected += one;
        everyCharacterRoundTrips = everyCharacterRoundTrips && AnsiToUtf8(one) == unit.bytes;
    }
    FUZZ_CHECK(ansi == expected);
    if (IsValidUtf8(utf8) && everyCharacterRoundTrips) {
        FUZZ_CHECK(AnsiToUtf8(ansi) == utf8);
        FUZZ_CHECK(Utf16ToAnsi(AnsiToUtf16(ansi)) == ansi);
    }
    if (AnsiCodePage() == CodePage::Utf8) FUZZ_CHECK(IsValidUtf8(utf8) == (ansi == utf8));
}

void CheckToUtf8(std::string_view ansi) {
    const std::string utf8 = AnsiToUtf8(ansi);
    FUZZ_CHECK(IsValidUtf8(utf8));
    if (AnsiCodePage() == CodePage::Cp932) {
        std::string expected;
        for (std::string_view unit : Cp932Units(ansi)) {
            const std::string one = AnsiToUtf8(unit);
            FUZZ_CHECK(Utf8Units(one).size() == 1);  // one character or one "?"
            expected += one;
        }
        FUZZ_CHECK(utf8 == expected);
    }
    // To UTF-16 is to UTF-8 and on, with the same replacements.
    FUZZ_CHECK(Utf16Bytes(AnsiToUtf16(ansi)) == ConvertText(utf8, "UTF-8", "UTF-16LE"));
}

void CheckFromUtf16(std::u16string_view utf16) {
    const std::string ansi = Utf16ToAnsi(utf16);
    FUZZ_CHECK(IsWellFormedAnsi(ansi));
    std::string expected;
    for (size_t i = 0; i < utf16.size();) {
        const bool pair =
            IsHighSurrogate(utf16[i]) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1]);
        const size_t n = pair ? 2 : 1;
        const std::u16string_view unit = utf16.substr(i, n);
        const std::string one = Utf16ToAnsi(unit);
        FUZZ_CHECK(
            IsConversionOfOneCharacter(one, ConvertText(Utf16Bytes(unit), "UTF-16LE", "UTF-8")));
        expected += one;
        i += n;
    }
    FUZZ_CHECK(ansi == expected);
    // The same as through UTF-8: one "?" for a lone surrogate or a character the page lacks.
    FUZZ_CHECK(ansi == Utf8ToAnsi(ConvertText(Utf16Bytes(utf16), "UTF-16LE", "UTF-8")));
}

}  // namespace
}  // namespace fendrake

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fendrake;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (CodePage page : fuzz::kCodePages) {
        fuzz::CodePageScope scope(page);
        CheckFromUtf8(input);
        CheckToUtf8(input);
        CheckFromUtf16(AsUtf16(input));
    }
    return 0;
}
