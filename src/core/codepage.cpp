/*
 * Converts text between the program-wide ANSI code page (CP932 or UTF-8) and UTF-8 or UTF-16LE.
 * Every conversion goes through ConvertTextInto, which copies ASCII between encodings that keep
 * it, only cleans UTF-8 when both sides are UTF-8, and hands everything else to ConvertWithSystem
 * with a "?" encoded for the target. The code page is one global, set through SetAnsiCodePage and
 * read on each call. A change therefore affects every later conversion, lead-byte test and
 * MayStandForOtherText check.
 */
#include "codepage.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "code_units.h"
#include "text_conversion.h"

namespace fendrake {
namespace {

using code_units::IsCp932Lead;

// Shared by all threads and read afresh by every call below.
CodePage gAnsiCodePage = CodePage::Cp932;

// UTF-8 with each malformed sequence as one "?". Not through the system: glibc's decoder
// passes five- and six-byte forms and code points past U+10FFFF as they are.
void SanitizeUtf8(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = code_units::Utf8CharacterLength(text.substr(i));
        if (length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += '?';
            i += code_units::BadCharacterLength(code_units::Encoding::Utf8, text.substr(i));
        }
    }
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Both code pages and UTF-8 hold ASCII as it is.
bool KeepsAscii(std::string_view name) { return name == "UTF-8" || name == "CP932"; }

std::string Replacement(const char* to) {
    std::string_view name(to);
    // The replacement must be encoded in the target: in UTF-16LE "?" is the two bytes 3F 00.
    if (name.starts_with("UTF-16LE")) return std::string("?\0", 2);
    return "?";
}

}  // namespace

CodePage AnsiCodePage() { return gAnsiCodePage; }

void SetAnsiCodePage(CodePage page) { gAnsiCodePage = page; }

const char* CodePageName(CodePage page) { return page == CodePage::Cp932 ? "CP932" : "UTF-8"; }

bool IsLeadByte(unsigned char byte) {
    return gAnsiCodePage == CodePage::Cp932 && IsCp932Lead(byte);
}

bool MayStandForOtherText(std::string_view ansi) {
    // Any "?" counts, even one in the source text, since nothing tells it apart from a
    // replacement.
    if (ansi.find('?') != std::string_view::npos) return true;
    if (gAnsiCodePage != CodePage::Cp932) return false;
    // What CP932 (as glibc maps it, on every system) makes of two Unicode characters each.
    constexpr unsigned kShared[] = {0x5C,   0x7E,   0x815C, 0x8160, 0x8161,
                                    0x817C, 0x8191, 0x8192, 0x81CA};
    // Walks characters rather than bytes, so a trail byte such as 0x5C inside a double-byte
    // character is not taken for the single-byte 0x5C.
    for (size_t i = 0; i < ansi.size(); ++i) {
        unsigned code = static_cast<unsigned char>(ansi[i]);
        // A lead byte at the very end stands alone as a one-byte code.
        if (IsCp932Lead(static_cast<unsigned char>(code)) && i + 1 < ansi.size())
            code = (code << 8) | static_cast<unsigned char>(ansi[++i]);
        if (std::find(std::begin(kShared), std::end(kShared), code) != std::end(kShared))
            return true;
    }
    return false;
}

void ConvertTextInto(std::string_view text, const char* from, const char* to, std::string& out) {
    // Most dictionary text is ASCII: it needs no converter.
    if (text.empty() || (KeepsAscii(from) && KeepsAscii(to) && IsAscii(text))) {
        out.assign(text);
    } else if (std::string_view(from) == to) {
        if (std::string_view(from) == "UTF-8") {
            SanitizeUtf8(text, out);
        } else {
            out.assign(text);
        }
    } else {
        ConvertWithSystem(text, from, to, Replacement(to), out);
    }
}

std::string ConvertText(std::string_view text, const char* from, const char* to) {
    std::string out;
    ConvertTextInto(text, from, to, out);
    return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
    return ConvertText(utf8, "UTF-8", CodePageName(gAnsiCodePage));
}

void Utf8ToAnsiInto(std::string_view utf8, std::string& out) {
    ConvertTextInto(utf8, "UTF-8", CodePageName(gAnsiCodePage), out);
}

std::string AnsiToUtf8(std::string_view ansi) {
    return ConvertText(ansi, CodePageName(gAnsiCodePage), "UTF-8");
}

std::string Utf16ToAnsi(std::u16string_view utf16) {
    std::string out;
    Utf16ToAnsiInto(utf16, out);
    return out;
}

void Utf16ToAnsiInto(std::u16string_view utf16, std::string& out) {
    // ASCII-only UTF-16 is narrowed unit by unit, since both ANSI code pages hold ASCII as it is
    // and no converter has to be opened.
    if (std::all_of(utf16.begin(), utf16.end(), [](char16_t c) { return c < 0x80; })) {
        out.resize(utf16.size());
        std::transform(utf16.begin(), utf16.end(), out.begin(),
                       [](char16_t c) { return static_cast<char>(c); });
        return;
    }
    // The units are handed over as bytes, two per unit, under the name UTF-16LE.
    std::string_view bytes(reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2);
    ConvertTextInto(bytes, "UTF-16LE", CodePageName(gAnsiCodePage), out);
}

std::u16string AnsiToUtf16(std::string_view ansi) {
    std::string bytes = ConvertText(ansi, CodePageName(gAnsiCodePage), "UTF-16LE");
    // Bytes are joined in pairs, low byte first: 3F 00 gives u'?'. An odd last byte is dropped by
    // the division.
    std::u16string out(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    return out;
}

}  // namespace fendrake
