#include "indexes.h"

#include "object_names.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"
#include "statement_lines.h"

namespace fendrake {

void SetIndexesSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::Indexes));
}

size_t WriteIndexes(TScriptFile& file, TADOQuery& Qry3) {
    WriteSectionOpening(file, TSection::Indexes);
    SetIndexesSQL(Qry3);
    Qry3.Open();
    Qry3.First();
    size_t indexes = 0;
    while (!Qry3.Eof()) {
        const std::string index = Qry3.FieldByName("INDEX_NAME").AsString();
        const bool unique = Qry3.FieldByName("UNIQUENESS").AsString() == "UNIQUE";
        file.WriteLine((unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + ObjectName(index) +
                       " ON " + ObjectName(Qry3.FieldByName("TABLE_NAME").AsString()) + "(");
        ++indexes;
        for (bool first = true;; first = false) {
            if (!first) file.WriteLine(",");
            file.WriteLine(ObjectName(Qry3.FieldByName("COLUMN_NAME").AsString()));
            const std::string tablespace =
                ObjectName(Qry3.FieldByName("TABLESPACE_NAME").AsString());
            std::optional<std::string> storage = StorageLine(Qry3);
            Qry3.Next();
            if (!Qry3.Eof() && Qry3.FieldByName("INDEX_NAME").AsString() == index) continue;
            TStatementEnd end;
            end.Add(tablespace.empty() ? ")" : ") TABLESPACE " + tablespace);
            end.SetStorage(std::move(storage));
            end.WriteTo(file);
            if (!Qry3.Eof()) file.WriteBlankLine();
            break;
        }
    }
    return indexes;
}

}  // namespace fendrake
