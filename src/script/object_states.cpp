/*
 * Reads three kinds of object state from the dictionary, each with one catalogue statement run row
 * by row on a query, and turns them into script text. Tables without logging and disabled triggers
 * are kept as sets of names. Constraint states are kept by name as three flags: StateClauses turns
 * them into clause text and IsDisabled reads one of them. A name missing from a map or set is
 * taken to be in the default state.
 */
#include "object_states.h"

#include "fact_rows.h"
#include "object_names.h"
#include "query.h"
#include "script_file.h"

namespace fendrake {

std::set<std::string> ReadNoLoggingTables(TADOQuery& query) {
    std::set<std::string> tables;
    ForEachFactRow(query, CatalogueStatement(TStatementId::TableLogging),
                   [&] { tables.insert(query.FieldByName("TABLE_NAME").AsString()); });
    return tables;
}

TConstraintStates ReadConstraintStates(TADOQuery& query) {
    TConstraintStates states;
    ForEachFactRow(query, CatalogueStatement(TStatementId::ConstraintStates), [&] {
        // A constraint named on two rows keeps the flags of the later row, as the assignment
        // overwrites the earlier entry.
        states[query.FieldByName("CONSTRAINT_NAME").AsString()] = {
            query.FieldByName("STATUS").AsString() == "DISABLED",
            query.FieldByName("VALIDATED").AsString() == "NOT VALIDATED",
            query.FieldByName("RELY").AsString() == "RELY"};
    });
    return states;
}

bool IsDisabled(const TConstraintStates& states, const std::string& constraint) {
    const auto found = states.find(constraint);
    return found != states.end() && found->second.disabled;
}

std::string StateClauses(const TConstraintStates& states, const std::string& constraint) {
    const auto found = states.find(constraint);
    if (found == states.end()) return "";
    const TConstraintState& state = found->second;
    // RELY always comes first, and DISABLE takes precedence over NOVALIDATE; for example, flags
    // {disabled, notValidated, rely} all true give " RELY DISABLE", and only notValidated gives "
    // ENABLE NOVALIDATE".
    std::string clauses = state.rely ? " RELY" : "";
    if (state.disabled) {
        clauses += " DISABLE";
    } else if (state.notValidated) {
        clauses += " ENABLE NOVALIDATE";
    }
    return clauses;
}

std::set<std::string> ReadDisabledTriggers(TADOQuery& query) {
    std::set<std::string> triggers;
    ForEachFactRow(query, CatalogueStatement(TStatementId::TriggerStates),
                   [&] { triggers.insert(query.FieldByName("TRIGGER_NAME").AsString()); });
    return triggers;
}

void WriteTriggerState(TScriptFile& file, const std::set<std::string>& disabled,
                       const std::string& trigger) {
    // An enabled trigger gets no line, since its source already creates it enabled.
    if (disabled.contains(trigger))
        file.WriteLine("ALTER TRIGGER " + ObjectName(trigger) + " DISABLE;");
}

}  // namespace fendrake
