#pragma once

#include "generation.h"

namespace fendrake::bench {

// One synonym a table: most point at the user's objects, publicly or from another
// schema; the rest are what ALL_SYNONYMS also shows and the program leaves out (public
// synonyms of SYS's, the user's own to other schemas, over database links too).
void WriteSynonyms(TGeneration& g);

}  // namespace fendrake::bench
