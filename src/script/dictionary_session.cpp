#include "dictionary_session.h"

#include "primary_keys.h"

namespace fendrake {

TDictionarySession::TDictionarySession() { SetPrimaryKeysSQL(Qry2); }

}  // namespace fendrake
