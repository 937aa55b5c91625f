#pragma once

#include <optional>
#include <string>

#include "connection.h"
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
    void ForgetTableFacts() { tableFacts_.reset(); }

  private:
    std::optional<TTableFacts> tableFacts_;
};

}  // namespace fendrake
