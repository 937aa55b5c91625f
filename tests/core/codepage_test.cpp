#include "codepage.h"

#include <gtest/gtest.h>

#include <map>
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

}  // namespace
}  // namespace fendrake
