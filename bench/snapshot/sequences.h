#pragma once

#include "generation.h"
#include "model.h"

namespace fendrake::bench {

// TABLE_S and its grant: a maximum of 27 nines held as TEXT (75%), 28 nines (10%), an
// explicit maximum (10%) or a descending sequence (5%); caches 0, 20 and 1000.
void WriteSequence(TGeneration& g, const TTable& table);

}  // namespace fendrake::bench
