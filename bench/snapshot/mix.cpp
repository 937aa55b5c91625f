/*
 * Defines the two fixed mixes a snapshot can be generated with and picks one by shape.
 */
#include "mix.h"

namespace fendrake::bench {

// The procedures entry, every 25 at slots 2, 7 and 12, gives procedures to tables 2, 7, 12, 27,
// 32, 37 and so on; typeMembers {0, 0} is fixed and takes no draw.
constexpr TMix kApplicationMix = {
    .columns = {5, 35},
    .tablesPerView = 10,
    .viewColumns = {3, 12},

    .tableCommentShare = 40,
    .columnCommentShare = 25,

    .keyShare = 97,
    .indexCountShares = {35, 25, 18, 10, 6, 4, 2},
    .indexWidthShares = {60, 30, 10, 0},
    .uniqueIndexShare = 28,
    .uniqueConstraintShare = 40,
    .checkedTableShare = 15,
    .checksPerTable = {1, 2},
    .checkTheKeyOtherwise = false,
    .foreignKeyShare = 50,

    .sequences = {5, {0}},
    .packages = {5, {1}},
    .procedures = {25, {2, 7, 12}},
    .functions = {25, {17, 22}},
    .triggers = {5, {3}},
    .types = {100, {4}},
    .procedureSteps = {3, 12},
    .triggerFields = {2, 14},
    .typeMembers = {0, 0},

    .tableGrants = {1, 5},
    .tablesPerReceivedGrant = 5,
};

// Every table gets a key and a table comment here; triggers at slots 7, 23 and 39 of 50 give three
// triggers per 50 tables.
constexpr TMix kScaledMix = {
    .columns = {5, 25},
    .tablesPerView = 10,
    .viewColumns = {3, 12},

    .tableCommentShare = 100,
    .columnCommentShare = 33,

    .keyShare = 100,
    .indexCountShares = {62, 28, 8, 2, 0, 0, 0},
    .indexWidthShares = {50, 30, 15, 5},
    .uniqueIndexShare = 68,
    .uniqueConstraintShare = 100,
    .checkedTableShare = 50,
    .checksPerTable = {1, 1},
    .checkTheKeyOtherwise = true,
    .foreignKeyShare = 50,

    .sequences = {2, {0}},
    .packages = {20, {1}},
    .procedures = {20, {3}},
    .functions = {20, {5}},
    .triggers = {50, {7, 23, 39}},
    .types = {50, {9}},
    .procedureSteps = {30, 65},
    .triggerFields = {80, 200},
    .typeMembers = {15, 35},

    .tableGrants = {1, 3},
    .tablesPerReceivedGrant = 5,
};

// Any shape other than Scaled gets the application mix.
const TMix& MixOf(TSnapshotShape shape) {
    return shape == TSnapshotShape::Scaled ? kScaledMix : kApplicationMix;
}

}  // namespace fendrake::bench
