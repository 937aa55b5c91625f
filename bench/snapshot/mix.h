#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "random.h"
#include "snapshot_generator.h"

namespace fendrake::bench {

// A count drawn from `low` to `high`; a fixed count takes no draw.
struct TRange {
    int low = 0;
    int high = 0;

    int Draw(TRandom& random) const { return low == high ? low : random.Between(low, high); }
};

// The tables that bring one object of a kind: those whose number, modulo `every`, is
// one of up to three slots. Fixed by the number rather than drawn, so that every kind
// grows with the tables.
class TEvery {
  public:
    constexpr TEvery(int every, std::initializer_list<int> slots) : every_(every) {
        for (int slot : slots) slots_[count_++] = slot;
    }

    bool Includes(int table) const {
        for (size_t i = 0; i < count_; ++i) {
            if (table % every_ == slots_[i]) return true;
        }
        return false;
    }

  private:
    int every_;
    std::array<int, 3> slots_{};
    size_t count_ = 0;
};

// One mix of objects: how many of each family a table brings, and which share of them
// has each optional part. What one object looks like is up to its family's writer.
// Shares are per hundred.
struct TMix {
    // Tables and columns.
    TRange columns;     // the key column included
    int tablesPerView;  // one view over a table of each this many
    TRange viewColumns;

    // Comments.
    int tableCommentShare;
    int columnCommentShare;

    // Primary keys, indexes and constraints.
    int keyShare;  // tables with a primary key (an index-organized table always has one)
    std::array<int, 7> indexCountShares;  // tables with 1, 2, ... indexes, the key's included
    std::array<int, 4> indexWidthShares;  // indexes of 1, 2, 3 and 4 columns
    int uniqueIndexShare;                 // secondary indexes that are unique
    int uniqueConstraintShare;            // unique indexes that back a constraint
    int checkedTableShare;                // tables with user-named checks
    TRange checksPerTable;
    bool checkTheKeyOtherwise;  // a table with no column to check gets "key > 0"
    int foreignKeyShare;

    // Sequences and stored source, written for a table in this order.
    TEvery sequences;
    TEvery packages;
    TEvery procedures;
    TEvery functions;
    TEvery triggers;
    TEvery types;
    TRange procedureSteps;
    TRange triggerFields;
    TRange typeMembers;  // getters besides to_string and validate

    // Privileges.
    TRange tableGrants;
    int tablesPerReceivedGrant;  // one grant from SYS or HR to the user per this many tables
};

// A large packaged application's schema: wide tables, many indexes and units.
extern const TMix kApplicationMix;

// Per 1,000 tables about 15 columns a table, 1,500 indexes, 1,000 primary keys, 500
// checks, 300 unique constraints, 500 sequences, 300 units of every kind averaging 200
// lines, 1,000 table and 5,000 column comments, 1,000 synonyms and 3,000 grants.
extern const TMix kScaledMix;

const TMix& MixOf(TSnapshotShape shape);

}  // namespace fendrake::bench
