#include "tables.h"

#include "column_types.h"
#include "object_states.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"
#include "statement_lines.h"
#include "utils.h"

namespace fendrake {
namespace {

// The table-level values of the current row, kept for the closing lines.
struct TTableAttributes {
    std::string tablespace;
    std::string pctFree;
    std::string pctUsed;
    std::optional<std::string> storage;
};

TTableAttributes ReadAttributes(TADOQuery& query) {
    return {query.FieldByName("TABLESPACE_NAME").AsString(),
            query.FieldByName("PCT_FREE").AsString(), query.FieldByName("PCT_USED").AsString(),
            StorageLine(query)};
}

// The column line of the current row, without what follows it.
std::string ColumnLine(TADOQuery& query) {
    std::string line = "  " + query.FieldByName("COLUMN_NAME").AsString() + ColumnTypeText(query);
    const std::string defaultText = TrimBlanks(query.FieldByName("DATA_DEFAULT").AsString());
    if (!defaultText.empty()) line += " DEFAULT " + defaultText;
    if (TrimBlanks(query.FieldByName("NULLABLE").AsString()) == "N") line += " NOT NULL";
    return line;
}

// The last column line and the closing lines of a table. A middle table is closed
// after its column line with ") ", the last one on a line of its own. NOLOGGING ends
// the line before the storage line: the PCT values' line when there is one.
void WriteTableEnd(TScriptFile& file, const std::string& lastColumnLine,
                   const TTableAttributes& table, bool lastTable, bool noLogging) {
    TStatementEnd end;
    if (lastTable) {
        end.Add(lastColumnLine);
        end.Add(table.tablespace.empty() ? ")" : ")TABLESPACE " + table.tablespace + " ");
    } else {
        end.Add(lastColumnLine + ") ");
        if (!table.tablespace.empty()) end.Add(" TABLESPACE " + table.tablespace + " ");
    }
    std::string pct;
    if (!table.pctFree.empty()) pct += " PCTFREE " + table.pctFree;
    if (!table.pctUsed.empty()) pct += " PCTUSED " + table.pctUsed;
    if (!pct.empty()) end.Add(" " + pct);
    if (noLogging) end.AppendWord("NOLOGGING");
    end.SetStorage(table.storage);
    end.WriteTo(file);
    if (!lastTable) file.WriteBlankLine();
}

}  // namespace

void SetTableSQL(TADOQuery& query) { SetUpQuery(query, CatalogueStatement(TStatementId::Tables)); }

size_t WriteTables(TScriptFile& file, TADOQuery& Qry, TADOQuery& Qry3) {
    Qry.First();
    std::string tableName = "  ";
    TTableAttributes attributes;
    size_t tables = 0;
    WriteSectionOpening(file, TSection::Tables);
    const std::set<std::string> noLogging = ReadNoLoggingTables(Qry3);
    while (!Qry.Eof()) {
        const std::string& rowTable = Qry.FieldByName("TABLE_NAME").AsString();
        if (rowTable != tableName) {
            tableName = rowTable;
            file.WriteLine("CREATE TABLE " + tableName + " (");
            ++tables;
            // Every row of a table carries the same table values: read them once.
            attributes = ReadAttributes(Qry);
        }
        const std::string line = ColumnLine(Qry);
        Qry.Next();
        if (Qry.Eof()) {
            WriteTableEnd(file, line, attributes, true, noLogging.contains(tableName));
        } else if (Qry.FieldByName("TABLE_NAME").AsString() == tableName) {
            file.WriteLine(line + ",");
        } else {
            WriteTableEnd(file, line, attributes, false, noLogging.contains(tableName));
        }
    }
    return tables;
}

}  // namespace fendrake
