/*
 * Splits stored PL/SQL into USER_SOURCE rows and hands out object ids.
 */
#include "stored_source.h"

namespace fendrake::bench {

// Drops one trailing line break, then writes each line with its own break and the last line
// without one, numbered from 1: "A\nB\n" gives "A\n" and "B".
void StoreSource(TGeneration& g, const std::string& name, const char* type, std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    int64_t line = 0;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            g.dictionary.source.Row({name, type, ++line, text.substr(start)});
            break;
        }
        g.dictionary.source.Row({name, type, ++line, text.substr(start, end + 1 - start)});
        start = end + 1;
    }
    ++g.dictionary.sourceUnits;
}

// Ids rise by one on each call.
int64_t NextObjectId(TGeneration& g) { return ++g.lastObjectId; }

}  // namespace fendrake::bench
