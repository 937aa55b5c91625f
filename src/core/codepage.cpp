#include "codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace fendrake {
namespace {

CodePage gAnsiCodePage = CodePage::Cp932;

// The source encodings whose characters span several bytes, for skipping a bad one whole.
enum class Source { Utf8, Utf16, Cp932, Other };

Source SourceOf(std::string_view name) {
    if (name == "UTF-8") return Source::Utf8;
    if (name == "UTF-16LE") return Source::Utf16;
    if (name == "CP932") return Source::Cp932;
    return Source::Other;
}

unsigned char Byte(std::string_view text, size_t i) { return static_cast<unsigned char>(text[i]); }

bool IsCp932Lead(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsCp932Trail(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// Length of the well-formed UTF-8 character at the start of the text (no overlong form,
// no surrogate, nothing past U+10FFFF), or 0 when it is malformed or cut short.
size_t Utf8CharacterLength(std::string_view text) {
    const unsigned char first = Byte(text, 0);
    if (first < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || Byte(text, 1) < low || Byte(text, 1) > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if ((Byte(text, i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// Bytes of the input character that iconv refused, so that it gives one replacement: a
// UTF-8 character, or a malformed byte with the continuation bytes after it; a UTF-16
// surrogate pair; a CP932 lead byte with its second byte (an unassigned code must leave no
// stray "\" or "@" behind).
size_t BadCharacterLength(Source source, std::string_view in) {
    switch (source) {
        case Source::Utf8: {
            if (const size_t length = Utf8CharacterLength(in)) return length;
            size_t n = 1;
            while (n < in.size() && (Byte(in, n) & 0xC0) == 0x80) ++n;
            return n;
        }
        case Source::Utf16: {
            if (in.size() < 2) return in.size();
            const bool highSurrogate = Byte(in, 1) >= 0xD8 && Byte(in, 1) <= 0xDB;
            const bool lowSurrogateNext =
                in.size() >= 4 && Byte(in, 3) >= 0xDC && Byte(in, 3) <= 0xDF;
            return highSurrogate && lowSurrogateNext ? 4 : 2;
        }
        case Source::Cp932:
            return in.size() >= 2 && IsCp932Lead(Byte(in, 0)) && IsCp932Trail(Byte(in, 1)) ? 2 : 1;
        case Source::Other:
            break;
    }
    return 1;
}

class TIconv {
  public:
    TIconv(const char* from, const char* to) : cd_(iconv_open(to, from)), source_(SourceOf(from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("no conversion from ") + from + " to " + to);
        }
    }
    ~TIconv() { iconv_close(cd_); }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

    // Converts the whole input; unconvertible or malformed input characters become the
    // replacement, encoded in the target.
    void Convert(std::string_view in, std::string_view replacement, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh start for a reused converter
        out.clear();
        out.reserve(in.size() + in.size() / 2 + 4);
        char* inPtr = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (rc != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: skip the character and put the replacement in its place.
            out.append(replacement);
            const size_t skip = BadCharacterLength(source_, std::string_view(inPtr, inLeft));
            inPtr += skip;
            inLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
    }

  private:
    iconv_t cd_;
    Source source_;
};

// UTF-8 with each malformed sequence as one "?". Not through iconv: glibc's decoder
// passes five- and six-byte forms and code points past U+10FFFF as they are.
void SanitizeUtf8(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8CharacterLength(text.substr(i));
        if (length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += '?';
            i += BadCharacterLength(Source::Utf8, text.substr(i));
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
    if (name.starts_with("UTF-16LE")) return std::string("?\0", 2);
    return "?";
}

// Opening a converter costs more than most conversions, and every text read from the
// database is converted: each thread keeps its converters for reuse.
TIconv& Converter(const char* from, const char* to) {
    thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<TIconv>> converters;
    std::unique_ptr<TIconv>& converter = converters[{from, to}];
    if (converter == nullptr) converter = std::make_unique<TIconv>(from, to);
    return *converter;
}

}  // namespace

CodePage AnsiCodePage() { return gAnsiCodePage; }

void SetAnsiCodePage(CodePage page) { gAnsiCodePage = page; }

const char* CodePageName(CodePage page) { return page == CodePage::Cp932 ? "CP932" : "UTF-8"; }

bool IsLeadByte(unsigned char byte) {
    return gAnsiCodePage == CodePage::Cp932 && IsCp932Lead(byte);
}

bool MayStandForOtherText(std::string_view ansi) {
    if (ansi.find('?') != std::string_view::npos) return true;
    if (gAnsiCodePage != CodePage::Cp932) return false;
    // What glibc's CP932 makes of two Unicode characters each.
    constexpr unsigned kShared[] = {0x5C,   0x7E,   0x815C, 0x8160, 0x8161,
                                    0x817C, 0x8191, 0x8192, 0x81CA};
    for (size_t i = 0; i < ansi.size(); ++i) {
        unsigned code = static_cast<unsigned char>(ansi[i]);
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
        Converter(from, to).Convert(text, Replacement(to), out);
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
    if (std::all_of(utf16.begin(), utf16.end(), [](char16_t c) { return c < 0x80; })) {
        out.resize(utf16.size());
        std::transform(utf16.begin(), utf16.end(), out.begin(),
                       [](char16_t c) { return static_cast<char>(c); });
        return;
    }
    std::string_view bytes(reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2);
    ConvertTextInto(bytes, "UTF-16LE", CodePageName(gAnsiCodePage), out);
}

std::u16string AnsiToUtf16(std::string_view ansi) {
    std::string bytes = ConvertText(ansi, CodePageName(gAnsiCodePage), "UTF-16LE");
    std::u16string out(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    return out;
}

}  // namespace fendrake
