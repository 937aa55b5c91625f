/*
 * Checks ObjectName, which returns a dictionary name as a script must write it: bare when the
 * database would read it back as the same name, and in double quotes otherwise. Each case runs
 * under both the CP932 and the UTF-8 ANSI code page, with its UTF-8 text converted first, so the
 * rule has to judge characters rather than bytes. A name holding a double quote cannot be written
 * and throws EObjectNameError. OneLineObjectName and ObjectNameQuotingMultibyte are variants
 * checked at the end.
 */
#include "object_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_name.h"
#include "codepage.h"

namespace fendrake {
namespace {

struct TNameCase {
    const char* name;
    const char* dictionary;  // UTF-8; held in the ANSI code page in force
    const char* written;
};

// Lets gtest print only the case's label instead of the struct's raw bytes.
void PrintTo(const TNameCase& c, std::ostream* os) { *os << c.name; }

// The cases show that upper-case ASCII letters, digits, "_", "$" and "#" stay bare. Lower case,
// blanks, punctuation, a leading non-letter and a reserved word are quoted, while a reserved word
// inside a longer name stays bare. Japanese letters and full-width capitals count as upper-case
// letters, but full-width lower case, the ideographic space and Japanese punctuation force quotes.
const TNameCase kNameCases[] = {
    {"UpperPlain", "ORDERS", "ORDERS"},
    {"DigitsAndUnderscore", "ORDER_2024", "ORDER_2024"},
    {"DollarAndHash", "PAY$RATE#1", "PAY$RATE#1"},
    {"LowerCase", "orders", "\"orders\""},
    {"MixedCase", "Orders", "\"Orders\""},
    {"OneLowerLetterAtTheEnd", "ORDERs", "\"ORDERs\""},
    {"BlankInside", "ORDER DATE", "\"ORDER DATE\""},
    {"Hyphen", "ORDER-DATE", "\"ORDER-DATE\""},
    {"LeadingDigit", "2024_IDX", "\"2024_IDX\""},
    {"LeadingUnderscore", "_ID", "\"_ID\""},
    {"LeadingDollar", "$ID", "\"$ID\""},
    {"ReservedWord", "LEVEL", "\"LEVEL\""},
    {"ReservedWordFirstInList", "ACCESS", "\"ACCESS\""},
    {"ReservedWordLastInList", "WITH", "\"WITH\""},
    {"ReservedOnlyForAttributes", "COLUMN_VALUE", "\"COLUMN_VALUE\""},
    {"ReservedWordInsideAName", "DATE_FROM", "DATE_FROM"},
    {"KeywordNotReserved", "TYPE", "TYPE"},
    {"KeywordNotReservedTimestamp", "TIMESTAMP", "TIMESTAMP"},
    {"SingleQuoteInside", "O'HARA", "\"O'HARA\""},
    {"Japanese", "受注番号", "受注番号"},
    {"JapaneseWithUnderscoreAndDigits", "受注_2024", "受注_2024"},
    {"KatakanaWithProlongedSoundMark", "データ", "データ"},
    {"IterationMark", "人々", "人々"},
    {"HalfWidthKatakana", "ｺｰﾄﾞ", "ｺｰﾄﾞ"},
    {"FullWidthUpperCase", "ＡＢＣ", "ＡＢＣ"},
    {"AsciiThenJapanese", "T_社員", "T_社員"},
    {"JapaneseWithLowerCase", "社員a", "\"社員a\""},
    {"FullWidthLowerCase", "ａｂｃ", "\"ａｂｃ\""},
    {"IdeographicSpace", "受注　番号", "\"受注　番号\""},
    {"JapanesePunctuation", "受注・明細", "\"受注・明細\""},
    {"FullWidthDigitFirst", "１番", "\"１番\""},
    {"GreekLowerCase", "α", "\"α\""},
    {"Empty", "", ""},
};

class ObjectNameTest : public testing::TestWithParam<TNameCase> {
  protected:
    // Puts CP932 back after each case, because the loop leaves UTF-8 in force for whatever test
    // runs next.
    void TearDown() override { SetAnsiCodePage(CodePage::Cp932); }
};

TEST_P(ObjectNameTest, QuotedExactlyWhenOracleWouldReadAnotherName) {
    const TNameCase& c = GetParam();
    for (CodePage page : {CodePage::Cp932, CodePage::Utf8}) {
        SetAnsiCodePage(page);
        // Both sides are converted to the page in force, so the same expectation holds under
        // either code page.
        EXPECT_EQ(ObjectName(Utf8ToAnsi(c.dictionary)), Utf8ToAnsi(c.written))
            << CodePageName(page);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ObjectNameTest, testing::ValuesIn(kNameCases), test::CaseName());

// A trail byte of a double-byte character may be "\" or "|" in CP932: the name is judged by
// its characters, not its bytes.
TEST(ObjectNameTest, JapaneseWithBackslashTrailBytesStaysBare) {
    const std::string name = Utf8ToAnsi("表ソ");
    // Guards the premise: under CP932 this name's bytes really contain a backslash.
    ASSERT_NE(name.find('\\'), std::string::npos);
    EXPECT_EQ(ObjectName(name), name);
}

TEST(ObjectNameTest, DoubleQuoteStopsWithTheName) {
    // Each name has to be rejected, and the message must quote the name it refused.
    for (const char* name : {"A\"B", "\"", "order \"date\""}) {
        try {
            ObjectName(name);
            ADD_FAILURE() << name << " was written";
        } catch (const EObjectNameError& e) {
            EXPECT_NE(e.Message().find(name), std::string::npos) << e.Message();
        }
    }
    EXPECT_THROW(OneLineObjectName("A\"B"), EObjectNameError);
    EXPECT_THROW(ObjectNameQuotingMultibyte("A\"B"), EObjectNameError);
}

// The statements kept on one line drop a name's line breaks; the rule judges what remains.
TEST(ObjectNameTest, OneLineNameIsJudgedWithoutItsLineBreaks) {
    // "Z\r\nZ" becomes "ZZ" and stays bare; "Z\nz" becomes the mixed-case "Zz", and "LEV\nEL" the
    // reserved LEVEL, so both are quoted.
    EXPECT_EQ(OneLineObjectName("Z\r\nZ"), "ZZ");
    EXPECT_EQ(OneLineObjectName("Z\nz"), "\"Zz\"");
    EXPECT_EQ(OneLineObjectName("LEV\nEL"), "\"LEVEL\"");
}

TEST(ObjectNameTest, QuotingMultibyteAlsoQuotesJapanese) {
    // Japanese is quoted here although ObjectName leaves it bare; the ASCII rules are unchanged.
    EXPECT_EQ(ObjectNameQuotingMultibyte(Utf8ToAnsi("番号")), Utf8ToAnsi("\"番号\""));
    EXPECT_EQ(ObjectNameQuotingMultibyte("EMPNO"), "EMPNO");
    EXPECT_EQ(ObjectNameQuotingMultibyte("Full Name"), "\"Full Name\"");
    EXPECT_EQ(ObjectNameQuotingMultibyte("DATE"), "\"DATE\"");
}

}  // namespace
}  // namespace fendrake
