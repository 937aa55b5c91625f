#pragma once

#include "generation.h"
#include "model.h"

namespace fendrake::bench {

// USER_TAB_COMMENTS and USER_COL_COMMENTS: a row for the table or view (`type`) and one
// for each column, the comment null where there is none.
void WriteComments(TGeneration& g, const TTable& table, const char* type);

}  // namespace fendrake::bench
