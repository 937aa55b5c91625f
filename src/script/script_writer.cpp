/*
 * Sends one section to its writer, handing it the session's queries and whatever the session holds
 * for it. Qry3 serves most sections, Qry serves the tables and stored source, and Qry2 serves only
 * the primary keys. The index kinds, constraint states and table facts come from the session for
 * the sections that use them. Each writer's count is returned unchanged.
 */
#include "script_writer.h"

#include "comments.h"
#include "constraints.h"
#include "dictionary_session.h"
#include "foreign_keys.h"
#include "generated_checks.h"
#include "indexes.h"
#include "object_states.h"
#include "primary_keys.h"
#include "privileges.h"
#include "sequences.h"
#include "stored_source.h"
#include "synonyms.h"
#include "tables.h"
#include "views.h"

namespace fendrake {

size_t WriteSection(TScriptFile& file, TSection section, TDictionarySession& queries) {
    switch (section) {
        case TSection::Tables: {
            // The facts are fetched in a statement of their own, so they are ready before
            // ReadNoLoggingTables runs on Qry3; evaluation order among the call's arguments alone
            // would leave that order unspecified.
            const TTableFacts& facts = queries.TableFacts();
            return WriteTables(file, queries.Qry, ReadNoLoggingTables(queries.Qry3), facts);
        }
        case TSection::TableComments:
            return WriteTableComments(file, queries.Qry3);
        case TSection::ColumnComments:
            return WriteColumnComments(file, queries.Qry3);
        case TSection::PrimaryKeys:
            return WritePrimaryKeys(file, queries.Qry2, queries.IndexKinds(),
                                    queries.ConstraintStates(), queries.TableFacts());
        case TSection::Indexes:
            // Qry3 is passed for the index rows, while kinds and facts come from the session
            // already read.
            return WriteIndexes(file, queries.Qry3, queries.IndexKinds(), queries.TableFacts());
        case TSection::CheckConstraints:
            return WriteCheckConstraints(file, queries.Qry3, queries.ConstraintStates());
        case TSection::UniqueConstraints:
            return WriteUniqueConstraints(file, queries.Qry3, queries.ConstraintStates());
        case TSection::Sequences:
            return WriteSequences(file, queries.Qry3, queries.TableFacts());
        // The six stored-source sections share one writer, which tells them apart by the section
        // it is given.
        case TSection::Types:
        case TSection::TypeBodies:
        case TSection::ProcAndFunc:
        case TSection::Packages:
        case TSection::PackageBodies:
        case TSection::Triggers:
            return WriteStoredSource(file, section, queries.Qry, queries.Qry3);
        case TSection::Synonyms:
            // Synonyms and views also receive the session's user name.
            return WriteSynonyms(file, queries.Qry3, queries.FUserName);
        case TSection::Privileges:
            return WritePrivileges(file, queries.Qry3);
        case TSection::Views:
            return WriteViews(file, queries.Qry3, queries.FUserName);
        case TSection::ForeignKeys:
            return WriteForeignKeys(file, queries.Qry3);
        case TSection::GeneratedChecks:
            return WriteGeneratedChecks(file, queries.Qry3, queries.ConstraintStates());
    }
    // A section value that no case names writes nothing and counts zero.
    return 0;
}

}  // namespace fendrake
