/*
 * Checks the index-kind helpers against hand-built kind records. IndexAttributes turns a kind into
 * the text written after an index, FindIndexKind looks a kind up by index name, and IsBitmap,
 * IsDomain and DomainClause classify a kind and write its domain clause. A null kind stands for an
 * index that has no entry: it must give empty attributes and false from each test.
 */
#include "index_kinds.h"

#include <gtest/gtest.h>

#include "case_name.h"

namespace fendrake {
namespace {

// One case: the label gtest prints, the kind record to format, and the exact text IndexAttributes
// must return, which begins with a space whenever it is not empty.
struct AttributesCase {
    const char* name;
    TIndexKind kind;
    const char* attributes;
};

class IndexAttributesTest : public ::testing::TestWithParam<AttributesCase> {};

TEST_P(IndexAttributesTest, AsTheDictionarySays) {
    const AttributesCase& c = GetParam();
    // The kind goes in by address because the helpers also take null, as the next test shows.
    EXPECT_EQ(IndexAttributes(&c.kind), c.attributes);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, IndexAttributesTest,
    ::testing::Values(
        AttributesCase{"Plain", {"NORMAL", "", "", "", "DISABLED", "", false}, ""},
        AttributesCase{"Reverse", {"NORMAL/REV", "", "", "", "DISABLED", "", false}, " REVERSE"},
        AttributesCase{
            "PrefixCompressed", {"NORMAL", "", "", "", "ENABLED", "2", false}, " COMPRESS 2"},
        // Without a prefix length the database takes all but the last column.
        AttributesCase{
            "CompressedWithoutLength", {"NORMAL", "", "", "", "ENABLED", "", false}, " COMPRESS"},
        AttributesCase{"AdvancedCompression",
                       {"NORMAL", "", "", "", "ADVANCED LOW", "", false},
                       " COMPRESS ADVANCED LOW"},
        AttributesCase{"NoLogging", {"BITMAP", "", "", "", "DISABLED", "", true}, " NOLOGGING"},
        AttributesCase{"All",
                       {"NORMAL/REV", "", "", "", "ENABLED", "1", true},
                       " REVERSE COMPRESS 1 NOLOGGING"},
        // An older dictionary: no compression or logging known.
        AttributesCase{"Unknown", {"BITMAP", "", "", "", "", "", false}, ""}),
    test::CaseName());

TEST(IndexKinds, PlainIndexHasNoKind) {
    const TIndexKinds kinds = {{"EMP_BIX", {"BITMAP", "", "", "", "DISABLED", "", false}}};
    // A name missing from the lookup gives null, and null then behaves as a plain index in every
    // helper below.
    EXPECT_EQ(FindIndexKind(kinds, "EMP_IX"), nullptr);
    EXPECT_EQ(IndexAttributes(nullptr), "");
    EXPECT_FALSE(IsBitmap(nullptr));
    EXPECT_FALSE(IsDomain(nullptr));
    ASSERT_NE(FindIndexKind(kinds, "EMP_BIX"), nullptr);
    EXPECT_TRUE(IsBitmap(FindIndexKind(kinds, "EMP_BIX")));
}

TEST(IndexKinds, DomainClauseNamesTheTypeAndQuotesItsParameters) {
    // The parameters hold a CRLF and a doubled quote; the expected clause turns the line break
    // into one space and doubles every single quote again inside the quoted PARAMETERS literal.
    const TIndexKind text = {"DOMAIN",   "CTXSYS", "CONTEXT", "LEXER my_lexer\r\nSTOPLIST 'a''b'",
                             "DISABLED", "",       false};
    EXPECT_TRUE(IsDomain(&text));
    EXPECT_EQ(DomainClause(text),
              " INDEXTYPE IS CTXSYS.CONTEXT PARAMETERS ('LEXER my_lexer STOPLIST ''a''''b''')");
    // With an empty owner only the type name is written, and it is double-quoted because it holds
    // a blank.
    const TIndexKind own = {"FUNCTION-BASED DOMAIN", "", "geo type", "", "", "", false};
    EXPECT_TRUE(IsDomain(&own));
    EXPECT_EQ(DomainClause(own), " INDEXTYPE IS \"geo type\"");
    // Without its type's name a domain index cannot be written as one.
    const TIndexKind nameless = {"DOMAIN", "CTXSYS", "", "", "", "", false};
    EXPECT_FALSE(IsDomain(&nameless));
}

}  // namespace
}  // namespace fendrake
