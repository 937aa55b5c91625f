/*
 * Writes one sequence per table, named after it with _S, and a SELECT grant on that sequence. The
 * cache, last number, kind of maximum, and cycle and order flags are all drawn before the switch,
 * so the random stream moves the same way whichever kind is chosen.
 */
#include "sequences.h"

#include <array>
#include <cstdint>
#include <string>

#include "privileges.h"

namespace fendrake::bench {

void WriteSequence(TGeneration& g, const TTable& table) {
    enum TMaximum { kNoMaximum, kAboveNoMaximum, kExplicit, kDescending };
    // Share maps Below(100) onto these shares: 0–74 gives no maximum, 75–84 above, 85–94 explicit
    // and 95–99 descending.
    constexpr std::array<int, 4> kMaximumShares = {75, 10, 10, 5};  // in TMaximum's order
    // 20 is listed twice, so a cache of 20 comes up half the time.
    constexpr std::array<int64_t, 4> kCaches = {20, 20, 0, 1000};
    const std::string name = table.name + "_S";
    const int64_t cache = g.random.Pick(kCaches);
    const int64_t used = g.random.Between(1, 5000000);
    const size_t maximum = g.random.Share(kMaximumShares);
    const char* cycle = g.random.Percent(5) ? "Y" : "N";
    const char* order = g.random.Percent(5) ? "Y" : "N";
    TInsert& sequences = g.dictionary.sequences;
    switch (maximum) {
        case kNoMaximum:
            sequences.Row(
                {name, 1, "999999999999999999999999999", 1, cycle, order, cache, used + cache});
            break;
        case kAboveNoMaximum:
            sequences.Row(
                {name, 1, "9999999999999999999999999999", 1, cycle, order, cache, used + cache});
            break;
        case kExplicit:
            sequences.Row({name, 1,
                           g.random.Percent(50) ? int64_t{9999999999} : int64_t{2147483647}, 1,
                           cycle, order, cache, used + cache});
            break;
        default:
            sequences.Row(
                {name, "-99999999999999999999999999", -1, -1, cycle, order, cache, -used - cache});
            break;
    }
    WriteGrant(g, g.options.user, g.random.Percent(50) ? "APPS" : "APP_WRITE_ROLE", name, "SELECT",
               false);
}

}  // namespace fendrake::bench
