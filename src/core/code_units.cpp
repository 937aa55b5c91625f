/*
 * Tells how many bytes one character takes in the multi-byte encodings the conversions use, so
 * that a valid UTF-8 character can be recognized and a bad one skipped whole. EncodingOf maps an
 * iconv name to the enum that BadCharacterLength switches on, and for UTF-8 BadCharacterLength
 * tries Utf8CharacterLength first.
 */
#include "code_units.h"

namespace fendrake::code_units {

// Names match exactly, so "utf-8" or "UTF-16" gives Other, and bad characters in those are skipped
// one byte at a time.
Encoding EncodingOf(std::string_view name) {
    if (name == "UTF-8") return Encoding::Utf8;
    if (name == "UTF-16LE") return Encoding::Utf16;
    if (name == "CP932") return Encoding::Cp932;
    return Encoding::Other;
}

size_t Utf8CharacterLength(std::string_view text) {
    const unsigned char first = Byte(text, 0);
    if (first < 0x80) return 1;
    size_t length = 0;
    // E0 narrows it to A0..BF against overlong forms, ED to 80..9F against surrogates, F0 to
    // 90..BF against overlong forms and F4 to 80..8F to stop at U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 could only open overlong two-byte forms, so two-byte leads begin at C2.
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
        // A stray continuation byte (80..BF), C0, C1 or F5..FF opens no character.
        return 0;
    }
    // Example: E2 82 AC has length 3, its second byte 82 lies in 80..BF and its third is 10xxxxxx,
    // so 3 is returned; E2 82 alone is cut short and gives 0.
    if (text.size() < length || Byte(text, 1) < low || Byte(text, 1) > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if ((Byte(text, i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

size_t BadCharacterLength(Encoding encoding, std::string_view in) {
    switch (encoding) {
        case Encoding::Utf8: {
            if (const size_t length = Utf8CharacterLength(in)) return length;
            // The malformed byte takes the continuation bytes after it along, so E2 82 followed by
            // "A" is skipped as two bytes and gives one replacement.
            size_t n = 1;
            while (n < in.size() && (Byte(in, n) & 0xC0) == 0x80) ++n;
            return n;
        }
        case Encoding::Utf16: {
            // An odd last byte is skipped alone.
            if (in.size() < 2) return in.size();
            // Little-endian, so the second byte of each unit is its high byte; D8..DB there marks
            // a high surrogate.
            const bool highSurrogate = Byte(in, 1) >= 0xD8 && Byte(in, 1) <= 0xDB;
            const bool lowSurrogateNext =
                in.size() >= 4 && Byte(in, 3) >= 0xDC && Byte(in, 3) <= 0xDF;
            return highSurrogate && lowSurrogateNext ? 4 : 2;
        }
        case Encoding::Cp932:
            // A lead byte without a valid trail is skipped alone, so the next byte is read again
            // as a character of its own.
            return in.size() >= 2 && IsCp932Lead(Byte(in, 0)) && IsCp932Trail(Byte(in, 1)) ? 2 : 1;
        case Encoding::Other:
            break;
    }
    return 1;
}

}  // namespace fendrake::code_units
