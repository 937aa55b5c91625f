/*
 * Draws each table's storage kind and data tablespace, turns a storage kind into the extent
 * settings a dictionary row shows, and derives an index's storage from its table's. The
 * TTableStorage that DrawTableStorage returns feeds SegmentStorage for the table's own row and
 * DrawIndexStorage for its indexes.
 */
#include "storage.h"

#include <array>

namespace fendrake::bench {
namespace {

constexpr int64_t kMaxExtents = 2147483645;

}  // namespace

TTableStorage DrawTableStorage(TRandom& random) {
    constexpr std::array<int, 6> kKindShares = {84, 6, 5, 3, 1, 1};  // in TStorageKind's order
    // APPS_TS_TX_DATA is listed twice, so Pick returns it for half the tables.
    constexpr std::array<const char*, 4> kDataTablespaces = {"USERS", "APPS_TS_TX_DATA",
                                                             "APPS_TS_TX_DATA", "APPS_TS_SEED"};
    // The drawn index becomes the enum value directly, so kKindShares must keep TStorageKind's
    // order.
    const auto kind = static_cast<TStorageKind>(random.Share(kKindShares));
    return {kind, random.Pick(kDataTablespaces)};
}

TStorage SegmentStorage(TStorageKind kind, const char* tablespace) {
    switch (kind) {
        case TStorageKind::Assm:
            return {tablespace, 65536, 1048576, 1, kMaxExtents, std::nullopt};
        case TStorageKind::Mssm:
            return {tablespace, 131072, 131072, 1, kMaxExtents, 0};
        case TStorageKind::Deferred:
            return {tablespace, {}, {}, {}, {}, {}};
        // Temporary, Iot and Partitioned land here: every field null, the tablespace included.
        default:
            return {};
    }
}

TStorage DrawIndexStorage(TRandom& random, const TTableStorage& table) {
    constexpr std::array<const char*, 3> kIndexTablespaces = {"INDX", "APPS_TS_TX_IDX",
                                                              "APPS_TS_TX_IDX"};
    // The index tablespace is drawn for every table, an index-organized one too, so the random
    // stream advances the same way whatever the kind.
    const char* indexTablespace = random.Pick(kIndexTablespaces);
    if (table.kind == TStorageKind::Iot)
        return SegmentStorage(TStorageKind::Assm, table.dataTablespace);
    return SegmentStorage(table.kind, indexTablespace);
}

}  // namespace fendrake::bench
