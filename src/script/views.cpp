#include "views.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "object_names.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"

namespace fendrake {
namespace {

// SQL*Plus reads a line of at most 2,499 bytes; the column list is cut well before.
constexpr size_t kColumnListLineBytes = 1000;

struct TView {
    std::string text;
    std::vector<std::string> columns;
    std::string clause;  // WITH CHECK OPTION / WITH READ ONLY, with the constraint's name
};

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// "CREATE OR REPLACE FORCE VIEW name (a, b, ...) AS", the column list cut into lines
// where it grows long.
std::vector<std::string> HeadLines(const std::string& name,
                                   const std::vector<std::string>& columns) {
    std::vector<std::string> lines = {"CREATE OR REPLACE FORCE VIEW " +
                                      ObjectNameQuotingMultibyte(name)};
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::string column = ObjectNameQuotingMultibyte(columns[i]);
        std::string& line = lines.back();
        if (i == 0) {
            line += " (" + column;
        } else if (line.size() + column.size() + 2 > kColumnListLineBytes) {
            line += ",";
            lines.push_back("  " + column);
        } else {
            line += ", " + column;
        }
    }
    lines.back() += columns.empty() ? " AS" : ") AS";
    return lines;
}

std::string Clause(const std::string& type, const std::string& name, const std::string& generated) {
    std::string clause = type == "O" ? "WITH READ ONLY" : "WITH CHECK OPTION";
    // A system-made name (SYS_C...) is left for the database to make again.
    if (generated == "USER NAME") clause += " CONSTRAINT " + ObjectNameQuotingMultibyte(name);
    return clause;
}

// One statement, ended by a "/" line, so that SQL*Plus runs it exactly once whatever
// the text ends in. A blank line in the text would end the statement early unless
// SQLBLANKLINES is on, so it is on for that statement alone.
void WriteView(TScriptFile& file, const std::string& name, const TView& view) {
    const std::vector<std::string> body = ViewTextLines(view.text);
    const bool blankLines = std::any_of(body.begin(), body.end(), IsBlank);
    if (blankLines) file.WriteLine("SET SQLBLANKLINES ON");
    for (const std::string& line : HeadLines(name, view.columns)) file.WriteLine(line);
    for (const std::string& line : body) file.WriteLine(line);
    if (!view.clause.empty()) file.WriteLine(view.clause);
    file.WriteLine("/");
    if (blankLines) file.WriteLine("SET SQLBLANKLINES OFF");
}

}  // namespace

std::vector<std::string> ViewTextLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> DependencyOrder(
    std::vector<std::string> names,
    const std::vector<std::pair<std::string, std::string>>& dependsOn) {
    std::set<std::string> left(names.begin(), names.end());
    std::map<std::string, size_t> unwritten;  // name -> how many of its dependencies are left
    std::map<std::string, std::vector<std::string>> dependents;
    const std::set<std::pair<std::string, std::string>> edges(dependsOn.begin(), dependsOn.end());
    for (const auto& [name, before] : edges) {
        if (name == before || !left.contains(name) || !left.contains(before)) continue;
        ++unwritten[name];
        dependents[before].push_back(name);
    }
    std::set<std::string> ready;
    for (const std::string& name : left) {
        if (unwritten[name] == 0) ready.insert(name);
    }
    std::vector<std::string> order;
    while (!left.empty()) {
        // Only a cycle leaves nothing ready: its first name by name goes first.
        const std::string chosen = ready.empty() ? *left.begin() : *ready.begin();
        ready.erase(chosen);
        left.erase(chosen);
        order.push_back(chosen);
        for (const std::string& name : dependents[chosen]) {
            if (left.contains(name) && --unwritten[name] == 0) ready.insert(name);
        }
    }
    return order;
}

size_t WriteViews(TScriptFile& file, TADOQuery& Qry3, const std::string& userName) {
    WriteSectionOpening(file, TSection::Views);
    std::map<std::string, TView> views;
    ForEachRow(Qry3, CatalogueStatement(TStatementId::ViewTexts), [&] {
        views[Qry3.FieldByName("VIEW_NAME").AsString()].text = Qry3.FieldByName("TEXT").AsString();
    });
    ForEachRow(Qry3, CatalogueStatement(TStatementId::ViewColumns), [&] {
        const auto view = views.find(Qry3.FieldByName("TABLE_NAME").AsString());
        if (view != views.end())
            view->second.columns.push_back(Qry3.FieldByName("COLUMN_NAME").AsString());
    });
    ForEachRow(Qry3, CatalogueStatement(TStatementId::ViewConstraints), [&] {
        const auto view = views.find(Qry3.FieldByName("TABLE_NAME").AsString());
        if (view != views.end())
            view->second.clause = Clause(Qry3.FieldByName("CONSTRAINT_TYPE").AsString(),
                                         Qry3.FieldByName("CONSTRAINT_NAME").AsString(),
                                         Qry3.FieldByName("GENERATED").AsString());
    });
    std::vector<std::pair<std::string, std::string>> dependsOn;
    // Only on the user's own views: another user's view may bear the same name.
    ForEachRow(Qry3, CatalogueStatement(TStatementId::ViewDependencies, UpperAscii(userName)), [&] {
        dependsOn.emplace_back(Qry3.FieldByName("NAME").AsString(),
                               Qry3.FieldByName("REFERENCED_NAME").AsString());
    });

    std::vector<std::string> names;
    for (const auto& [name, view] : views) names.push_back(name);
    for (const std::string& name : DependencyOrder(names, dependsOn))
        WriteView(file, name, views.at(name));
    return views.size();
}

}  // namespace fendrake
