#pragma once

#include <string>

#include "generation.h"
#include "model.h"

namespace fendrake::bench {

// One ALL_TAB_PRIVS row; the object is the user's unless `schema` names another.
void WriteGrant(TGeneration& g, const std::string& grantor, const char* grantee,
                const std::string& object, const char* privilege, bool grantable,
                const std::string* schema = nullptr);

// Grants on a table to the application's users and roles, and now and then a re-grant
// by a grantee that holds the grant option.
void WriteTableGrants(TGeneration& g, const TTable& table);

// Grants the user received, which the program leaves out when SYS made them.
void WriteReceivedGrants(TGeneration& g);

}  // namespace fendrake::bench
