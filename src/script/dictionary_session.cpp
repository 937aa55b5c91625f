#include "dictionary_session.h"

#include "primary_keys.h"

namespace fendrake {

TDictionarySession::TDictionarySession() { SetPrimaryKeysSQL(Qry2); }

const TTableFacts& TDictionarySession::TableFacts() {
    if (!tableFacts_) tableFacts_ = ReadTableFacts(Qry3);
    return *tableFacts_;
}

}  // namespace fendrake
