/*
 * Builds a PL/SQL package for a table from text templates: a spec declaring its subprograms,
 * usually a body, the USER_PROCEDURES rows for the package and each subprogram, and two EXECUTE
 * grants. Subprograms picks the list, NamesOf derives the table's names once, and each subprogram
 * is filled into spec and body through Declaration, so both show the same heading. Random draws
 * come in a fixed order, list length, rights, versions, each spec's comment and date, body,
 * grants, and a seed's output depends on that order.
 */
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "application_names.h"
#include "fill_template.h"
#include "plsql_templates.h"
#include "privileges.h"
#include "stored_source.h"
#include "text.h"

namespace fendrake::bench {
namespace {

// One subprogram of the package: the template text it is filled from, plus the column and overload
// number that only some kinds use.
struct TSubprogram {
    const TSubprogramText* text;
    std::string name;
    std::string column;  // the column it works on, if any
    std::optional<int> overload;
};

// The row handlers every package has, a setter for some of the columns, and two
// overloads of count_rows.
std::vector<TSubprogram> Subprograms(TGeneration& g, const TTable& table) {
    std::vector<TSubprogram> list = {{&kGetRow, "get_row", {}, {}},
                                     {&kRowExists, "row_exists", {}, {}},
                                     {&kInsertRow, "insert_row", {}, {}},
                                     {&kLockRow, "lock_row", {}, {}},
                                     {&kDeleteRow, "delete_row", {}, {}}};
    // E.g. wanted 8 on a table with enough indexable columns: the loop stops once the list holds
    // six, so one setter, and the three appended at the end bring nine; non-indexable columns are
    // skipped, so a table short of them gets fewer setters.
    const size_t wanted = static_cast<size_t>(g.random.Between(8, 16));
    for (size_t c = table.keyColumns; c < table.columns.size() && list.size() + 2 < wanted; ++c) {
        const TColumn& column = table.columns[c];
        if (!column.type.indexable) continue;
        list.push_back({&kSetColumn, "set_" + Lower(column.name), Lower(column.name), {}});
    }
    list.push_back({&kProcessBatch, "process_batch", {}, {}});
    list.push_back({&kCountRows, "count_rows", {}, 1});
    // The second overload of count_rows filters on the table's last column; the two entries share
    // a name and differ by overload.
    list.push_back({&kCountRowsWhere, "count_rows", Lower(table.columns.back().name), 2});
    return list;
}

// The names every subprogram's text refers to.
struct TPackageNames {
    std::string table;  // lower case
    std::string key;
    std::string insertColumns;  // kInsertRow's lists
    std::string insertValues;
};

TPackageNames NamesOf(const TTable& table) {
    TPackageNames names{Lower(table.name), Lower(table.columns[0].name), {}, {}};
    // Insert lists show at most the first ten columns; the last one shown gets ")" and ");" as its
    // after text, the others a comma.
    const size_t shown = std::min<size_t>(table.columns.size(), 10);
    for (size_t c = 0; c < shown; ++c) {
        const std::string column = Lower(table.columns[c].name);
        const bool last = c + 1 == shown;
        names.insertColumns +=
            Fill(kInsertColumn, {{"column", column}, {"after", last ? ")" : ","}});
        names.insertValues +=
            Fill(kInsertValue, {{"column", column}, {"after", last ? ");" : ","}});
    }
    return names;
}

// Shared by spec and body so the heading matches; only the end text differs, ";" in the spec and "
// IS" in the body.
std::string Declaration(const TSubprogram& sub, const TPackageNames& names, const char* end) {
    return Fill(sub.text->declaration, {{"name", sub.name},
                                        {"table", names.table},
                                        {"key", names.key},
                                        {"column", sub.column},
                                        {"end", end}});
}

std::string SubprogramSpec(TGeneration& g, const TTable& table, const TSubprogram& sub,
                           const TPackageNames& names) {
    // One spec comment in ten is a drawn Japanese comment; the rest name the table and its
    // module's purpose.
    const std::string about =
        g.random.Percent(10)
            ? Fill(kAboutInJapanese, {{"comment", g.random.Pick(kJapaneseComments)}})
            : Fill(kAboutTheRow, {{"TABLE", table.name}, {"purpose", table.module->purpose}});
    // Drawn from the last figure to the first: a seed keeps giving the file it always gave.
    const std::string day = std::to_string(g.random.Below(10));
    const std::string month = std::to_string(g.random.Between(1, 9));
    const std::string year = std::to_string(2005 + g.random.Below(19));
    return Fill(kSubprogramSpec,
                {{"name", sub.name},
                 {"about", about},
                 {"key", names.key},
                 {"value_comment", Fill(sub.text->valueComment, {{"column", sub.column}})},
                 {"year", year},
                 {"month", month},
                 {"day", day},
                 {"declaration", Declaration(sub, names, ";")}});
}

std::string SubprogramBody(const TSubprogram& sub, const TPackageNames& names) {
    // The subprogram's own text is filled first and then set inside the shared body template;
    // values its text has no placeholder for go unused.
    const std::string body = Fill(sub.text->body, {{"table", names.table},
                                                   {"key", names.key},
                                                   {"column", sub.column},
                                                   {"columns", names.insertColumns},
                                                   {"values", names.insertValues}});
    return Fill(
        kSubprogramBody,
        {{"declaration", Declaration(sub, names, " IS")}, {"body", body}, {"name", sub.name}});
}

}  // namespace

void WritePackage(TGeneration& g, const TTable& table) {
    const std::string name = table.name + "_PKG";
    const std::string lower = Lower(name);
    const std::vector<TSubprogram> subs = Subprograms(g, table);
    const TPackageNames names = NamesOf(table);
    const bool invokersRights = g.random.Percent(20);
    const char* authid = invokersRights ? "CURRENT_USER" : "DEFINER";

    const std::string specVersion = std::to_string(g.random.Between(1, 40));
    std::string specSubprograms;
    for (const TSubprogram& sub : subs) specSubprograms += SubprogramSpec(g, table, sub, names);
    StoreSource(g, name, "PACKAGE",
                Fill(kPackageSpec, {{"package", lower},
                                    {"PACKAGE", name},
                                    {"authid", invokersRights ? " AUTHID CURRENT_USER" : ""},
                                    {"version", specVersion},
                                    {"module", table.module->prefix},
                                    {"TABLE", table.name},
                                    {"subprograms", specSubprograms}}));

    // The package's own row has no subprogram name and SUBPROGRAM_ID 0; its subprograms follow
    // with 1, 2, ... in list order, and only the count_rows pair carries an OVERLOAD, 1 and 2.
    const int64_t objectId = NextObjectId(g);
    g.dictionary.procedures.Row({name, nullptr, objectId, 0, nullptr, "PACKAGE", authid});
    int subprogramId = 0;
    for (const TSubprogram& sub : subs) {
        g.dictionary.procedures.Row(
            {name, Upper(sub.name), objectId, ++subprogramId,
             sub.overload ? TValue(std::to_string(*sub.overload)) : TValue(nullptr), "PACKAGE",
             authid});
    }

    // About one package in twenty is left without a body, and then takes no draw for a body
    // version.
    if (g.random.Percent(95)) {
        const std::string bodyVersion = std::to_string(g.random.Between(1, 40));
        std::string bodySubprograms;
        for (const TSubprogram& sub : subs) bodySubprograms += SubprogramBody(sub, names);
        StoreSource(g, name, "PACKAGE BODY",
                    Fill(kPackageBody, {{"package", lower},
                                        {"version", bodyVersion},
                                        {"module", table.module->prefix},
                                        {"subprograms", bodySubprograms}}));
    }
    // APPS always gets EXECUTE, without grant option; the second grantee is drawn.
    WriteGrant(g, g.options.user, "APPS", name, "EXECUTE", false);
    // The grant option is drawn first: a seed keeps giving the file it always gave.
    const bool grantable = g.random.Percent(10);
    WriteGrant(g, g.options.user, g.random.Percent(50) ? "APP_WRITE_ROLE" : "INTEGRATION_USER",
               name, "EXECUTE", grantable);
}

}  // namespace fendrake::bench
