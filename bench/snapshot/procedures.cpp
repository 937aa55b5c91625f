/*
 * Writes one standalone PL/SQL procedure or function for a table. It builds the step list, stores
 * the filled source in USER_SOURCE, adds a row to the procedures view and grants EXECUTE to APPS.
 * WriteProcedure and WriteFunction differ only in the TStandalone they pass.
 */
#include <cstddef>
#include <string>
#include <string_view>

#include "fill_template.h"
#include "plsql_templates.h"
#include "privileges.h"
#include "stored_source.h"
#include "text.h"

namespace fendrake::bench {
namespace {

// One kind of standalone unit: its dictionary type, the suffix added to the table name, and its
// outer and step templates.
struct TStandalone {
    const char* type;
    const char* suffix;
    std::string_view placeholder;  // the unit's own name in its template
    std::string_view text;
    std::string_view step;
};

void WriteStandalone(TGeneration& g, const TTable& table, const TStandalone& unit) {
    const std::string name = table.name + unit.suffix;
    const std::string t = Lower(table.name);
    const int count = g.mix.procedureSteps.Draw(g.random);
    std::string steps;
    for (int s = 0; s < count; ++s) {
        // Columns are drawn with repeats allowed, so two steps may count the same column.
        const TColumn& column = table.columns[static_cast<size_t>(
            g.random.Below(static_cast<int>(table.columns.size())))];
        steps +=
            Fill(unit.step,
                 {{"step", std::to_string(s + 1)}, {"column", Lower(column.name)}, {"table", t}});
    }
    // The unit's name goes in lower case under its own placeholder; for a table ORDERS,
    // ORDERS_PURGE fills {procedure} as orders_purge.
    StoreSource(g, name, unit.type,
                Fill(unit.text, {{unit.placeholder, Lower(name)},
                                 {"purpose", table.module->purpose},
                                 {"table", t},
                                 {"steps", steps}}));
    g.dictionary.procedures.Row({name, nullptr, NextObjectId(g), 1, nullptr, unit.type, "DEFINER"});
    WriteGrant(g, g.options.user, "APPS", name, "EXECUTE", false);
}

}  // namespace

void WriteProcedure(TGeneration& g, const TTable& table) {
    WriteStandalone(g, table, {"PROCEDURE", "_PURGE", "procedure", kProcedure, kProcedureStep});
}

void WriteFunction(TGeneration& g, const TTable& table) {
    WriteStandalone(g, table, {"FUNCTION", "_TOTAL", "function", kFunction, kFunctionStep});
}

}  // namespace fendrake::bench
