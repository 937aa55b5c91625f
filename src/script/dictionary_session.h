#pragma once

#include <string>

#include "connection.h"
#include "query.h"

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
};

}  // namespace fendrake
