#include "object_names.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "codepage.h"
#include "script_format.h"

namespace fendrake {
namespace {

// Oracle's SQL reserved words as the SQL Language Reference lists them: none can be a name
// without quotes. Some are reserved only in some statements (V$RESERVED_WORDS tells which);
// quoting those everywhere changes no name. Kept here: a snapshot has no such view.
// clang-format off
constexpr std::string_view kReservedWords[] = {
    "ACCESS", "ADD", "ALL", "ALTER", "AND", "ANY", "AS", "ASC", "AUDIT",
    "BETWEEN", "BY",
    "CHAR", "CHECK", "CLUSTER", "COLUMN", "COLUMN_VALUE", "COMMENT", "COMPRESS", "CONNECT",
    "CREATE", "CURRENT",
    "DATE", "DECIMAL", "DEFAULT", "DELETE", "DESC", "DISTINCT", "DROP",
    "ELSE", "EXCLUSIVE", "EXISTS",
    "FILE", "FLOAT", "FOR", "FROM",
    "GRANT", "GROUP",
    "HAVING",
    "IDENTIFIED", "IMMEDIATE", "IN", "INCREMENT", "INDEX", "INITIAL", "INSERT", "INTEGER",
    "INTERSECT", "INTO", "IS",
    "LEVEL", "LIKE", "LOCK", "LONG",
    "MAXEXTENTS", "MINUS", "MLSLABEL", "MODE", "MODIFY",
    "NESTED_TABLE_ID", "NOAUDIT", "NOCOMPRESS", "NOT", "NOWAIT", "NULL", "NUMBER",
    "OF", "OFFLINE", "ON", "ONLINE", "OPTION", "OR", "ORDER",
    "PCTFREE", "PRIOR", "PRIVILEGES", "PUBLIC",
    "RAW", "RENAME", "RESOURCE", "REVOKE", "ROW", "ROWID", "ROWNUM", "ROWS",
    "SELECT", "SESSION", "SET", "SHARE", "SIZE", "SMALLINT", "START", "SUCCESSFUL", "SYNONYM",
    "SYSDATE",
    "TABLE", "THEN", "TO", "TRIGGER",
    "UID", "UNION", "UNIQUE", "UPDATE", "USER",
    "VALIDATE", "VALUES", "VARCHAR", "VARCHAR2", "VIEW",
    "WHENEVER", "WHERE", "WITH",
};
// clang-format on
static_assert(std::ranges::is_sorted(kReservedWords), "looked up by binary search");

bool IsReservedWord(std::string_view name) {
    return std::ranges::binary_search(kReservedWords, name);
}

bool IsUpperAsciiLetter(char32_t c) { return c >= 'A' && c <= 'Z'; }

bool IsAsciiNameCharacter(char32_t c) {
    return IsUpperAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#';
}

// A multibyte letter that has no lower case of its own, or is upper case: Oracle keeps
// it as it is in a name without quotes. What the code pages hold beyond these (symbols,
// punctuation, the ideographic space, full-width digits and signs, lower-case Latin,
// Greek and Cyrillic) is left to the quotes.
bool IsMultibyteLetter(char32_t c) {
    return (c >= 0x3041 && c <= 0x3096)     // hiragana
           || c == 0x309D || c == 0x309E    // hiragana iteration marks
           || (c >= 0x30A1 && c <= 0x30FA)  // katakana
           || (c >= 0x30FC && c <= 0x30FE)  // prolonged sound mark, katakana iteration marks
           || (c >= 0x3005 && c <= 0x3007)  // 々 〆 〇
           || (c >= 0x3400 && c <= 0x4DBF)  // CJK ideographs, extension A
           || (c >= 0x4E00 && c <= 0x9FFF)  // CJK ideographs
           || (c >= 0xF900 && c <= 0xFAFF)  // CJK compatibility ideographs
           || (c >= 0xFF21 && c <= 0xFF3A)  // full-width A to Z
           || (c >= 0xFF66 && c <= 0xFF9F)  // half-width katakana
           || (c >= 0x0391 && c <= 0x03A9)  // Greek capitals
           || c == 0x0401 || (c >= 0x0410 && c <= 0x042F);  // Cyrillic capitals
}

bool IsAscii(std::string_view name) {
    return std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A name without quotes starts with a letter and holds only letters, digits, "_", "$"
// and "#"; the characters are ASCII bytes or UTF-16 code units (a character beyond the
// basic plane gives two surrogates, no letters, so its name is quoted).
template <class TCharacters>
bool IsNameWithoutQuotes(const TCharacters& characters) {
    auto character = [](auto unit) {
        return static_cast<char32_t>(static_cast<std::make_unsigned_t<decltype(unit)>>(unit));
    };
    const char32_t first = character(characters.front());
    if (!IsUpperAsciiLetter(first) && !IsMultibyteLetter(first)) return false;
    return std::ranges::all_of(characters, [&](auto unit) {
        const char32_t c = character(unit);
        return IsAsciiNameCharacter(c) || IsMultibyteLetter(c);
    });
}

bool NeedsQuotes(std::string_view name) {
    if (name.empty()) return false;
    // Most names are ASCII: they are judged byte by byte, without a conversion.
    const bool bare =
        IsAscii(name) ? IsNameWithoutQuotes(name) : IsNameWithoutQuotes(AnsiToUtf16(name));
    return !bare || IsReservedWord(name);
}

std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    quoted.append(name);
    return quoted + "\"";
}

void RequireNoDoubleQuote(std::string_view name) {
    if (name.find('"') != std::string_view::npos) {
        throw EObjectNameError(Ansi("名前「") + std::string(name) +
                               Ansi("」は二重引用符を含むため、スクリプトに書き出せません。"));
    }
}

}  // namespace

std::string ObjectName(std::string_view name) {
    RequireNoDoubleQuote(name);
    return NeedsQuotes(name) ? Quoted(name) : std::string(name);
}

std::string OneLineObjectName(std::string_view name) { return ObjectName(RemoveLineBreaks(name)); }

std::string ObjectNameQuotingMultibyte(std::string_view name) {
    RequireNoDoubleQuote(name);
    return NeedsQuotes(name) || !IsAscii(name) ? Quoted(name) : std::string(name);
}

std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace fendrake
