/*
 * Owns the run's cached dictionary facts: each accessor reads its facts on Qry3 at its first call
 * and returns the kept copy until ForgetFacts clears all three.
 */
#include "dictionary_session.h"

#include "primary_keys.h"

namespace fendrake {

// Qry2 holds the primary-key statement before any section uses it.
TDictionarySession::TDictionarySession() { SetPrimaryKeysSQL(Qry2); }

const TTableFacts& TDictionarySession::TableFacts() {
    if (!tableFacts_) tableFacts_ = ReadTableFacts(Qry3);
    return *tableFacts_;
}

const TIndexKinds& TDictionarySession::IndexKinds() {
    if (!indexKinds_) indexKinds_ = ReadIndexKinds(Qry3);
    return *indexKinds_;
}

const TConstraintStates& TDictionarySession::ConstraintStates() {
    if (!constraintStates_) constraintStates_ = ReadConstraintStates(Qry3);
    return *constraintStates_;
}

void TDictionarySession::ForgetFacts() {
    tableFacts_.reset();
    indexKinds_.reset();
    constraintStates_.reset();
}

}  // namespace fendrake
