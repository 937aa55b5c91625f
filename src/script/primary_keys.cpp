#include "primary_keys.h"

#include "index_kinds.h"
#include "object_states.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"
#include "statement_lines.h"

namespace fendrake {

void SetPrimaryKeysSQL(TADOQuery& Qry2) {
    SetUpQuery(Qry2, CatalogueStatement(TStatementId::PrimaryKeys));
}

size_t WritePrimaryKeys(TScriptFile& file, TADOQuery& Qry2, TADOQuery& Qry3) {
    WriteSectionOpening(file, TSection::PrimaryKeys);
    const TIndexKinds kinds = ReadIndexKinds(Qry3);
    const TConstraintStates states = ReadConstraintStates(Qry3);
    Qry2.Open();
    Qry2.First();
    size_t keys = 0;
    while (!Qry2.Eof()) {
        const std::string key = Qry2.FieldByName("CONSTRAINT_NAME").AsString();
        file.WriteLine("ALTER TABLE " + Qry2.FieldByName("TABLE_NAME").AsString() +
                       " ADD CONSTRAINT " + key + " PRIMARY KEY (");
        ++keys;
        for (;;) {
            const std::string column = "  " + Qry2.FieldByName("COLUMN_NAME").AsString();
            const std::string tablespace = Qry2.FieldByName("TABLESPACE_NAME").AsString();
            std::optional<std::string> storage = StorageLine(Qry2);
            Qry2.Next();
            if (!Qry2.Eof() && Qry2.FieldByName("CONSTRAINT_NAME").AsString() == key) {
                file.WriteLine(column + ",");
                continue;
            }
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
