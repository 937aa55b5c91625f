#include "codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <stdexcept>

namespace fendrake {
namespace {

CodePage gAnsiCodePage = CodePage::Cp932;

// UTF-16LE code units, by their second (high) byte.
bool IsHighSurrogate(const char* unit) {
    return (static_cast<unsigned char>(unit[1]) & 0xFC) == 0xD8;
}
bool IsLowSurrogate(const char* unit) {
    return (static_cast<unsigned char>(unit[1]) & 0xFC) == 0xDC;
}

class Iconv {
  public:
    Iconv(const char* from, const char* to)
        : cd_(iconv_open(to, from)), utf8Source_(std::string_view(from) == "UTF-8") {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("no conversion from ") + from + " to " + to);
        }
    }
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts the whole input; unconvertible or malformed input units become the
    // replacement, encoded in the target.
    void Convert(std::string_view in, std::string_view replacement, size_t unitSize,
                 std::string& out) {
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
            // EILSEQ or EINVAL: skip one input unit (for a multibyte source, skip to
            // the next plausible start) and put the replacement in its place.
            out.append(replacement);
            size_t skip = std::min(unitSize, inLeft);
            if (unitSize == 1 && utf8Source_) {
                // Skip the continuation bytes too, so one character gives one replacement.
                while (skip < inLeft && (static_cast<unsigned char>(inPtr[skip]) & 0xC0) == 0x80)
                    ++skip;
            }
            if (unitSize == 2 && inLeft >= 4 && IsHighSurrogate(inPtr) &&
                IsLowSurrogate(inPtr + 2)) {
                skip = 4;  // a pair is one character: one replacement
            }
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
    bool utf8Source_;
};

size_t UnitSize(const char* from) {
    std::string_view name(from);
    return name.starts_with("UTF-16") ? 2 : 1;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Replacement(const char* to) {
    std::string_view name(to);
    if (name.starts_with("UTF-16LE")) return std::string("?\0", 2);
    return "?";
}

// Opening a converter costs more than most conversions, and every text read from the
// database is converted: each thread keeps its converters for reuse.
Iconv& Converter(const char* from, const char* to) {
    thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<Iconv>> converters;
    std::unique_ptr<Iconv>& converter = converters[{from, to}];
    if (converter == nullptr) converter = std::make_unique<Iconv>(from, to);
    return *converter;
}

}  // namespace

CodePage AnsiCodePage() { return gAnsiCodePage; }

void SetAnsiCodePage(CodePage page) { gAnsiCodePage = page; }

const char* CodePageName(CodePage page) { return page == CodePage::Cp932 ? "CP932" : "UTF-8"; }

bool IsLeadByte(unsigned char byte) {
    if (gAnsiCodePage != CodePage::Cp932) return false;
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

void ConvertTextInto(std::string_view text, const char* from, const char* to, std::string& out) {
    const bool same = std::string_view(from) == to && std::string_view(from) != "UTF-8";
    // Both code pages and UTF-8 hold ASCII as it is, and most dictionary text is
    // ASCII: it needs no converter.
    const auto keepsAscii = [](std::string_view name) {
        return name == "UTF-8" || name == "CP932";
    };
    const bool asciiKept = keepsAscii(from) && keepsAscii(to);
    if (text.empty() || same || (asciiKept && IsAscii(text))) {
        out.assign(text);
        return;
    }
    Converter(from, to).Convert(text, Replacement(to), UnitSize(from), out);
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
