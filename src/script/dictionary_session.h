#pragma once

#include <optional>
#include <string>

#include "connection.h"
#include "index_kinds.h"
#include "object_states.h"
#include "query.h"
#include "table_facts.h"

namespace fendrake {

// The database objects every run works on, built in one place: the connection, the
// three queries on it (Qry2 holding the primary-key statement from the start) and the
// user name of the run, which the synonyms section reads.
class TDictionarySession {
  public:
    TDictionarySession();
    TDictionarySession(const TDictionarySession&) = delete;
    TDictionarySession& operator=(const TDictionarySession&) = delete;

    TADOConnection ADOConnection;
    TADOQuery Qry{ADOConnection};
    TADOQuery Qry2{ADOConnection};
    TADOQuery Qry3{ADOConnection};
    std::string FUserName;

    // What the later dictionary views tell of tables and columns, read with Qry3 the first
    // time a section asks, and kept until the next run forgets it.
    const TTableFacts& TableFacts();
    // The indexes' kinds and the constraints' states, likewise: each read once a run,
    // however many sections write them.
    const TIndexKinds& IndexKinds();
    const TConstraintStates& ConstraintStates();
    // At the start of a run: the facts of the last one are out of date.
    void ForgetFacts();

  private:
    std::optional<TTableFacts> tableFacts_;
    std::optional<TIndexKinds> indexKinds_;
    std::optional<TConstraintStates> constraintStates_;
};

}  // namespace fendrake
