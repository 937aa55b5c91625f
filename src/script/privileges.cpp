#include "privileges.h"

#include <string>

#include "field.h"
#include "object_names.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"

namespace fendrake {
namespace {

// PUBLIC is the keyword that grants to every user, not a name to quote.
std::string Grantee(const std::string& grantee) {
    return grantee == "PUBLIC" ? grantee : OneLineObjectName(grantee);
}

}  // namespace

void SetPrivilegeSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::Privileges));
}

size_t WritePrivileges(TScriptFile& file, TADOQuery& Qry3) {
    WriteSectionOpening(file, TSection::Privileges);
    SetPrivilegeSQL(Qry3);
    Qry3.Open();
    Qry3.First();
    size_t written = 0;
    while (!Qry3.Eof()) {
        std::string line = "GRANT " + Qry3.FieldByName("PRIVILEGE").AsString() + " ON " +
                           OneLineObjectName(Qry3.FieldByName("TABLE_SCHEMA").AsString()) + "." +
                           OneLineObjectName(Qry3.FieldByName("TABLE_NAME").AsString()) + " TO " +
                           Grantee(Qry3.FieldByName("GRANTEE").AsString());
        // Object privileges are passed on with GRANT OPTION; ADMIN OPTION is for system privileges
        // and roles.
        if (Qry3.FieldByName("GRANTABLE").AsString() == "YES") line += " WITH GRANT OPTION";
        line += ";";
        Qry3.Next();
        file.WriteLine(RemoveLineBreaks(line));
        ++written;
    }
    // Qry3 stays open; the next set-up closes it.
    return written;
}

}  // namespace fendrake
