#include "tables.h"

#include <map>
#include <utility>

#include "column_clauses.h"
#include "column_types.h"
#include "connection.h"
#include "exception.h"
#include "fact_rows.h"
#include "object_names.h"
#include "object_states.h"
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
    return {ObjectName(query.FieldByName("TABLESPACE_NAME").AsString()),
            query.FieldByName("PCT_FREE").AsString(), query.FieldByName("PCT_USED").AsString(),
            StorageLine(query)};
}

using TColumnKey = std::pair<std::string, std::string>;  // table, column

// Facts the tables statement does not carry, each read by one statement of its own the
// first time a row needs it.
class TColumnExtras {
  public:
    explicit TColumnExtras(TADOQuery& tables)
        : tables_(tables),
          textDefaults_(tables.StatementId() == TStatementId::TablesWithTextDefaults) {}

    // The shape of a VECTOR column. A dictionary without the vector columns (before
    // 23ai, or a snapshot) knows none: the column then stops the run as before.
    std::optional<TVectorShape> VectorShape(const std::string& table, const std::string& column) {
        if (!vectorShapes_) {
            vectorShapes_.emplace();
            TADOQuery query(tables_.Connection());
            const auto Flexible = [&query](const char* name) {
                const std::string text = query.FieldByName(name).AsString();
                return text.empty() ? std::string("*") : text;
            };
            ForEachFactRow(query, CatalogueStatement(TStatementId::VectorColumns), [&] {
                vectorShapes_->emplace(Key(query),
                                       TVectorShape{Flexible("VECTOR_DIMENSION_COUNT"),
                                                    Flexible("VECTOR_DIMENSION_FORMAT")});
            });
        }
        const auto found = vectorShapes_->find({table, column});
        if (found == vectorShapes_->end()) return std::nullopt;
        return found->second;
    }

    // The default of the current row. Read from the tables statement's VARCHAR2 form, a
    // default too long for it comes whole from the LONG.
    std::string Default() {
        const std::string& text = tables_.FieldByName("DATA_DEFAULT").AsString();
        if (!textDefaults_) return text;
        if (!longDefaults_) {
            longDefaults_.emplace();
            ForEachRows(TStatementId::LongDefaults, [this](TADOQuery& query) {
                longDefaults_->emplace(Key(query), query.FieldByName("DATA_DEFAULT").AsString());
            });
        }
        const auto found = longDefaults_->find(Key(tables_));
        return found == longDefaults_->end() ? text : found->second;
    }

  private:
    static TColumnKey Key(TADOQuery& query) {
        return {query.FieldByName("TABLE_NAME").AsString(),
                query.FieldByName("COLUMN_NAME").AsString()};
    }

    void ForEachRows(TStatementId id, const std::function<void(TADOQuery&)>& row) {
        TADOQuery query(tables_.Connection());
        ForEachRow(query, CatalogueStatement(id), [&] { row(query); });
    }

    TADOQuery& tables_;
    bool textDefaults_;
    std::optional<std::map<TColumnKey, TVectorShape>> vectorShapes_;
    std::optional<std::map<TColumnKey, std::string>> longDefaults_;
};

// The column line of the current row, without what follows it.
std::string ColumnLine(TADOQuery& query, TColumnExtras& extras, const TColumnFacts* facts) {
    const std::string defaultText = TrimBlanks(extras.Default());
    if (facts != nullptr) return KindColumnLine(query, *facts, defaultText);
    std::string line =
        "  " + ObjectName(query.FieldByName("COLUMN_NAME").AsString()) +
        ColumnTypeText(query, [&extras](const std::string& table, const std::string& column) {
            return extras.VectorShape(table, column);
        });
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

void OpenTables(TADOQuery& query) {
    if (query.Connection().Session().Dialect() == TSqlDialect::Oracle) {
        try {
            SetUpQuery(query, CatalogueStatement(TStatementId::TablesWithTextDefaults));
            query.Open();
            return;
        } catch (const EDatabaseError&) {
            // Before 12.2 there is no DATA_DEFAULT_VC: the described statement, as always.
        }
    }
    SetTableSQL(query);
    query.Open();
}

size_t WriteTables(TScriptFile& file, TADOQuery& Qry) { return WriteTables(file, Qry, {}, {}); }

size_t WriteTables(TScriptFile& file, TADOQuery& Qry, TADOQuery& Qry3) {
    return WriteTables(file, Qry, ReadNoLoggingTables(Qry3), {});
}

size_t WriteTables(TScriptFile& file, TADOQuery& Qry, const std::set<std::string>& noLogging,
                   const TTableFacts& facts) {
    const auto stepOverLeftOut = [&] {
        while (!Qry.Eof() && facts.LeavesOut(Qry.FieldByName("TABLE_NAME").AsString(),
                                             Qry.FieldByName("COLUMN_NAME").AsString()))
            Qry.Next();
    };
    Qry.First();
    stepOverLeftOut();
    std::string tableName = "  ";
    TTableAttributes attributes;
    TColumnExtras extras(Qry);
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
        std::string line = ColumnLine(
            Qry, extras, facts.Column(tableName, Qry.FieldByName("COLUMN_NAME").AsString()));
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
            WriteTableEnd(file, line, attributes, Qry.Eof(), noLogging.contains(tableName));
        }
    }
    return tables;
}

}  // namespace fendrake
