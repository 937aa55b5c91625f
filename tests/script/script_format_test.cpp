/*
 * Tests the shared formatting layer. It covers the section banners and the order and sets of
 * sections, and TScriptFile's line endings and blank lines. It also covers the line-break helpers,
 * NumFieldToStr's exact text of whole numbers, and SetUpQuery's resetting of a query.
 */
#include "script_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "exception.h"
#include "snapshot.h"

namespace fendrake {
namespace {

TEST(Banners, LengthsAreExact) {
    // The sixteen, then the views, foreign keys and system-named checks at the width of the
    // section before each.
    const size_t lengths[] = {69, 75, 75, 75, 70, 73, 74, 72, 70, 70,
                              73, 70, 69, 72, 70, 70, 69, 74, 73};
    for (const TSectionInfo& info : Sections()) {
        EXPECT_EQ(info.banner.size(), lengths[SectionIndex(info.section)]) << info.banner;
        EXPECT_TRUE(info.banner.starts_with("-- "));
        EXPECT_EQ(info.blankLineAfterBanner, SectionIndex(info.section) >= 5);
    }
}

TEST(Sections, ScriptOrderPlacesTheExtraSectionsAmongTheSixteen) {
    std::vector<TSection> sixteen;
    // Taking out the extra sections must leave exactly kDescribedSectionCount sections in index
    // order 0, 1, 2 and so on; the checks below pin each extra directly after its neighbour.
    std::vector<TSection> order(ScriptOrder().begin(), ScriptOrder().end());
    for (TSection section : order) {
        if (!SectionInfo(section).IsExtra()) sixteen.push_back(section);
    }
    ASSERT_EQ(sixteen.size(), kDescribedSectionCount);
    for (size_t i = 0; i < sixteen.size(); ++i) EXPECT_EQ(SectionIndex(sixteen[i]), i);
    const auto at = [&](TSection section) {
        return std::find(order.begin(), order.end(), section) - order.begin();
    };
    EXPECT_EQ(at(TSection::Views), at(TSection::Tables) + 1);
    EXPECT_EQ(at(TSection::TableComments), at(TSection::Views) + 1);
    EXPECT_EQ(at(TSection::GeneratedChecks), at(TSection::CheckConstraints) + 1);
    EXPECT_EQ(at(TSection::UniqueConstraints), at(TSection::GeneratedChecks) + 1);
    EXPECT_EQ(at(TSection::ForeignKeys), at(TSection::UniqueConstraints) + 1);
    EXPECT_EQ(at(TSection::Sequences), at(TSection::ForeignKeys) + 1);
    // The default set holds exactly the described sections and none of the extras, while
    // EverySection has every bit set.
    EXPECT_EQ(DefaultSections().count(), kDescribedSectionCount);
    EXPECT_FALSE(DefaultSections().test(SectionIndex(TSection::Views)));
    EXPECT_FALSE(DefaultSections().test(SectionIndex(TSection::ForeignKeys)));
    EXPECT_FALSE(DefaultSections().test(SectionIndex(TSection::GeneratedChecks)));
    EXPECT_TRUE(EverySection().all());
}

TEST(ScriptFile, LinesEndInCrLfAndBlankLinesHoldOneSpace) {
    const std::string out = test::ScriptOutput([](TScriptFile& file) {
        file.WriteLine("a");
        file.WriteBlankLine();
        file.WriteEmptyLine();
        file.WriteLine("x\r\ny");
        WriteSectionOpening(file, TSection::Sequences);
    });
    // WriteBlankLine writes one space and WriteEmptyLine a bare CRLF, and WriteLine keeps an
    // embedded CRLF as it is. The section opening is three one-space lines, the banner, and one
    // more one-space line.
    EXPECT_EQ(out, "a\r\n \r\n\r\nx\r\ny\r\n \r\n \r\n \r\n" +
                       std::string(SectionInfo(TSection::Sequences).banner) + "\r\n \r\n");
}

TEST(ScriptFile, UncreatableFileIsAnInputOutputError) {
    test::TempDir dir;
    // A missing parent directory makes the constructor throw EInOutError.
    EXPECT_THROW(TScriptFile(dir / "no-such-dir" / "out.sql"), EInOutError);
}

TEST(LineBreaks, RemovedOrTurnedIntoSpaces) {
    // "\n\r" is two breaks and gives two spaces, while "\r\n" is one break and gives one.
    EXPECT_EQ(LineBreaksToSpaces("a\r\nb\rc\nd\n\re"), "a b c d  e");
    EXPECT_EQ(RemoveLineBreaks("a\r\nb\rc\nd"), "abcd");
}

TEST(NumFieldToStr, ExactTextOfAnyWholeNumber) {
    // NULL must read as "0". Values beyond 32 bits and 26- or 27-digit text keep their exact
    // digits, 64.0 gives "64", and 0.5 and 'abc' throw EDatabaseError.
    test::TestSnapshot snapshot(
        "CREATE TABLE N (ID, V); INSERT INTO N VALUES (1, NULL), (2, -5), (3, 2147483648), "
        "(4, '999999999999999999999999999'), (5, '-99999999999999999999999999'), (6, 64.0), (7, "
        "0.5), (8, 'abc');");
    test::TestDatabase db(snapshot);
    db.Qry.SQL.Add("select V from N order by ID");
    db.Qry.Open();
    for (const char* expected : {"0", "-5", "2147483648", "999999999999999999999999999",
                                 "-99999999999999999999999999", "64"}) {
        EXPECT_EQ(NumFieldToStr(db.Qry.FieldByName("V")), expected);
        db.Qry.Next();
    }
    // After six Next calls the cursor is on ID 7.
    EXPECT_THROW(NumFieldToStr(db.Qry.FieldByName("V")), EDatabaseError);  // 0.5
    db.Qry.Next();
    EXPECT_THROW(NumFieldToStr(db.Qry.FieldByName("V")), EDatabaseError);  // abc
}

TEST(SetUpQuery, ClosesAndReplacesTheStatement) {
    test::TestSnapshot snapshot(
        "CREATE TABLE N (ID); INSERT INTO N VALUES (1), (2);"
        "INSERT INTO USER_SOURCE VALUES ('P', 'TRIGGER', 1, 'a'), ('Q', 'TRIGGER', 1, 'b');");
    test::TestDatabase db(snapshot);
    db.Qry.SQL.Add("select ID from N order by ID");
    db.Qry.Open();
    db.Qry.Next();
    const TStatement statement = CatalogueStatement(TStatementId::TriggerSource, "Q");
    // SetUpQuery is given a query that is open partway through its rows. It must close the query,
    // put the statement's Oracle text in its place and prepare it. Reopening then gives Q's
    // trigger source "b".
    SetUpQuery(db.Qry, statement);
    EXPECT_FALSE(db.Qry.Active());
    EXPECT_TRUE(db.Qry.Prepared);
    EXPECT_EQ(db.Qry.SQL.Join("\r\n"), statement.Text(TSqlDialect::Oracle));
    db.Qry.Open();
    EXPECT_EQ(db.Qry.FieldByName("TEXT").AsString(), "b");
}

}  // namespace
}  // namespace fendrake
