#pragma once

#include "dictionary.h"

namespace fendrake::bench {

// The V$INSTANCE row the script's header reads.
void WriteInstance(TDictionary& dictionary);

}  // namespace fendrake::bench
