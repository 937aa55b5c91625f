#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fendrake {

class TADOQuery;
class TScriptFile;

// The VIEWS section: one CREATE OR REPLACE FORCE VIEW per view, a view after the views
// it selects from. Reads USER_VIEWS, the views' columns, their V and O constraints and
// the user's views' dependencies on each other, one statement each, on Qry3.
size_t WriteViews(TScriptFile& file, TADOQuery& Qry3, const std::string& userName);

// A view's query text as script lines: cut at each LF (a CR before it dropped), the line
// break that ends the text adding no empty line.
std::vector<std::string> ViewTextLines(std::string_view text);

// The names in an order where each comes after the names it depends on, by name where
// nothing orders them; a cycle is broken at its first name. `dependsOn` holds pairs
// (name, name it depends on); pairs naming anything not in `names` are ignored.
std::vector<std::string> DependencyOrder(
    std::vector<std::string> names,
    const std::vector<std::pair<std::string, std::string>>& dependsOn);

}  // namespace fendrake
