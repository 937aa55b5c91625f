#include "indexes.h"

#include "index_kinds.h"
#include "object_names.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"
#include "statement_lines.h"
#include "table_facts.h"

namespace fendrake {
namespace {

std::string CreateLine(const std::string& index, bool unique, const TIndexKind* kind,
                       const std::string& table) {
    const char* create = unique           ? "CREATE UNIQUE INDEX "
                         : IsBitmap(kind) ? "CREATE BITMAP INDEX "
                                          : "CREATE INDEX ";
    return create + ObjectName(index) + " ON " + ObjectName(table) + "(";
}

// The column's line: a function-based index's expression in place of its hidden column.
std::string ColumnLine(const std::string& column,
                       const std::map<long, TIndexExpression>* expressions, long position) {
    if (expressions == nullptr) return ObjectName(column);
    const auto expression = expressions->find(position);
    if (expression == expressions->end()) return ObjectName(column);
    return LineBreaksToSpaces(expression->second.text) +
           (expression->second.descending ? " DESC" : "");
}

}  // namespace

void SetIndexesSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::Indexes));
}

size_t WriteIndexes(TScriptFile& file, TADOQuery& Qry3) {
    return WriteIndexes(file, Qry3, ReadIndexKinds(Qry3), {});
}

size_t WriteIndexes(TScriptFile& file, TADOQuery& Qry3, const TIndexKinds& kinds,
                    const TTableFacts& facts) {
    WriteSectionOpening(file, TSection::Indexes);
    // Read before the described statement takes the query; it holds only the indexes
    // that have something to add.
    const TIndexExpressions allExpressions = ReadIndexExpressions(Qry3);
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
        const TIndexKind* kind = FindIndexKind(kinds, index);
        const auto found = allExpressions.find(index);
        const auto* expressions = found == allExpressions.end() ? nullptr : &found->second;
        file.WriteLine(CreateLine(index, unique, kind, Qry3.FieldByName("TABLE_NAME").AsString()));
        ++indexes;
        for (long position = 1;; ++position) {
            if (position > 1) file.WriteLine(",");
            file.WriteLine(
                ColumnLine(Qry3.FieldByName("COLUMN_NAME").AsString(), expressions, position));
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
            if (IsDomain(kind)) {
                // The index type keeps its own storage.
                end.Add(")" + DomainClause(*kind));
            } else {
                end.Add((tablespace.empty() ? ")" : ") TABLESPACE " + tablespace) +
                        (local ? " LOCAL" : "") + IndexAttributes(kind));
                end.SetStorage(std::move(storage));
            }
            end.WriteTo(file);
            if (!Qry3.Eof()) file.WriteBlankLine();
            break;
        }
    }
    return indexes;
}

}  // namespace fendrake
