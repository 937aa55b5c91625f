/*
 * Writes one ALL_SYNONYMS row for each generated table, choosing by weighted draw among four
 * shapes whose names come from the table's name or its zero-padded position in g.tables.
 */
#include "synonyms.h"

#include <array>
#include <cstddef>
#include <string>

#include "text.h"

namespace fendrake::bench {

void WriteSynonyms(TGeneration& g) {
    // kShares lists its weights in this enum's order, since the drawn index is compared with these
    // values.
    enum TSynonym { kPublic, kOtherSchema, kSysPublic, kUsersToElsewhere };
    constexpr std::array<int, 4> kShares = {50, 30, 12, 8};  // in TSynonym's order
    const std::string& user = g.options.user;
    TInsert& synonyms = g.dictionary.synonyms;
    for (size_t i = 0; i < g.tables.size(); ++i) {
        const TTable& table = g.tables[i];
        const int64_t number = static_cast<int64_t>(i);
        // Each table takes exactly one case: for example the third table, number 2, falling in
        // kSysPublic yields the synonym DBA_VIEW_00002 owned by PUBLIC over SYS's object of the
        // same name.
        switch (g.random.Share(kShares)) {
            case kPublic:
                synonyms.Row({"PUBLIC", table.name, user, table.name, nullptr});
                break;
            case kOtherSchema:
                synonyms.Row({g.random.Percent(50) ? "APPS" : "REPORTER", table.name, user,
                              table.name, nullptr});
                break;
            case kSysPublic:
                synonyms.Row({"PUBLIC", "DBA_VIEW_" + Padded(number, 5), "SYS",
                              "DBA_VIEW_" + Padded(number, 5), nullptr});
                break;
            default:
                synonyms.Row({user, "REMOTE_" + Padded(number, 5), "WAREHOUSE",
                              "STOCK_" + Padded(number, 5),
                              g.random.Percent(50) ? TValue("WHDB.EXAMPLE.COM") : TValue(nullptr)});
                break;
        }
    }
}

}  // namespace fendrake::bench
