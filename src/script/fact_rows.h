#pragma once

#include <functional>

#include "statement_catalogue.h"

namespace fendrake {

class TADOQuery;

// Runs one of the statements that read what the described statements leave out (index
// kinds, logging, object states) and calls `row` on each of its rows. A dictionary
// without the view or a column it names, such as an older snapshot, cannot run it: then
// nothing is called and false is returned, so that the script comes out as it would
// without those facts. A failure while the rows are read is raised as always.
bool ForEachFactRow(TADOQuery& query, TStatement statement, const std::function<void()>& row);

}  // namespace fendrake
