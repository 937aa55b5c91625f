#include "primary_keys.h"

#include "index_kinds.h"
#include "object_names.h"
#include "object_states.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"
#include "statement_lines.h"
#include "table_facts.h"

namespace fendrake {

void SetPrimaryKeysSQL(TADOQuery& Qry2) {
    SetUpQuery(Qry2, CatalogueStatement(TStatementId::PrimaryKeys));
}

size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2, TADOQuery& Qry3) {
    return WritePrimaryKeys(file, Qry2, ReadIndexKinds(Qry3), ReadConstraintStates(Qry3), {});
}

size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2, const TIndexKinds& kinds,
                        const TConstraintStates& states, const TTableFacts& facts) {
    WriteSectionOpening(file, TSection::PrimaryKeys);
    // An index-organised table holds its key in its CREATE TABLE; a table the script does
    // not create gets no key.
    const auto stepOverLeftOut = [&] {
        while (!Qry2.Eof()) {
            const std::string& table = Qry2.FieldByName("TABLE_NAME").AsString();
            const TIotKey* iotKey = facts.IotKey(table);
            if (!facts.LeavesOutTable(table) &&
                (iotKey == nullptr ||
                 iotKey->constraintName != Qry2.FieldByName("CONSTRAINT_NAME").AsString()))
                return;
            Qry2.Next();
        }
    };
    Qry2.Open();
    Qry2.First();
    stepOverLeftOut();
    size_t keys = 0;
    while (!Qry2.Eof()) {
        const std::string key = Qry2.FieldByName("CONSTRAINT_NAME").AsString();
        file.WriteLine("ALTER TABLE " + ObjectName(Qry2.FieldByName("TABLE_NAME").AsString()) +
                       " ADD CONSTRAINT " + ObjectName(key) + " PRIMARY KEY (");
        ++keys;
        for (;;) {
            const std::string column =
                "  " + ObjectName(Qry2.FieldByName("COLUMN_NAME").AsString());
            // A temporary table's key index has no segment of its own to place.
            const bool temporary = facts.IsTemporary(Qry2.FieldByName("TABLE_NAME").AsString());
            const std::string tablespace =
                temporary ? "" : ObjectName(Qry2.FieldByName("TABLESPACE_NAME").AsString());
            std::optional<std::string> storage = temporary ? std::nullopt : StorageLine(Qry2);
            Qry2.Next();
            if (!Qry2.Eof() && Qry2.FieldByName("CONSTRAINT_NAME").AsString() == key) {
                file.WriteLine(column + ",");
                continue;
            }
            stepOverLeftOut();
            // The group's last row gives the index's tablespace and storage.
            file.WriteLine(column);
            // The key's index has the key's name.
            const std::string attributes = IndexAttributes(FindIndexKind(kinds, key));
            TStatementEnd end;
            if (IsDisabled(states, key)) {
                // Oracle takes a USING INDEX clause only for a key it enables.
                end.Add(")");
                storage.reset();
            } else if (!tablespace.empty()) {
                end.Add(") USING INDEX TABLESPACE " + tablespace + attributes);
            } else {
                end.Add(attributes.empty() ? ")" : ") USING INDEX" + attributes);
            }
            end.SetStorage(std::move(storage));
            end.SetBeforeTerminator(StateClauses(states, key));
            const bool hasStorage = end.HasStorage();
            end.WriteTo(file);
            if (!Qry2.Eof() && hasStorage) file.WriteEmptyLine();
            break;
        }
    }
    return keys;
}

}  // namespace fendrake
