#include "codepage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fendrake {
namespace {

TEST(CodePage, Cp932RoundTripsJapaneseText) {
    const std::string utf8 = "終了しました。ソ表";  // ソ and 表 end in 0x5C in CP932
    const std::string ansi = Utf8ToAnsi(utf8);
    EXPECT_EQ(ansi, "\x8F\x49\x97\xB9\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\x83\x5C\x95\x5C");
    EXPECT_EQ(AnsiToUtf8(ansi), utf8);
}

TEST(CodePage, UnrepresentableCharacterBecomesQuestionMark) {
    EXPECT_EQ(Utf8ToAnsi("a\xF0\x9F\x98\x80z"), "a?z");  // an emoji has no CP932 form
    EXPECT_EQ(AnsiToUtf8("a\x81"), "a?");                // a lead byte without its second byte
}

TEST(CodePage, EachBadCharacterBecomesOneQuestionMark) {
    EXPECT_EQ(Utf16ToAnsi(u"a\U0001F600z"), "a?z");  // a surrogate pair CP932 lacks
    EXPECT_EQ(AnsiToUtf8("a\x85\x5Cz"), "a?z");      // unassigned, its second byte a "\\"
    EXPECT_EQ(AnsiToUtf16("a\x85\x40z"), u"a?z");
    EXPECT_EQ(Utf8ToAnsi("\xDC\x82\xB5"), "??");  // a character CP932 lacks, a stray byte
}

TEST(CodePage, Utf8PageReplacesWhatIsNotUtf8) {
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {"a\xF4\x90\x80\x80z", "a?z"},       // past U+10FFFF
        {"\xF8\x88\x80\x80\x80", "?"},       // a five-byte form
        {"\xED\xA0\x80", "?"},               // a surrogate
        {"\xC0\xAF", "?"},                   // an overlong "/"
        {"終\xE7\xB5", "終?"},               // cut short
        {"\xE3\x80\x80x", "\xE3\x80\x80x"},  // well-formed text stays
    };
    SetAnsiCodePage(CodePage::Utf8);
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToAnsi(c.in), c.out) << c.in;
        EXPECT_EQ(AnsiToUtf8(c.in), c.out) << c.in;
    }
    SetAnsiCodePage(CodePage::Cp932);
}

TEST(CodePage, Utf16Conversions) {
    EXPECT_EQ(Utf16ToAnsi(u"\u3000x"), "\x81\x40x");
    EXPECT_EQ(AnsiToUtf16("\x81\x40x"), u"\u3000x");
}

// Converting into a string the caller keeps must replace what it held, whichever
// way the text goes: unchanged ASCII, through the converter, or replaced.
TEST(CodePage, ConvertingIntoAKeptStringReplacesItsText) {
    struct Case {
        CodePage page;
        const char* utf8;
        const char* ansi;
    };
    const Case cases[] = {
        {CodePage::Cp932, "select \\ ~ from dual", "select \\ ~ from dual"},
        {CodePage::Cp932, "表", "\x95\x5C"},
        {CodePage::Cp932, "a\xF0\x9F\x98\x80", "a?"},
        {CodePage::Cp932, "", ""},
        {CodePage::Utf8, "plain", "plain"},
        {CodePage::Utf8, "終", "終"},
        {CodePage::Utf8, "a\xFFz", "a?z"},  // malformed UTF-8 is replaced, not passed on
    };
    std::string kept(100, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        SetAnsiCodePage(c.page);
        Utf8ToAnsiInto(c.utf8, kept);
        EXPECT_EQ(kept, c.ansi);
        EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi);
    }
    SetAnsiCodePage(CodePage::Cp932);
}

TEST(CodePage, Utf16IntoAKeptStringReplacesItsText) {
    struct Case {
        std::u16string utf16;
        const char* ansi;
    };
    const Case cases[] = {
        {u"select \\ ~", "select \\ ~"},
        {u"\u8868", "\x95\x5C"},
        {u"a\U0001F600", "a?"},
        {std::u16string(u"a") + char16_t{0xD800} + u"z", "a?z"},  // a lone surrogate
        {u"", ""},
    };
    std::string kept(100, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ansi);
        Utf16ToAnsiInto(c.utf16, kept);
        EXPECT_EQ(kept, c.ansi);
    }
}

TEST(CodePage, LeadBytesFollowTheCodePageInForce) {
    EXPECT_TRUE(IsLeadByte(0x81));
    EXPECT_TRUE(IsLeadByte(0xFC));
    EXPECT_FALSE(IsLeadByte(0xA0));  // half-width katakana is single-byte
    EXPECT_FALSE(IsLeadByte(0x40));
    SetAnsiCodePage(CodePage::Utf8);
    EXPECT_FALSE(IsLeadByte(0x81));
    EXPECT_EQ(Utf8ToAnsi("終"), "終");
    SetAnsiCodePage(CodePage::Cp932);
}

// Every character of the Basic Multilingual Plane through CP932: a text that two of them
// become is one that may stand for another, and one that only one becomes is not.
TEST(CodePage, MayStandForOtherTextKnowsEveryCp932TextTwoCharactersShare) {
    SetAnsiCodePage(CodePage::Cp932);
    std::map<std::string, int> sources;
    for (char32_t c = 0x20; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) continue;
        std::u16string utf16(1, static_cast<char16_t>(c));
        const std::string ansi = Utf16ToAnsi(utf16);
        if (ansi != "?") ++sources[ansi];
    }
    size_t shared = 0;
    for (const auto& [ansi, count] : sources) {
        SCOPED_TRACE(testing::PrintToString(ansi));
        EXPECT_EQ(MayStandForOtherText("X_" + ansi + "_Y"), count > 1);
        if (count > 1) ++shared;
    }
    EXPECT_EQ(shared, 9u);
    EXPECT_TRUE(MayStandForOtherText("T_?"));
    // A trail byte that is a backslash belongs to its character.
    EXPECT_FALSE(MayStandForOtherText("\x95\x5C"));

    SetAnsiCodePage(CodePage::Utf8);
    EXPECT_TRUE(MayStandForOtherText("T_?"));
    EXPECT_FALSE(MayStandForOtherText("Y_\\ W_\xE3\x80\x9C"));
    SetAnsiCodePage(CodePage::Cp932);
}

std::string CodeText(unsigned code) {
    if (code < 0x100) return std::string(1, static_cast<char>(code));
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// CP932 as glibc's iconv has it, read from tests/data/codepage/cp932-glibc.txt (see there).
struct TCp932Table {
    std::map<unsigned, std::optional<char32_t>> decode;  // every code; none: one "?"
    std::map<char32_t, std::string> encode;              // every code point tried
};

TCp932Table ReadCp932Table() {
    std::ifstream file(FENDRAKE_TEST_DATA_DIR "/codepage/cp932-glibc.txt");
    EXPECT_TRUE(file.is_open());
    TCp932Table table;
    std::map<char32_t, std::string> exceptions;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string kind, name, token;
        words >> kind >> name;
        if (kind == "e") {
            words >> token;
            exceptions[std::stoul(name, nullptr, 16)] = token;
            continue;
        }
        if (kind != "d") continue;
        std::vector<unsigned> codes;
        if (name == "s") {
            for (unsigned b = 0; b < 0x100; ++b) codes.push_back(b);
        } else {
            const unsigned lead = std::stoul(name, nullptr, 16);
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (trail != 0x7F) codes.push_back(lead << 8 | trail);
            }
        }
        size_t next = 0;
        auto add = [&](std::optional<char32_t> point) {
            if (next < codes.size()) table.decode[codes[next]] = point;
            ++next;
        };
        while (words >> token) {
            if (token[0] == '-') {
                const size_t count = token.size() == 1 ? 1 : std::stoul(token.substr(1));
                for (size_t i = 0; i < count; ++i) add(std::nullopt);
            } else if (const size_t dots = token.find(".."); dots != std::string::npos) {
                const char32_t last = std::stoul(token.substr(dots + 2), nullptr, 16);
                for (char32_t c = std::stoul(token, nullptr, 16); c <= last; ++c) add(c);
            } else {
                add(std::stoul(token, nullptr, 16));
            }
        }
        EXPECT_EQ(next, codes.size()) << line.substr(0, 40);
    }
    // The lowest code for a code point some code decodes to, else "?", unless listed.
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c < 0xD800 || c > 0xDFFF) table.encode[c] = "?";
    }
    for (auto it = table.decode.rbegin(); it != table.decode.rend(); ++it) {
        if (it->second) table.encode[*it->second] = CodeText(it->first);
    }
    for (const auto& [point, code] : exceptions) {
        table.encode[point] = code == "drop" ? ""
                              : code == "?"  ? "?"
                                             : CodeText(std::stoul(code, nullptr, 16));
    }
    return table;
}

std::u16string Utf16Of(char32_t c) {
    if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
    c -= 0x10000;
    return {static_cast<char16_t>(0xD800 | (c >> 10)), static_cast<char16_t>(0xDC00 | (c & 0x3FF))};
}

std::string Utf8Of(char32_t c) {
    auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) return std::string(1, byte(c));
    if (c < 0x800) return {byte(0xC0 | c >> 6), byte(0x80 | (c & 0x3F))};
    if (c < 0x10000)
        return {byte(0xE0 | c >> 12), byte(0x80 | (c >> 6 & 0x3F)), byte(0x80 | (c & 0x3F))};
    return {byte(0xF0 | c >> 18), byte(0x80 | (c >> 12 & 0x3F)), byte(0x80 | (c >> 6 & 0x3F)),
            byte(0x80 | (c & 0x3F))};
}

// Every CP932 code decoded, and every code point of the BMP (and some beyond it) encoded,
// each alone and a row at a time, from and to UTF-8 and UTF-16: as glibc's iconv does, on
// every system. On Linux this also notices a glibc that has come to convert otherwise.
TEST(CodePage, Cp932ConvertsEveryCharacterAsGlibcDoes) {
    SetAnsiCodePage(CodePage::Cp932);
    const TCp932Table table = ReadCp932Table();
    ASSERT_EQ(table.decode.size(), 256u + 60u * 188u);
    std::vector<std::string> wrong;
    size_t wrongCount = 0;
    auto check = [&](const std::string& what, const auto& got, const auto& expected) {
        if (got == expected) return;
        if (++wrongCount > 40) return;
        const bool small = got.size() < 8 && expected.size() < 8;  // not a whole row
        wrong.push_back(small ? what + ": " + testing::PrintToString(got) + ", not " +
                                    testing::PrintToString(expected)
                              : what);
    };
    auto hex = [](unsigned value, int digits = 4) {
        char text[16];
        std::snprintf(text, sizeof text, "%0*X", digits, value);
        return std::string(text);
    };

    // A row (the codes of one lead byte, 256 code points) in one text as well: valid and
    // bad characters side by side.
    std::string rowAnsi, rowUtf8;
    std::u16string rowUtf16;
    auto checkRow = [&](const std::string& what, bool fromAnsi) {
        if (fromAnsi) {
            check(what, AnsiToUtf16(rowAnsi), rowUtf16);
            check(what, AnsiToUtf8(rowAnsi), rowUtf8);
        } else {
            check(what, Utf16ToAnsi(rowUtf16), rowAnsi);
            check(what, Utf8ToAnsi(rowUtf8), rowAnsi);
        }
        rowAnsi.clear();
        rowUtf8.clear();
        rowUtf16.clear();
    };

    for (auto it = table.decode.begin(); it != table.decode.end(); ++it) {
        const auto& [code, point] = *it;
        const std::string ansi = CodeText(code);
        const std::u16string utf16 = point ? Utf16Of(*point) : u"?";
        const std::string utf8 = point ? Utf8Of(*point) : "?";
        check("code " + hex(code), AnsiToUtf16(ansi), utf16);
        check("code " + hex(code), AnsiToUtf8(ansi), utf8);
        if (code < 0x100) continue;  // a lone lead byte would take the next byte
        rowAnsi += ansi;
        rowUtf16 += utf16;
        rowUtf8 += utf8;
        if (std::next(it) == table.decode.end() || std::next(it)->first >> 8 != code >> 8) {
            checkRow("codes " + hex(code >> 8, 2) + "xx", true);
        }
    }

    for (auto it = table.encode.begin(); it != table.encode.end(); ++it) {
        const auto& [point, ansi] = *it;
        check("U+" + hex(point), Utf16ToAnsi(Utf16Of(point)), ansi);
        check("U+" + hex(point), Utf8ToAnsi(Utf8Of(point)), ansi);
        rowAnsi += ansi;
        rowUtf16 += Utf16Of(point);
        rowUtf8 += Utf8Of(point);
        if (std::next(it) == table.encode.end() || std::next(it)->first >> 8 != point >> 8) {
            checkRow("U+" + hex(point >> 8, 2) + "xx", false);
        }
    }
    EXPECT_EQ(wrongCount, 0u) << testing::PrintToString(wrong);
}

}  // namespace
}  // namespace fendrake
