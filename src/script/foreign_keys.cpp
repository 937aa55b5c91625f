/*
 * Writes the foreign keys section from three statements run in turn on Qry3: the constraints with
 * their states, each constraint's own columns by constraint name, and the referenced keys' columns
 * by owner and constraint name. Each constraint is then matched against both lists and written as
 * one ALTER TABLE ... ADD CONSTRAINT ... FOREIGN KEY statement, or as a comment line naming what
 * could not be read. The count returned takes in only the statements, not those comment lines.
 */
#include "foreign_keys.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "object_names.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"

namespace fendrake {
namespace {

// One row of the constraints statement; referencedOwner and referencedKey name the parent
// constraint and together form the key looked up in the referenced map.
struct TForeignKey {
    std::string owner;
    std::string table;
    std::string name;
    std::string referencedOwner;
    std::string referencedKey;
    std::string deleteRule;
    std::string deferrable;
    std::string deferred;
    std::string status;
    std::string validated;
};

struct TKeyColumns {
    std::string table;
    std::vector<std::string> columns;  // in key order
};

// Each name is quoted and joined with a comma and blank inside parentheses, so columns A and B
// give "(A, B)" when both stay unquoted; an empty list gives "()".
std::string ColumnList(const std::vector<std::string>& columns) {
    std::string list;
    for (const std::string& column : columns)
        list += (list.empty() ? "" : ", ") + ObjectNameQuotingMultibyte(column);
    return "(" + list + ")";
}

// What the constraint does beyond the reference, so that loading the script gives a
// constraint in the same state: its delete rule, deferrability and status.
std::string StateClauses(const TForeignKey& key) {
    std::string clauses;
    // Any other delete rule, such as NO ACTION, adds no clause.
    if (key.deleteRule == "CASCADE") clauses += " ON DELETE CASCADE";
    if (key.deleteRule == "SET NULL") clauses += " ON DELETE SET NULL";
    if (key.deferrable == "DEFERRABLE") {
        clauses += " DEFERRABLE";
        if (key.deferred == "DEFERRED") clauses += " INITIALLY DEFERRED";
    }
    // Only the exact text NOT VALIDATED counts as unvalidated, so an empty field counts as
    // validated.
    const bool validated = key.validated != "NOT VALIDATED";
    // Enabled and validated adds nothing; enabled and unvalidated gives " NOVALIDATE"; disabled
    // and validated gives " DISABLE VALIDATE".
    if (key.status == "DISABLED") {
        // DISABLE alone means DISABLE NOVALIDATE.
        clauses += validated ? " DISABLE VALIDATE" : " DISABLE";
    } else if (!validated) {
        clauses += " NOVALIDATE";
    }
    return clauses;
}

}  // namespace

size_t WriteForeignKeys(TScriptFile& file, TADOQuery& Qry3) {
    WriteSectionOpening(file, TSection::ForeignKeys);
    std::vector<TForeignKey> keys;
    ForEachRow(Qry3, CatalogueStatement(TStatementId::ForeignKeys), [&] {
        keys.push_back(
            {Qry3.FieldByName("OWNER").AsString(), Qry3.FieldByName("TABLE_NAME").AsString(),
             Qry3.FieldByName("CONSTRAINT_NAME").AsString(), Qry3.FieldByName("R_OWNER").AsString(),
             Qry3.FieldByName("R_CONSTRAINT_NAME").AsString(),
             Qry3.FieldByName("DELETE_RULE").AsString(), Qry3.FieldByName("DEFERRABLE").AsString(),
             Qry3.FieldByName("DEFERRED").AsString(), Qry3.FieldByName("STATUS").AsString(),
             Qry3.FieldByName("VALIDATED").AsString()});
    });
    // Keyed by the constraint name alone; columns are appended in the order the statement returns
    // its rows.
    std::map<std::string, std::vector<std::string>> columns;  // by constraint name
    ForEachRow(Qry3, CatalogueStatement(TStatementId::ForeignKeyColumns), [&] {
        columns[Qry3.FieldByName("CONSTRAINT_NAME").AsString()].push_back(
            Qry3.FieldByName("COLUMN_NAME").AsString());
    });
    // Keyed by owner as well, since the parent may belong to another owner; each row of one key
    // sets the same table again.
    std::map<std::pair<std::string, std::string>, TKeyColumns> referenced;  // by owner, name
    ForEachRow(Qry3, CatalogueStatement(TStatementId::ReferencedKeyColumns), [&] {
        TKeyColumns& key = referenced[{Qry3.FieldByName("OWNER").AsString(),
                                       Qry3.FieldByName("CONSTRAINT_NAME").AsString()}];
        key.table = Qry3.FieldByName("TABLE_NAME").AsString();
        key.columns.push_back(Qry3.FieldByName("COLUMN_NAME").AsString());
    });

    size_t written = 0;
    for (const TForeignKey& key : keys) {
        const std::string subject =
            ObjectNameQuotingMultibyte(key.name) + " ON " + ObjectNameQuotingMultibyte(key.table);
        const auto own = columns.find(key.name);
        const auto parent = referenced.find({key.referencedOwner, key.referencedKey});
        // Without its columns no statement can be written; the line says what is missing.
        if (own == columns.end()) {
            file.WriteLine("-- " + subject + " left out: its columns cannot be read");
            continue;
        }
        if (parent == referenced.end()) {
            file.WriteLine("-- " + subject + " left out: the columns of the referenced key " +
                           ObjectNameQuotingMultibyte(key.referencedOwner) + "." +
                           ObjectNameQuotingMultibyte(key.referencedKey) + " cannot be read");
            continue;
        }
        // A parent of the same owner is written unqualified; otherwise its owner is put before the
        // table, as in OTHER.PARENT_TABLE.
        const std::string parentOwner = key.referencedOwner == key.owner
                                            ? ""
                                            : ObjectNameQuotingMultibyte(key.referencedOwner) + ".";
        file.WriteLine("ALTER TABLE " + ObjectNameQuotingMultibyte(key.table) + " ADD CONSTRAINT " +
                       ObjectNameQuotingMultibyte(key.name) + " FOREIGN KEY " +
                       ColumnList(own->second) + " REFERENCES " + parentOwner +
                       ObjectNameQuotingMultibyte(parent->second.table) + " " +
                       ColumnList(parent->second.columns) + StateClauses(key) + ";");
        ++written;
    }
    return written;
}

}  // namespace fendrake
