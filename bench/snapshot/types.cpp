/*
 * Generates a table's object type: attributes from its leading columns, getter members as many as
 * the mix draws, a spec and a body stored as USER_SOURCE, USER_PROCEDURES rows for the two fixed
 * members, and an EXECUTE grant to APPS.
 */
#include <algorithm>
#include <cstddef>
#include <string>

#include "fill_template.h"
#include "plsql_templates.h"
#include "privileges.h"
#include "stored_source.h"
#include "text.h"

namespace fendrake::bench {

void WriteType(TGeneration& g, const TTable& table) {
    const std::string name = table.name + "_T";
    const std::string lower = Lower(name);
    const std::string key = Lower(table.columns[0].name);
    // The object id is taken before any text is built and is shared by both USER_PROCEDURES rows.
    const int64_t objectId = NextObjectId(g);

    std::string attributes;
    // At most the first eight columns become attributes.
    const size_t count = std::min<size_t>(table.columns.size(), 8);
    for (size_t a = 0; a < count; ++a) {
        const TColumn& column = table.columns[a];
        // Only a DATA_TYPE of exactly NUMBER stays numeric; FLOAT, DATE, BINARY_DOUBLE and the
        // rest become VARCHAR2(4000).
        attributes +=
            Fill(kTypeAttribute,
                 {{"attribute", Lower(column.name)},
                  {"datatype", column.type.dataType == "NUMBER" ? "NUMBER" : "VARCHAR2(4000)"}});
    }
    const int members = g.mix.typeMembers.Draw(g.random);
    std::string getterSpecs;
    std::string getterBodies;
    // Getters count from 1, and their spec and body text are built in the same loop, so both list
    // the same members.
    for (int m = 1; m <= members; ++m) {
        const std::string n = std::to_string(m);
        getterSpecs += Fill(kTypeGetterSpec, {{"key", key}, {"n", n}});
        getterBodies += Fill(kTypeGetterBody, {{"key", key}, {"n", n}});
    }

    StoreSource(
        g, name, "TYPE",
        Fill(kTypeSpec, {{"type", lower}, {"attributes", attributes}, {"getters", getterSpecs}}));
    // Only to_string and validate get rows, as subprograms 1 and 2; the getters get none.
    g.dictionary.procedures.Row({name, "TO_STRING", objectId, 1, nullptr, "TYPE", "DEFINER"});
    g.dictionary.procedures.Row({name, "VALIDATE", objectId, 2, nullptr, "TYPE", "DEFINER"});
    StoreSource(
        g, name, "TYPE BODY",
        Fill(kTypeBody,
             {{"type", lower}, {"getters", getterBodies}, {"TABLE", table.name}, {"key", key}}));
    WriteGrant(g, g.options.user, "APPS", name, "EXECUTE", false);
}

}  // namespace fendrake::bench
