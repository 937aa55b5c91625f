#pragma once

#include <array>

#include "model.h"
#include "random.h"

namespace fendrake::bench {

struct TPoolColumn {
    const char* name;
    TColumnKind kind;
};

// Column names an application's tables draw from; more than the widest table has, so
// that each table takes distinct ones. No XMLTYPE or object-type columns: the program
// stops on a type it cannot name.
extern const std::array<TPoolColumn, 64> kColumnPool;

// The type Oracle shows for a column of this kind, with its lengths.
TColumnType TypeOf(TColumnKind kind, TRandom& random);

// DATA_DEFAULT as Oracle keeps it: the text as typed, trailing blanks and line breaks
// included. Null when the kind has none.
const char* DefaultOf(TColumnKind kind, const TColumnType& type, TRandom& random);

}  // namespace fendrake::bench
