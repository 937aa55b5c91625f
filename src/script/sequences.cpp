/*
 * Writes the Sequences section: one CREATE SEQUENCE line for each row of the catalogue's sequence
 * statement, skipping any sequence the table facts call an identity sequence. Each line's clauses
 * are built from the row's fields in a fixed order. MaximumText turns a maximum that is
 * unreadable, or that reaches the dictionary's 27-nine default, into NOMAXVALUE. The query is
 * opened, read to its end and closed here. The number of lines written is returned.
 */
#include "sequences.h"

#include <string>
#include <string_view>

#include "exception.h"
#include "field.h"
#include "object_names.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"
#include "table_facts.h"

namespace fendrake {
namespace {

// The maximum the dictionary shows for a sequence created without one (27 nines).
constexpr std::string_view kNoMaxValue = "999999999999999999999999999";

// Compared as digit strings: the values exceed every built-in integer type.
bool IsAtLeastNoMaxValue(std::string_view wholeNumber) {
    if (wholeNumber.starts_with('-')) return false;
    // A longer digit string is a larger number. At equal length, the text comparison below matches
    // the numeric one; for example, "1000" has 4 digits against 27, so it is kept as MAXVALUE
    // 1000.
    if (wholeNumber.size() != kNoMaxValue.size()) return wholeNumber.size() > kNoMaxValue.size();
    return wholeNumber >= kNoMaxValue;
}

std::string MaximumText(TADOQuery& query) {
    std::string value;
    try {
        value = NumFieldToStr(query.FieldByName("MAX_VALUE"));
    } catch (const EDatabaseError&) {
        // An unreadable maximum is taken as no maximum; the statement stays valid.
        return " NOMAXVALUE ";
    }
    if (IsAtLeastNoMaxValue(value)) return " NOMAXVALUE ";
    return " MAXVALUE " + value;
}

}  // namespace

void SetSequencesSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::Sequences));
}

// Passes default-built table facts to the three-argument form.
size_t WriteSequences(TScriptFile& file, TADOQuery& Qry3) { return WriteSequences(file, Qry3, {}); }

size_t WriteSequences(TScriptFile& file, TADOQuery& Qry3, const TTableFacts& facts) {
    WriteSectionOpening(file, TSection::Sequences);
    SetSequencesSQL(Qry3);
    Qry3.Open();
    Qry3.First();
    size_t written = 0;
    while (!Qry3.Eof()) {
        // An identity column's sequence comes with its table.
        if (facts.IsIdentitySequence(Qry3.FieldByName("SEQUENCE_NAME").AsString())) {
            // Moves on before continuing; without this the loop would test the same row forever.
            Qry3.Next();
            continue;
        }
        std::string line =
            "CREATE SEQUENCE " + ObjectName(Qry3.FieldByName("SEQUENCE_NAME").AsString());
        line += " INCREMENT BY " + NumFieldToStr(Qry3.FieldByName("INCREMENT_BY"));
        line += " MINVALUE " + NumFieldToStr(Qry3.FieldByName("MIN_VALUE"));
        line += MaximumText(Qry3);
        line += Qry3.FieldByName("CYCLE_FLAG").AsString() == "Y" ? " CYCLE" : " NOCYCLE";
        line += Qry3.FieldByName("ORDER_FLAG").AsString() == "Y" ? " ORDER" : " NOORDER";
        const std::string cache = NumFieldToStr(Qry3.FieldByName("CACHE_SIZE"));
        // A cache of "0" gives NOCACHE, and "20" gives " CACHE 20". The std::string gives both
        // branches the same type.
        line += cache == "0" ? std::string(" NOCACHE") : " CACHE " + cache;
        line += ";";
        file.WriteLine(line);
        ++written;
        Qry3.Next();
    }
    Qry3.Close();
    return written;
}

}  // namespace fendrake
