#pragma once

#include <cstddef>
#include <string_view>

// How the code pages in use split text into characters: what the conversion needs on
// every system to skip a bad character whole.
namespace fendrake::code_units {

// The encodings whose characters span several bytes.
enum class Encoding { Utf8, Utf16, Cp932, Other };

Encoding EncodingOf(std::string_view name);

inline unsigned char Byte(std::string_view text, size_t i) {
    return static_cast<unsigned char>(text[i]);
}

inline bool IsCp932Lead(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

inline bool IsCp932Trail(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// Length of the well-formed UTF-8 character at the start of the text (no overlong form,
// no surrogate, nothing past U+10FFFF), or 0 when it is malformed or cut short.
size_t Utf8CharacterLength(std::string_view text);

// Bytes of an input character that cannot be converted, so that it gives one replacement:
// a UTF-8 character, or a malformed byte with the continuation bytes after it; a UTF-16
// surrogate pair; a CP932 lead byte with its second byte (an unassigned code must leave no
// stray "\" or "@" behind).
size_t BadCharacterLength(Encoding encoding, std::string_view in);

}  // namespace fendrake::code_units
