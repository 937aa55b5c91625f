/*
 * Writes constraint rows: system-named NOT NULL checks, user-named checks chosen by column kind or
 * name, and foreign keys between generated tables. Names and counters live in the shared
 * TGeneration, so every call advances its random state and the system-name counter.
 */
#include "constraints.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "text.h"

namespace fendrake::bench {

// Pre-increments the shared counter, so each call gives a new number and names never repeat within
// one generation.
std::string NextSystemName(TGeneration& g) { return "SYS_C" + Padded(++g.lastSystemName, 7); }

void WriteConstraint(TGeneration& g, const std::string& name, const char* type,
                     const std::string& table, TValue condition, const char* deferrable,
                     const char* generated, TValue index) {
    const std::string& user = g.options.user;
    // The three nulls are the referenced owner, the referenced constraint and the delete rule,
    // which only foreign keys fill; the index owner is the user only when an index name is given.
    g.dictionary.constraints.Row({user, name, type, table, condition, nullptr, nullptr, nullptr,
                                  "ENABLED", deferrable, "IMMEDIATE", "VALIDATED", generated,
                                  index.IsNull() ? TValue(nullptr) : TValue(user), index});
}

void WriteNotNullChecks(TGeneration& g, const TTable& table) {
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const TColumn& column = table.columns[i];
        if (column.nullable) continue;
        // The leading key columns skip their NOT NULL check half the time; every other non-null
        // column always gets one.
        if (i < table.keyColumns && g.random.Percent(50)) continue;
        WriteConstraint(g, NextSystemName(g), "C", table.name,
                        "\"" + column.name + "\" IS NOT NULL", "NOT DEFERRABLE", "GENERATED NAME",
                        nullptr);
    }
}

void WriteUserChecks(TGeneration& g, const TTable& table) {
    if (!g.random.Percent(g.mix.checkedTableShare)) return;
    const int count = g.mix.checksPerTable.Draw(g.random);
    int written = 0;
    // Starts at the second column, leaving the first for the fallback check below, and stops once
    // `count` checks are written.
    for (size_t i = 1; i < table.columns.size() && written < count; ++i) {
        const TColumn& column = table.columns[i];
        const std::string name = Lower(column.name);
        std::string condition;
        if (column.kind == TColumnKind::Flag) {
            condition = name + " IN ('Y', 'N')";
        } else if (column.kind == TColumnKind::Amount || column.kind == TColumnKind::Quantity) {
            condition = name + " >= 0";
        } else if (column.name == "END_DATE") {
            condition = "end_date IS NULL\n    OR end_date >= start_date";
            // The condition names start_date, so it is dropped when the table has no START_DATE
            // column and not counted.
            if (std::none_of(table.columns.begin(), table.columns.end(),
                             [](const TColumn& c) { return c.name == "START_DATE"; })) {
                continue;
            }
        } else if (column.name == "STATUS" && column.type.length >= 8) {
            condition = "status IN ('NEW', 'OPEN',\n                  'CLOSED')";
        } else {
            continue;
        }
        ++written;
        // Check names are numbered in order, TABLE_CK1, TABLE_CK2 and so on, by the checks
        // actually written.
        WriteConstraint(g, table.name + "_CK" + std::to_string(written), "C", table.name, condition,
                        "NOT DEFERRABLE", "USER NAME", nullptr);
    }
    // When no column qualified, the mix may ask for one check on the first column, named _CK1 as
    // the numbering above would.
    if (written == 0 && g.mix.checkTheKeyOtherwise) {
        const std::string key = Lower(table.columns[0].name);
        WriteConstraint(g, table.name + "_CK1", "C", table.name, key + " > 0", "NOT DEFERRABLE",
                        "USER NAME", nullptr);
    }
}

void WriteForeignKeys(TGeneration& g) {
    // Fewer than two key names leaves no choice of parent, so no foreign keys are written.
    if (g.keyNames.size() < 2) return;
    // NO ACTION fills two of the three slots, CASCADE one.
    constexpr std::array<const char*, 3> kRules = {"NO ACTION", "NO ACTION", "CASCADE"};
    const std::string& user = g.options.user;
    for (const TTable& table : g.tables) {
        if (!g.random.Percent(g.mix.foreignKeyShare)) continue;
        const std::string& parent =
            g.keyNames[static_cast<size_t>(g.random.Below(static_cast<int>(g.keyNames.size())))];
        // The referenced constraint is a name drawn from g.keyNames, owned by the same user.
        g.dictionary.constraints.Row({user, table.name + "_FK1", "R", table.name, nullptr, user,
                                      parent, g.random.Pick(kRules), "ENABLED", "NOT DEFERRABLE",
                                      "IMMEDIATE", "VALIDATED", "USER NAME", nullptr, nullptr});
    }
}

}  // namespace fendrake::bench
