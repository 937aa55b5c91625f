/*
 * Writes one section of COMMENT ON statements for tables and one for columns. Each public call
 * opens its section and loads its catalogue statement into the query. It then runs a shared row
 * loop that differs only in the target keyword and in how the object name is built.
 */
#include "comments.h"

#include "object_names.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"
#include "sql_literal.h"

namespace fendrake {
namespace {

// One COMMENT statement per commented row, each on exactly one line.
size_t WriteComments(TScriptFile& file, TADOQuery& Qry3, const std::string& target,
                     std::string (*objectName)(TADOQuery&)) {
    size_t written = 0;
    Qry3.Open();
    Qry3.First();
    while (!Qry3.Eof()) {
        TField& comments = Qry3.FieldByName("COMMENTS");
        // Rows without a comment are skipped and not counted.
        if (!comments.IsNull()) {
            file.WriteLine(LineBreaksToSpaces("COMMENT ON " + target + " " + objectName(Qry3) +
                                              " IS '" + QuoteLiteral(comments.AsString()) + "';"));
            ++written;
        }
        Qry3.Next();
    }
    return written;
}

std::string TableName(TADOQuery& query) {
    return ObjectName(query.FieldByName("TABLE_NAME").AsString());
}

// A column is named with its table in front, as TABLE.COLUMN.
std::string ColumnName(TADOQuery& query) {
    return ObjectName(query.FieldByName("TABLE_NAME").AsString()) + "." +
           ObjectName(query.FieldByName("COLUMN_NAME").AsString());
}

}  // namespace

void SetTableCommentsSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TableComments));
}

void SetColumnCommentsSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::ColumnComments));
}

size_t WriteTableComments(TScriptFile& file, TADOQuery& Qry3) {
    WriteSectionOpening(file, TSection::TableComments);
    SetTableCommentsSQL(Qry3);
    // The count returned is of statements written, not of rows read.
    return WriteComments(file, Qry3, "TABLE", TableName);
}

size_t WriteColumnComments(TScriptFile& file, TADOQuery& Qry3) {
    WriteSectionOpening(file, TSection::ColumnComments);
    SetColumnCommentsSQL(Qry3);
    return WriteComments(file, Qry3, "COLUMN", ColumnName);
}

}  // namespace fendrake
