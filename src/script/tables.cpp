#include "tables.h"

#include "column_clauses.h"
#include "column_types.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"
#include "statement_lines.h"
#include "table_clauses.h"
#include "table_facts.h"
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
std::string ColumnLine(TADOQuery& query, const TColumnFacts* facts) {
    if (facts != nullptr) return KindColumnLine(query, *facts);
    std::string line = "  " + query.FieldByName("COLUMN_NAME").AsString() + ColumnTypeText(query);
    const std::string defaultText = TrimBlanks(query.FieldByName("DATA_DEFAULT").AsString());
    if (!defaultText.empty()) line += " DEFAULT " + defaultText;
    if (TrimBlanks(query.FieldByName("NULLABLE").AsString()) == "N") line += " NOT NULL";
    return line;
}

// The last column line and the closing lines of a table. A middle table is closed
// after its column line with ") ", the last one on a line of its own.
void WriteTableEnd(TScriptFile& file, const std::string& lastColumnLine,
                   const TTableAttributes& table, bool lastTable) {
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
    end.SetStorage(table.storage);
    end.WriteTo(file);
    if (!lastTable) file.WriteBlankLine();
}

// The closing lines of a temporary, index-organised or partitioned table.
void WriteTableKindEnd(TScriptFile& file, const std::string& lastColumnLine,
                       const std::vector<std::string>& clauses, bool lastTable) {
    TStatementEnd end;
    end.Add(lastColumnLine + ")");
    for (const std::string& clause : clauses) end.Add(clause);
    end.WriteTo(file);
    if (!lastTable) file.WriteBlankLine();
}

}  // namespace

void SetTableSQL(TADOQuery& query) { SetUpQuery(query, CatalogueStatement(TStatementId::Tables)); }

size_t WriteTables(TScriptFile& file, TADOQuery& Qry) { return WriteTables(file, Qry, {}); }

size_t WriteTables(TScriptFile& file, TADOQuery& Qry, const TTableFacts& facts) {
    const auto stepOverLeftOut = [&] {
        while (!Qry.Eof() && facts.LeavesOut(Qry.FieldByName("TABLE_NAME").AsString(),
                                             Qry.FieldByName("COLUMN_NAME").AsString()))
            Qry.Next();
    };
    Qry.First();
    stepOverLeftOut();
    std::string tableName = "  ";
    TTableAttributes attributes;
    size_t tables = 0;
    WriteSectionOpening(file, TSection::Tables);
    while (!Qry.Eof()) {
        const std::string& rowTable = Qry.FieldByName("TABLE_NAME").AsString();
        if (rowTable != tableName) {
            tableName = rowTable;
            for (const std::string& comment : TableComments(tableName, facts))
                file.WriteLine(comment);
            file.WriteLine(CreateTableLine(tableName, facts));
            ++tables;
            // Every row of a table carries the same table values: read them once.
            attributes = ReadAttributes(Qry);
        }
        std::string line =
            ColumnLine(Qry, facts.Column(tableName, Qry.FieldByName("COLUMN_NAME").AsString()));
        Qry.Next();
        stepOverLeftOut();
        if (!Qry.Eof() && Qry.FieldByName("TABLE_NAME").AsString() == tableName) {
            file.WriteLine(line + ",");
            continue;
        }
        for (std::string& more : ClosingColumnLines(tableName, facts)) {
            file.WriteLine(line + ",");
            line = std::move(more);
        }
        if (const auto clauses = TableKindClauses(tableName, facts)) {
            WriteTableKindEnd(file, line, *clauses, Qry.Eof());
        } else {
            WriteTableEnd(file, line, attributes, Qry.Eof());
        }
    }
    return tables;
}

}  // namespace fendrake
