#include "text_conversion.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "code_units.h"

// The conversion through the Windows API, made to give what glibc's iconv gives on Linux,
// so that a script is the same byte for byte on both systems. Text is decoded into runs of
// well-formed UTF-16 and bad characters, and each run is encoded into the target in bulk;
// only a run the API refuses is split to find the characters it cannot convert.
namespace fendrake {
namespace {

using code_units::Byte;
using code_units::Encoding;

constexpr UINT kCp932 = 932;
// The most bytes or characters handed to the API at once, well within its int sizes.
constexpr size_t kMaxRun = size_t{1} << 20;
// The most handed to it at once where it may refuse a character: a refused piece is split
// in halves, and the halves of a small piece cost little.
constexpr size_t kRefusablePiece = 512;

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Length of the character at the start of well-formed UTF-16.
size_t CharacterLength(std::wstring_view text) {
    return text.size() >= 2 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]) ? 2 : 1;
}

// The Unicode tag characters U+E0000 to U+E007F, which glibc drops where the target lacks them.
bool IsTag(std::wstring_view character) {
    return character.size() == 2 && character[0] == 0xDB40 && character[1] <= 0xDC7F;
}

// Where glibc's CP932 encodes otherwise than the Windows code page 932: glibc takes a few
// more Unicode characters to CP932, one way only (the API has them only as best fit), and
// has no U+0080 and U+F8F0 to U+F8F3, which the API gives the single bytes 0x80, 0xA0 and
// 0xFD to 0xFF (bytes that glibc does not decode either).
constexpr int kNoCode = -1;
struct TGlibcCode {
    wchar_t unicode;
    int code;
};
constexpr TGlibcCode kGlibcCodes[] = {
    {0x0080, kNoCode}, {0x00A2, 0x8191},  {0x00A3, 0x8192},  {0x00A5, 0x005C},  {0x00AC, 0x81CA},
    {0x2014, 0x815C},  {0x2016, 0x8161},  {0x203E, 0x007E},  {0x2212, 0x817C},  {0x301C, 0x8160},
    {0xF8F0, kNoCode}, {0xF8F1, kNoCode}, {0xF8F2, kNoCode}, {0xF8F3, kNoCode},
};

const TGlibcCode* GlibcCode(wchar_t c) {
    if (c < 0x80) return nullptr;  // the common case, ASCII, at one comparison
    for (const TGlibcCode& entry : kGlibcCodes) {
        if (entry.unicode == c) return &entry;
    }
    return nullptr;
}

// Well-formed multibyte text into UTF-16, or false when the API finds a character the code
// page lacks.
bool TryToWide(UINT codePage, std::string_view in, std::wstring& wide) {
    wide.resize(in.size());  // never more UTF-16 units than bytes
    const int length =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, in.data(), static_cast<int>(in.size()),
                            wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<size_t>(std::max(length, 0)));
    return length > 0;
}

// Takes well-formed UTF-16 runs and bad characters in order into the target's encoding.
class TEncoder {
  public:
    TEncoder(Encoding target, std::string_view replacement, std::string& out)
        : target_(target), replacement_(replacement), out_(out) {}

    void Text(std::wstring_view text) {
        if (text.empty()) return;
        switch (target_) {
            case Encoding::Utf16:
                for (wchar_t c : text) {
                    out_ += static_cast<char>(c & 0xFF);
                    out_ += static_cast<char>((c >> 8) & 0xFF);
                }
                break;
            case Encoding::Utf8:
                if (!Append(CP_UTF8, 3, text, nullptr)) {
                    throw std::runtime_error("the system refused well-formed UTF-16");
                }
                break;
            case Encoding::Cp932:
                ToCp932(text);
                break;
            case Encoding::Other:
                break;
        }
    }

    void Bad() { out_.append(replacement_); }

  private:
    // Appends the text through the API; false when it had to put in a default character.
    bool Append(UINT codePage, size_t maxBytesPerUnit, std::wstring_view text, BOOL* usedDefault) {
        const size_t start = out_.size();
        out_.resize(start + text.size() * maxBytesPerUnit);
        const int length = WideCharToMultiByte(
            codePage, usedDefault != nullptr ? WC_NO_BEST_FIT_CHARS : 0, text.data(),
            static_cast<int>(text.size()), out_.data() + start,
            static_cast<int>(text.size() * maxBytesPerUnit), nullptr, usedDefault);
        out_.resize(start + static_cast<size_t>(std::max(length, 0)));
        return length > 0 && (usedDefault == nullptr || !*usedDefault);
    }

    // The runs between the characters glibc encodes otherwise, and those outside the BMP
    // (none of which CP932 holds), go through the API in pieces.
    void ToCp932(std::wstring_view text) {
        size_t start = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const TGlibcCode* glibc = GlibcCode(text[i]);
            if (glibc == nullptr && !IsHighSurrogate(text[i])) {
                if (i + 1 - start >= kRefusablePiece) {
                    ToCp932InHalves(text.substr(start, i + 1 - start));
                    start = i + 1;
                }
                continue;
            }
            ToCp932InHalves(text.substr(start, i - start));
            if (glibc == nullptr) {
                const std::wstring_view character = text.substr(i, CharacterLength(text.substr(i)));
                if (!IsTag(character)) Bad();
                i += character.size() - 1;
            } else if (glibc->code == kNoCode) {
                Bad();
            } else {
                if (glibc->code > 0xFF) out_ += static_cast<char>(glibc->code >> 8);
                out_ += static_cast<char>(glibc->code & 0xFF);
            }
            start = i + 1;
        }
        ToCp932InHalves(text.substr(start));
    }

    // Characters of the BMP; a piece the API cannot take whole is halved until each
    // character it lacks is alone.
    void ToCp932InHalves(std::wstring_view text) {
        if (text.empty()) return;
        const size_t start = out_.size();
        BOOL usedDefault = FALSE;
        if (Append(kCp932, 2, text, &usedDefault)) return;
        out_.resize(start);
        if (text.size() == 1) {
            Bad();
            return;
        }
        ToCp932InHalves(text.substr(0, text.size() / 2));
        ToCp932InHalves(text.substr(text.size() / 2));
    }

    Encoding target_;
    std::string_view replacement_;
    std::string& out_;
};

// Well-formed UTF-8 runs go to the API whole; a malformed sequence is one bad character.
void FromUtf8(std::string_view in, TEncoder& encoder) {
    std::wstring wide;
    size_t start = 0;
    auto flush = [&](size_t end) {
        if (end == start) return;
        if (!TryToWide(CP_UTF8, in.substr(start, end - start), wide)) {
            throw std::runtime_error("the system refused well-formed UTF-8");
        }
        encoder.Text(wide);
    };
    for (size_t i = 0; i < in.size();) {
        const size_t length =
            Byte(in, i) < 0x80 ? 1 : code_units::Utf8CharacterLength(in.substr(i));
        if (length > 0) {
            i += length;
            if (i - start >= kMaxRun) {
                flush(i);
                start = i;
            }
            continue;
        }
        flush(i);
        encoder.Bad();
        i += code_units::BadCharacterLength(Encoding::Utf8, in.substr(i));
        start = i;
    }
    flush(in.size());
}

// Little-endian UTF-16; a lone surrogate or an odd last byte is one bad character.
void FromUtf16(std::string_view in, TEncoder& encoder) {
    std::wstring wide;
    auto flush = [&] {
        encoder.Text(wide);
        wide.clear();
    };
    auto unit = [&](size_t i) {
        return static_cast<wchar_t>(Byte(in, i) | (Byte(in, i + 1) << 8));
    };
    for (size_t i = 0; i < in.size();) {
        if (i + 1 < in.size()) {
            const wchar_t c = unit(i);
            if (!IsHighSurrogate(c) && !IsLowSurrogate(c)) {
                wide += c;
                i += 2;
                if (wide.size() >= kMaxRun) flush();
                continue;
            }
            if (IsHighSurrogate(c) && i + 3 < in.size() && IsLowSurrogate(unit(i + 2))) {
                wide += c;
                wide += unit(i + 2);
                i += 4;
                continue;
            }
        }
        flush();
        encoder.Bad();
        i += code_units::BadCharacterLength(Encoding::Utf16, in.substr(i));
    }
    flush();
}

bool IsCp932SingleByte(unsigned char byte) { return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF); }

// A run of whole CP932 characters; a run the API refuses is halved until each code it lacks
// is alone.
void FromCp932Run(std::string_view run, TEncoder& encoder, std::wstring& wide) {
    if (run.empty()) return;
    if (TryToWide(kCp932, run, wide)) {
        encoder.Text(wide);
        return;
    }
    auto length = [&](size_t i) -> size_t { return code_units::IsCp932Lead(Byte(run, i)) ? 2 : 1; };
    if (length(0) >= run.size()) {
        encoder.Bad();
        return;
    }
    size_t half = length(0);
    while (half < run.size() / 2) half += length(half);
    FromCp932Run(run.substr(0, half), encoder, wide);
    FromCp932Run(run.substr(half), encoder, wide);
}

// glibc's CP932 has no single-byte 0x80, 0xA0 or 0xFD to 0xFF, which the API takes; those,
// a lead byte without its second byte and an unassigned code are each one bad character.
void FromCp932(std::string_view in, TEncoder& encoder) {
    std::wstring wide;
    size_t start = 0;
    for (size_t i = 0; i < in.size();) {
        const unsigned char byte = Byte(in, i);
        size_t length = 0;
        if (IsCp932SingleByte(byte)) {
            length = 1;
        } else if (code_units::IsCp932Lead(byte) && i + 1 < in.size() &&
                   code_units::IsCp932Trail(Byte(in, i + 1))) {
            length = 2;
        }
        if (length > 0) {
            i += length;
            if (i - start >= kRefusablePiece) {
                FromCp932Run(in.substr(start, i - start), encoder, wide);
                start = i;
            }
            continue;
        }
        FromCp932Run(in.substr(start, i - start), encoder, wide);
        encoder.Bad();
        i += 1;
        start = i;
    }
    FromCp932Run(in.substr(start), encoder, wide);
}

}  // namespace

void ConvertWithSystem(std::string_view in, const char* from, const char* to,
                       std::string_view replacement, std::string& out) {
    const Encoding source = code_units::EncodingOf(from);
    const Encoding target = code_units::EncodingOf(to);
    if (source == Encoding::Other || target == Encoding::Other) {
        throw std::runtime_error(std::string("no conversion from ") + from + " to " + to);
    }
    out.clear();
    out.reserve(in.size() + in.size() / 2 + 4);
    TEncoder encoder(target, replacement, out);
    switch (source) {
        case Encoding::Utf8:
            FromUtf8(in, encoder);
            break;
        case Encoding::Utf16:
            FromUtf16(in, encoder);
            break;
        case Encoding::Cp932:
            FromCp932(in, encoder);
            break;
        case Encoding::Other:
            break;
    }
}

}  // namespace fendrake
