#include "indexes.h"

#include "object_names.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"
#include "statement_lines.h"
#include "table_facts.h"

namespace fendrake {

void SetIndexesSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::Indexes));
}

size_t WriteIndexes(TScriptFile& file, TADOQuery& Qry3) { return WriteIndexes(file, Qry3, {}); }

size_t WriteIndexes(TScriptFile& file, TADOQuery& Qry3, const TTableFacts& facts) {
    WriteSectionOpening(file, TSection::Indexes);
    SetIndexesSQL(Qry3);
    // An index-organised table's key index is the table itself; a table the script does not
    // create gets no index.
    const auto stepOverLeftOut = [&] {
        while (!Qry3.Eof() && (facts.IsIotKeyIndex(Qry3.FieldByName("INDEX_NAME").AsString()) ||
                               facts.LeavesOutTable(Qry3.FieldByName("TABLE_NAME").AsString())))
            Qry3.Next();
    };
    Qry3.Open();
    Qry3.First();
    stepOverLeftOut();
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
            // A temporary table's index has no segment of its own to place; a local
            // index's partitions have their own storage.
            const bool temporary = facts.IsTemporary(Qry3.FieldByName("TABLE_NAME").AsString());
            const bool local = facts.IsLocalIndex(index);
            const std::string tablespace =
                temporary ? "" : ObjectName(Qry3.FieldByName("TABLESPACE_NAME").AsString());
            std::optional<std::string> storage =
                temporary || local ? std::nullopt : StorageLine(Qry3);
            Qry3.Next();
            if (!Qry3.Eof() && Qry3.FieldByName("INDEX_NAME").AsString() == index) continue;
            stepOverLeftOut();
            TStatementEnd end;
            end.Add((tablespace.empty() ? ")" : ") TABLESPACE " + tablespace) +
                    (local ? " LOCAL" : ""));
            end.SetStorage(std::move(storage));
            end.WriteTo(file);
            if (!Qry3.Eof()) file.WriteBlankLine();
            break;
        }
    }
    return indexes;
}

}  // namespace fendrake
