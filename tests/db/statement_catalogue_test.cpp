/*
 * Tests the statement catalogue. Entries must line up with TStatementId values, and statements
 * without a value must be their lines joined by "\r\n". Statements that take a value must get it
 * as one quoted literal at the template's single marker, in both the Oracle and portable texts.
 * Joined and WithLiteral build the expected text by hand, apart from TStatement, for comparison.
 */
#include "statement_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "sql_literal.h"

namespace fendrake {
namespace {

// Puts "\r\n" between lines but not after the last one. An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

// The template's marker replaced by the literal, found by hand.
std::string WithLiteral(const std::vector<std::string>& lines, const std::string& literal) {
    std::string text = Joined(lines);
    // Only one character at the marker is replaced, since that is the length passed to replace.
    const size_t marker = text.find(kValueMarker);
    EXPECT_NE(marker, std::string::npos);
    // The second search starts past the first marker, so the test fails if a template has two
    // places for the value.
    EXPECT_EQ(text.find(kValueMarker, marker + 1), std::string::npos) << "one marker only";
    return text.replace(marker, 1, literal);
}

TEST(StatementCatalogue, OneEntryPerIdInOrderEachWithItsOwnName) {
    std::set<std::string_view> names;
    size_t index = 0;
    for (const TCatalogueEntry& entry : StatementCatalogue()) {
        SCOPED_TRACE(entry.name);
        // Entries are stored in id order, so an entry's position equals its id. CatalogueEntry(id)
        // must return a reference to that same element.
        EXPECT_EQ(static_cast<size_t>(entry.id), index++);
        EXPECT_EQ(&CatalogueEntry(entry.id), &entry);
        EXPECT_FALSE(entry.name.empty());
        EXPECT_TRUE(names.insert(entry.name).second) << "name used twice";
        EXPECT_FALSE(entry.oracleLines.empty());
        // An empty portableLines means the Oracle lines serve both dialects, as the next test
        // checks.
        if (!entry.portableLines.empty()) {
            EXPECT_NE(entry.portableLines, entry.oracleLines)
                << "a portable text that changes nothing";
            EXPECT_EQ(Joined(entry.portableLines).find(kValueMarker) != std::string::npos,
                      entry.TakesValue())
                << "the portable text takes the value where the Oracle text does";
        }
    }
    // EndTransaction is the last id, so the catalogue holds EndTransaction + 1 entries with no
    // gaps.
    EXPECT_EQ(index, static_cast<size_t>(TStatementId::EndTransaction) + 1);
}

TEST(StatementCatalogue, StatementsWithoutValueAreTheLinesAsWritten) {
    for (const TCatalogueEntry& entry : StatementCatalogue()) {
        if (entry.TakesValue()) continue;
        SCOPED_TRACE(entry.name);
        const TStatement statement = CatalogueStatement(entry.id);
        EXPECT_EQ(statement.Id(), entry.id);
        EXPECT_EQ(statement.OracleLines(), entry.oracleLines);
        EXPECT_EQ(statement.Text(TSqlDialect::Oracle), Joined(entry.oracleLines));
        EXPECT_EQ(statement.Text(TSqlDialect::Portable),
                  Joined(entry.portableLines.empty() ? entry.oracleLines : entry.portableLines));
    }
}

// Each value-taking entry is checked against every case in both dialects. For example, "O'BRIEN"
// must appear as 'O''BRIEN', so a quote in the value cannot close the literal early.
TEST(StatementCatalogue, ValueGoesInAsOneLiteralWithItsQuotesDoubled) {
    struct TValueCase {
        std::string value;
        std::string literal;
    };
    const TValueCase cases[] = {
        {"SCOTT", "'SCOTT'"},
        {"O'BRIEN", "'O''BRIEN'"},
        {"", "''"},
        {"x' OR 'a'='a", "'x'' OR ''a''=''a'"},
        {"WHO?", "'WHO?'"},             // a marker inside the value is not a place for it
        {"\x95\x5C'", "'\x95\x5C'''"},  // CP932: a trail byte that is a backslash
    };
    size_t takingValue = 0;
    for (const TCatalogueEntry& entry : StatementCatalogue()) {
        if (!entry.TakesValue()) continue;
        ++takingValue;
        for (const TValueCase& c : cases) {
            SCOPED_TRACE(std::string(entry.name) + ": " + c.value);
            const TStatement statement = CatalogueStatement(entry.id, c.value);
            EXPECT_EQ(statement.Text(TSqlDialect::Oracle),
                      WithLiteral(entry.oracleLines, c.literal));
            // Joining a filled statement's OracleLines must give its Oracle text, so the value
            // goes into the lines themselves.
            EXPECT_EQ(Joined(statement.OracleLines()), statement.Text(TSqlDialect::Oracle));
            EXPECT_EQ(
                statement.Text(TSqlDialect::Portable),
                WithLiteral(entry.portableLines.empty() ? entry.oracleLines : entry.portableLines,
                            c.literal));
        }
    }
    // six per-object source statements, the synonyms and the view dependencies
    EXPECT_EQ(takingValue, 8u);
}

TEST(StatementCatalogue, ValueMissingOrNotTakenIsRefused) {
    // TypeSource and Synonyms need a value but get none, while Tables takes none but gets one. All
    // three must throw std::invalid_argument.
    EXPECT_THROW(CatalogueStatement(TStatementId::TypeSource), std::invalid_argument);
    EXPECT_THROW(CatalogueStatement(TStatementId::Synonyms), std::invalid_argument);
    EXPECT_THROW(CatalogueStatement(TStatementId::Tables, "EMP"), std::invalid_argument);
}

TEST(SqlLiteral, SingleQuotesAreDoubled) {
    // QuoteLiteral doubles quotes but adds no outer ones; the catalogue cases above show the outer
    // quotes around the value.
    EXPECT_EQ(QuoteLiteral("O'Brien''s"), "O''Brien''''s");
    EXPECT_EQ(QuoteLiteral(""), "");
}

TEST(StatementCatalogue, NotInSystemUsers) {
    // The given column name is put in front of the same fixed list of four users.
    EXPECT_EQ(NotInSystemUsers("GRANTOR"), "GRANTOR not in ('OUTLN','SYS','SYSTEM','WMSYS')");
    EXPECT_EQ(NotInSystemUsers("OWNER"), "OWNER not in ('OUTLN','SYS','SYSTEM','WMSYS')");
}

}  // namespace
}  // namespace fendrake
