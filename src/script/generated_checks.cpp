/*
 * Writes the generated check constraints, one ADD CHECK line per row of the GeneratedChecks
 * statement on Qry3, skipping checks that only record a column's NOT NULL; the two-argument
 * overload reads the constraint states afresh first.
 */
#include "generated_checks.h"

#include "object_names.h"
#include "object_states.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"

namespace fendrake {

bool IsNotNullCheck(std::string_view condition) {
    constexpr std::string_view kTail = "\" IS NOT NULL";
    // At least one character must sit between the quotes: "A" IS NOT NULL passes, while "" IS NOT
    // NULL is too short and fails.
    if (condition.size() <= kTail.size() + 1 || condition.front() != '"' ||
        !condition.ends_with(kTail))
        return false;
    const std::string_view column = condition.substr(1, condition.size() - kTail.size() - 1);
    // A quote inside rejects a longer condition such as "A" = "B" IS NOT NULL, which also ends
    // with the tail.
    return column.find('"') == std::string_view::npos;
}

size_t WriteGeneratedChecks(TScriptFile& file, TADOQuery& Qry3) {
    return WriteGeneratedChecks(file, Qry3, ReadConstraintStates(Qry3));
}

size_t WriteGeneratedChecks(TScriptFile& file, TADOQuery& Qry3, const TConstraintStates& states) {
    WriteSectionOpening(file, TSection::GeneratedChecks);
    size_t written = 0;
    ForEachRow(Qry3, CatalogueStatement(TStatementId::GeneratedChecks), [&] {
        const std::string& condition = Qry3.FieldByName("SEARCH_CONDITION").AsString();
        if (IsNotNullCheck(condition)) return;
        // As in the named checks' section, a condition over several lines stays on one.
        file.WriteLine(LineBreaksToSpaces(
            "ALTER TABLE " + ObjectName(Qry3.FieldByName("TABLE_NAME").AsString()) +
            " ADD CHECK (" + condition + ")" +
            StateClauses(states, Qry3.FieldByName("CONSTRAINT_NAME").AsString()) + ";"));
        ++written;
    });
    return written;
}

}  // namespace fendrake
