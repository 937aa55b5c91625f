/*
 * Builds and parses connection strings made of semicolon-separated key=value attributes.
 * BuildConnectionString always writes the fixed provider and passes each typed value through
 * QuoteValue. ParseConnectionString walks the string one attribute at a time and accepts quoted or
 * bare values. It keeps only the four known keys, matched case-insensitively, and rejects any
 * provider other than the fixed one. A malformed string raises EDatabaseError with a fixed message
 * that holds no part of the string.
 */
#include "connection_string.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "exception.h"

namespace fendrake {
namespace {

constexpr const char* kProvider = "OraOLEDB.Oracle";

// Quoting is needed for separator, quote and brace characters, and for a leading or trailing byte
// at or below ' ', which the parser's trimming would drop; an empty value stays bare.
bool NeedsQuotes(const std::string& value) {
    if (value.empty()) return false;
    if (value.find_first_of(";=\"'{}") != std::string::npos) return true;
    return static_cast<unsigned char>(value.front()) <= ' ' ||
           static_cast<unsigned char>(value.back()) <= ' ';
}

// Example: a;b becomes "a;b", and say "hi" becomes "say ""hi""", which the parser's doubled-quote
// rule reads back as written.
std::string QuoteValue(const std::string& value) {
    if (!NeedsQuotes(value)) return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string TrimSpaces(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

[[noreturn]] void Malformed() { throw EDatabaseError(Ansi("接続文字列の形式が正しくありません")); }

}  // namespace

std::string BuildConnectionString(const std::string& password, const std::string& userId,
                                  const std::string& dataSource) {
    return std::string("Provider=") + kProvider + ";Password=" + QuoteValue(password) +
           ";Persist Security Info=True;User ID=" + QuoteValue(userId) +
           ";Data Source=" + QuoteValue(dataSource);
}

TLogonParams ParseConnectionString(const std::string& connectionString) {
    TLogonParams params;
    std::string provider;
    size_t pos = 0;
    const std::string& s = connectionString;
    while (pos < s.size()) {
        size_t eq = s.find('=', pos);
        if (eq == std::string::npos) {
            // Text after the last ';' that has no '=' is accepted only when blank, so "a=1;  "
            // parses but "a=1;b" fails.
            if (TrimSpaces(std::string_view(s).substr(pos)).empty()) break;
            Malformed();
        }
        // Keys are trimmed and lower-cased, so " User ID " matches "user id".
        const std::string key = Lower(TrimSpaces(std::string_view(s).substr(pos, eq - pos)));
        pos = eq + 1;
        while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
        std::string value;
        if (pos < s.size() && (s[pos] == '"' || s[pos] == '\'')) {
            const char quote = s[pos++];
            for (;;) {
                if (pos >= s.size()) Malformed();
                if (s[pos] == quote) {
                    // A doubled quote inside a quoted value stands for one quote character,
                    // mirroring QuoteValue's escaping.
                    if (pos + 1 < s.size() && s[pos + 1] == quote) {
                        value += quote;
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                value += s[pos++];
            }
            while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
            // After the closing quote only blanks may come before the ';', so "x"y fails.
            if (pos < s.size() && s[pos] != ';') Malformed();
        } else {
            // A bare value runs to the next ';' and is trimmed, so it can hold neither ';' nor
            // outer blanks.
            size_t end = s.find(';', pos);
            if (end == std::string::npos) end = s.size();
            value = TrimSpaces(std::string_view(s).substr(pos, end - pos));
            pos = end;
        }
        if (pos < s.size()) ++pos;  // the ';'

        // Other keys, such as Persist Security Info, are ignored; a repeated key keeps its last
        // value.
        if (key == "provider") {
            provider = value;
        } else if (key == "password") {
            params.password = value;
        } else if (key == "user id") {
            params.userId = value;
        } else if (key == "data source") {
            params.dataSource = value;
        }
    }
    // A string with no Provider leaves provider empty and fails here too; the message carries the
    // provider text but never the password.
    if (Lower(provider) != Lower(kProvider)) {
        throw EDatabaseError(Ansi("プロバイダ ") + provider + Ansi(" は使用できません"));
    }
    return params;
}

}  // namespace fendrake
