#include "object_states.h"

#include "fact_rows.h"
#include "query.h"

namespace fendrake {

std::set<std::string> ReadNoLoggingTables(TADOQuery& query) {
    std::set<std::string> tables;
    ForEachFactRow(query, CatalogueStatement(TStatementId::TableLogging),
                   [&] { tables.insert(query.FieldByName("TABLE_NAME").AsString()); });
    return tables;
}

}  // namespace fendrake
