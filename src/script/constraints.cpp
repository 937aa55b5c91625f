/*
 * Writes ALTER TABLE ... ADD CONSTRAINT statements for check and unique constraints, each followed
 * by its state clauses. The overloads without states first read them through the same query,
 * before its statement is replaced, then call the fuller overload.
 */
#include "constraints.h"

#include "object_names.h"
#include "object_states.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"

namespace fendrake {

void SetCheckConstraintsSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::CheckConstraints));
}

void SetUniqueConstraintsSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::UniqueConstraints));
}

size_t WriteCheckConstraints(TScriptFile& file, TADOQuery& Qry3) {
    return WriteCheckConstraints(file, Qry3, ReadConstraintStates(Qry3));
}

size_t WriteCheckConstraints(TScriptFile& file, TADOQuery& Qry3, const TConstraintStates& states) {
    WriteSectionOpening(file, TSection::CheckConstraints);
    SetCheckConstraintsSQL(Qry3);
    Qry3.Open();
    Qry3.First();
    size_t written = 0;
    while (!Qry3.Eof()) {
        // Each row is one check constraint, written on one line.
        const std::string& name = Qry3.FieldByName("CONSTRAINT_NAME").AsString();
        // A condition over several lines keeps its words apart on the one line.
        file.WriteLine(LineBreaksToSpaces("ALTER TABLE " +
                                          ObjectName(Qry3.FieldByName("TABLE_NAME").AsString()) +
                                          " ADD CONSTRAINT " + ObjectName(name) + " CHECK (" +
                                          Qry3.FieldByName("SEARCH_CONDITION").AsString() + ")" +
                                          StateClauses(states, name) + ";"));
        ++written;
        Qry3.Next();
    }
    return written;
}

size_t WriteUniqueConstraints(TScriptFile& file, TADOQuery& Qry3) {
    return WriteUniqueConstraints(file, Qry3, ReadConstraintStates(Qry3));
}

size_t WriteUniqueConstraints(TScriptFile& file, TADOQuery& Qry3, const TConstraintStates& states) {
    WriteSectionOpening(file, TSection::UniqueConstraints);
    Qry3.Close();
    SetUniqueConstraintsSQL(Qry3);
    Qry3.Open();
    Qry3.First();
    size_t written = 0;
    while (!Qry3.Eof()) {
        // Consecutive rows with the same constraint name are the columns of one constraint. The
        // line is rebuilt at each row and written only when the next row belongs to another
        // constraint or none remains. For rows (C1, A), (C1, B), (C2, X) this writes UNIQUE (A, B)
        // for C1, then UNIQUE (X) for C2.
        const std::string constraint = Qry3.FieldByName("CONSTRAINT_NAME").AsString();
        std::string columns;
        for (;;) {
            if (!columns.empty()) columns += ", ";
            columns += OneLineObjectName(Qry3.FieldByName("COLUMN_NAME").AsString());
            const std::string line =
                "ALTER TABLE " + OneLineObjectName(Qry3.FieldByName("TABLE_NAME").AsString()) +
                " ADD CONSTRAINT " + OneLineObjectName(constraint) + " UNIQUE (" + columns + ") " +
                Qry3.FieldByName("DEFERRABLE").AsString() + StateClauses(states, constraint) + ";";
            Qry3.Next();
            if (!Qry3.Eof() && Qry3.FieldByName("CONSTRAINT_NAME").AsString() == constraint)
                continue;
            file.WriteLine(RemoveLineBreaks(line));
            // Counts constraints, not rows.
            ++written;
            break;
        }
    }
    return written;
}

}  // namespace fendrake
