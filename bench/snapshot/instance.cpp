/*
 * Writes the single fixed V$INSTANCE row; it takes no random draws, so it leaves the seed's
 * sequence untouched.
 */
#include "instance.h"

namespace fendrake::bench {

void WriteInstance(TDictionary& dictionary) {
    dictionary.instance.Row({1, "orcl", "dbhost01", "19.0.0.0.0", "2024-04-01 06:12:45", "OPEN",
                             "ACTIVE", "PRIMARY_INSTANCE"});
}

}  // namespace fendrake::bench
