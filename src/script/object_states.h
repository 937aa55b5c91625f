#pragma once

#include <map>
#include <set>
#include <string>

namespace fendrake {

class TADOQuery;
class TScriptFile;

// The tables whose LOGGING is 'NO', read with one statement on the query; empty where
// the dictionary cannot tell.
std::set<std::string> ReadNoLoggingTables(TADOQuery& query);

// A primary key's, unique or check constraint's state where it is not the default one.
struct TConstraintState {
    bool disabled = false;
    bool notValidated = false;
    bool rely = false;
};

// By constraint name: only the constraints that are disabled, not validated or relied on.
using TConstraintStates = std::map<std::string, TConstraintState>;

// Read with one statement on the query; empty where the dictionary cannot tell.
TConstraintStates ReadConstraintStates(TADOQuery& query);

bool IsDisabled(const TConstraintStates& states, const std::string& constraint);

// What goes before the constraint's terminator so that it is created in its state:
// " RELY", then " DISABLE" or " ENABLE NOVALIDATE"; empty for an enabled, validated
// constraint. A disabled one is written without VALIDATE whatever it says: a disabled
// validated constraint would make its table read-only.
std::string StateClauses(const TConstraintStates& states, const std::string& constraint);

// The disabled triggers, read with one statement on the query; empty where the
// dictionary cannot tell.
std::set<std::string> ReadDisabledTriggers(TADOQuery& query);

// After a disabled trigger's source, which creates it enabled: the line that disables it.
void WriteTriggerState(TScriptFile& file, const std::set<std::string>& disabled,
                       const std::string& trigger);

}  // namespace fendrake
