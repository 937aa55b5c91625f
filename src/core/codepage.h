#pragma once

#include <string>
#include <string_view>

namespace fendrake {

// The program's ANSI code page: every byte string in the core is held in it.
// CP932 (Shift_JIS as Windows extends it) is the default; UTF-8 is the one alternative.
enum class CodePage { Cp932, Utf8 };

CodePage AnsiCodePage();
void SetAnsiCodePage(CodePage page);
const char* CodePageName(CodePage page);  // the iconv name

// True when the byte opens a double-byte character in the code page in force.
bool IsLeadByte(unsigned char byte);

// Conversions between the ANSI code page in force and Unicode. A character that
// the target cannot hold becomes one "?", and so does each malformed input sequence; only
// the invisible Unicode tag characters (U+E0000 to U+E007F) vanish, as glibc drops them.
std::string Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf16ToAnsi(std::u16string_view utf16);
std::u16string AnsiToUtf16(std::string_view ansi);
// Utf8ToAnsi into a string the caller keeps, so that its buffer is reused.
void Utf8ToAnsiInto(std::string_view utf8, std::string& out);
void Utf16ToAnsiInto(std::u16string_view utf16, std::string& out);

// True when the ANSI text may be what the conversion made of other Unicode text as
// well: it holds a "?" put in for a character, or in CP932 a character that more than
// one Unicode character becomes (U+00A5 and "\\", U+301C and U+FF5E, ...).
bool MayStandForOtherText(std::string_view ansi);

// Converts between two explicitly named code pages (iconv names).
std::string ConvertText(std::string_view text, const char* from, const char* to);
void ConvertTextInto(std::string_view text, const char* from, const char* to, std::string& out);

}  // namespace fendrake
