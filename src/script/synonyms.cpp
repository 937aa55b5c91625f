/*
 * Writes the synonyms section: sets up the synonyms statement on Qry3 for the given user, writes
 * one CREATE SYNONYM or CREATE PUBLIC SYNONYM line per row, and returns how many lines were
 * written.
 */
#include "synonyms.h"

#include <string>

#include "field.h"
#include "object_names.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"

namespace fendrake {

void SetSynonymSQL(TADOQuery& query, const std::string& userName) {
    SetUpQuery(query, CatalogueStatement(TStatementId::Synonyms, UpperAscii(userName)));
}

size_t WriteSynonyms(TScriptFile& file, TADOQuery& Qry3, const std::string& userName) {
    WriteSectionOpening(file, TSection::Synonyms);
    SetSynonymSQL(Qry3, userName);
    Qry3.Open();
    Qry3.First();
    size_t written = 0;
    while (!Qry3.Eof()) {
        // A row whose OWNER is PUBLIC becomes a public synonym; a row with any other owner gives a
        // private one, written without that owner's name.
        std::string line = Qry3.FieldByName("OWNER").AsString() == "PUBLIC"
                               ? "CREATE PUBLIC SYNONYM "
                               : "CREATE SYNONYM ";
        line += OneLineObjectName(Qry3.FieldByName("SYNONYM_NAME").AsString()) + " FOR " +
                OneLineObjectName(Qry3.FieldByName("TABLE_OWNER").AsString()) + "." +
                OneLineObjectName(Qry3.FieldByName("TABLE_NAME").AsString()) + ";";
        Qry3.Next();
        file.WriteLine(RemoveLineBreaks(line));
        ++written;
    }
    // Qry3 stays open; the next set-up closes it.
    return written;
}

}  // namespace fendrake
