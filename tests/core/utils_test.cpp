/*
 * Tests the text helpers on CP932 bytes, where a double-byte character's second byte can equal an
 * ASCII or blank byte. Trimming and suffix matching must therefore respect whole characters. The
 * file also covers the screen-cursor hooks and the logon user name. The UTF-8 test changes the
 * process-wide ANSI code page and sets it back to Cp932, which the byte constants of the other
 * tests assume.
 */
#include "utils.h"

#include <gtest/gtest.h>

#include <vector>

#include "codepage.h"
#include "process_environment.h"

namespace fendrake {
namespace {

// The CP932 bytes of the ideographic space, which TrimFullWidth removes at either end just like
// ASCII whitespace.
const std::string kIdeographicSpace = "\x81\x40";
const std::string kFullWidthA = "\x82\x60";  // Ａ

// A blank text is any mix of space, tab, CR, LF and ideographic spaces, including one that ends in
// a NUL byte.
TEST(TrimFullWidth, BlankTextsBecomeEmpty) {
    for (const std::string& text : {std::string(), std::string(" "), kIdeographicSpace,
                                    "\t " + kIdeographicSpace + " \r\n" + kIdeographicSpace,
                                    kIdeographicSpace + kIdeographicSpace + std::string(1, '\0')}) {
        EXPECT_EQ(TrimFullWidth(text), "") << text;
        EXPECT_TRUE(IsBlankText(text)) << text;
    }
}

TEST(TrimFullWidth, KeepsInnerSpacesAndLetters) {
    // Only outer blanks go. An ideographic space between letters stays, as inner ASCII spaces do.
    EXPECT_EQ(TrimFullWidth(kIdeographicSpace + kFullWidthA + kIdeographicSpace), kFullWidthA);
    EXPECT_EQ(TrimFullWidth(" " + kIdeographicSpace + " ab \t"), "ab");
    const std::string inner = kFullWidthA + kIdeographicSpace + kFullWidthA;
    EXPECT_EQ(TrimFullWidth(inner), inner);
    EXPECT_EQ(TrimFullWidth("a b"), "a b");
    EXPECT_FALSE(IsBlankText(kFullWidthA));
}

TEST(TrimFullWidth, DoesNotCutASecondByteThatLooksLikeASpace) {
    // Katakana ME (0x83 0x81) then "@": the tail 0x81 0x40 is not an ideographic space.
    const std::string text = "\x83\x81\x40";
    EXPECT_EQ(TrimFullWidth(text), text);
}

TEST(EndsWithText, Cases) {
    struct Case {
        std::string suffix, text;
        bool expected;
    };
    // A case is true only where the suffix's bytes begin a whole character of the text.
    const std::vector<Case> cases = {
        {kIdeographicSpace, "\x83\x81\x40", false},  // match would start inside a character
        {kIdeographicSpace, "a" + kIdeographicSpace, true},
        {kIdeographicSpace, "\x81\x81\x40", false},     // 0x81 0x81 is one character
        {kIdeographicSpace, "\x82\xA0\x81\x40", true},  // a whole character before it
        {kIdeographicSpace, "@", false},                // shorter than the suffix
        {kIdeographicSpace, "", false},
        {"abc", "xABC", false},  // case-sensitive
        {"abc", "xabc", true},
    };
    for (const Case& c : cases) EXPECT_EQ(EndsWithText(c.suffix, c.text), c.expected) << c.text;
}

// Under UTF-8 no byte is a second byte, so 0x81 0x40 matches at the end of any text. The
// three-byte blanks around x are trimmed.
TEST(EndsWithText, Utf8HasNoSecondBytes) {
    SetAnsiCodePage(CodePage::Utf8);
    EXPECT_TRUE(EndsWithText("\x81\x40", "\x83\x81\x40"));
    EXPECT_EQ(TrimFullWidth("\xE3\x80\x80x\xE3\x80\x80"), "x");
    // Restores the code page the other tests rely on. A failing EXPECT above does not return, so
    // this line still runs.
    SetAnsiCodePage(CodePage::Cp932);
}

// Keeps every cursor set through the hook, so a test can check both the final cursor and the order
// of calls.
class RecordingCursor : public TScreenCursor {
  public:
    void SetCursor(TCursor cursor) override {
        calls.push_back(cursor);
        current = cursor;
    }
    std::vector<TCursor> calls;
    TCursor current = crDefault;
};

// The hourglass calls are not counted. Two of them are undone by one default, and a repeated
// hourglass still reaches the screen cursor.
TEST(Cursor, OneDefaultUndoesAnyNumberOfHourGlasses) {
    RecordingCursor screen;
    SetScreenCursor(&screen);
    SetHourGlassCursor();
    SetHourGlassCursor();
    EXPECT_EQ(screen.current, crHourGlass);
    SetDefaultCursor();
    EXPECT_EQ(screen.current, crDefault);
    EXPECT_EQ(screen.calls, (std::vector<TCursor>{crHourGlass, crHourGlass, crDefault}));
    // Unhooks the stack object before it goes out of scope, so no later call reaches it.
    SetScreenCursor(nullptr);
    SetHourGlassCursor();  // without a screen cursor nothing happens
    EXPECT_EQ(screen.calls.size(), 3u);
}

// With USER set, the name must equal it converted from UTF-8 to the ANSI code page. Otherwise only
// a nonempty name is required.
TEST(LogonUserName, IsTheNameOfTheRunningUser) {
    const char* user = std::getenv("USER");
    const std::string name = GetLogonUserName();
    if (user != nullptr && *user != '\0') {
        EXPECT_EQ(name, Utf8ToAnsi(user));
    } else {
        EXPECT_FALSE(name.empty());
    }
}

}  // namespace
}  // namespace fendrake
