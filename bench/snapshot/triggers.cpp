/*
 * Generates one trigger for a table: draws its timing and event, fills the row or statement
 * template, stores the text as USER_SOURCE, then adds the matching USER_PROCEDURES and
 * USER_TRIGGERS rows. Whether the drawn type is a row type decides the name suffix, the template
 * and whether field lines are drawn.
 */
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "fill_template.h"
#include "plsql_templates.h"
#include "stored_source.h"
#include "text.h"

namespace fendrake::bench {

void WriteTrigger(TGeneration& g, const TTable& table) {
    // BEFORE EACH ROW is listed twice, so half the triggers get it and a quarter are statement
    // triggers.
    constexpr std::array<const char*, 4> kTypes = {"BEFORE EACH ROW", "BEFORE EACH ROW",
                                                   "AFTER EACH ROW", "AFTER STATEMENT"};
    constexpr std::array<const char*, 4> kEvents = {"INSERT", "INSERT OR UPDATE",
                                                    "INSERT OR UPDATE OR DELETE", "UPDATE"};
    constexpr const char* kAction = "PL/SQL     ";  // blank-padded in Oracle
    const std::string_view type = g.random.Pick(kTypes);
    const char* event = g.random.Pick(kEvents);
    // Three of the four types end in EACH ROW; only AFTER STATEMENT makes a TABLE_AUDIT trigger.
    const bool row = type.ends_with("EACH ROW");
    const std::string name = table.name + (row ? "_TRG" : "_AUDIT");
    const std::string t = Lower(table.name);

    std::string fields;
    if (row) {
        // Each of the drawn count picks a column at random, repeats allowed; a non-indexable pick
        // is skipped without a redraw, so fewer field lines than drawn can result.
        const int count = g.mix.triggerFields.Draw(g.random);
        for (int f = 0; f < count; ++f) {
            const TColumn& column = table.columns[static_cast<size_t>(
                g.random.Below(static_cast<int>(table.columns.size())))];
            if (!column.type.indexable) continue;
            fields += Fill(kTriggerField, {{"column", Lower(column.name)}});
        }
    }
    // timing is the type's first word, BEFORE from BEFORE EACH ROW; a statement trigger gets an
    // empty fields.
    StoreSource(
        g, name, "TRIGGER",
        Fill(row ? kRowTrigger : kStatementTrigger, {{"trigger", Lower(name)},
                                                     {"timing", type.substr(0, type.find(' '))},
                                                     {"event", event},
                                                     {"table", t},
                                                     {"TABLE", table.name},
                                                     {"key", Lower(table.columns[0].name)},
                                                     {"fields", fields}}));
    // The object id comes from NextObjectId, the same call the type writer uses.
    g.dictionary.procedures.Row({name, nullptr, NextObjectId(g), 1, nullptr, "TRIGGER", "DEFINER"});
    // TRIGGER_TYPE keeps the full drawn string; 95% of triggers are enabled.
    g.dictionary.triggers.Row({name, type, event, g.options.user, "TABLE", table.name,
                               g.random.Percent(95) ? "ENABLED" : "DISABLED", kAction});
}

}  // namespace fendrake::bench
