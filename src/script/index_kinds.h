#pragma once

#include <map>
#include <string>

namespace fendrake {

class TADOQuery;

// What USER_INDEXES says of an index beyond the described statements.
struct TIndexKind {
    std::string indexType;  // NORMAL/REV, BITMAP, FUNCTION-BASED NORMAL, DOMAIN, ...
    std::string typeOwner;  // a domain index's index type
    std::string typeName;
    std::string parameters;
    std::string compression;  // ENABLED, DISABLED, ADVANCED LOW, ...
    std::string prefixLength;
    bool noLogging = false;
};

// The indexes that are not plain logging B-tree indexes, by name.
using TIndexKinds = std::map<std::string, TIndexKind>;

// One column of a function-based index: the expression in place of its hidden column.
struct TIndexExpression {
    std::string text;
    bool descending = false;
};

// By index name, then column position (from 1).
using TIndexExpressions = std::map<std::string, std::map<long, TIndexExpression>>;

// Each with one statement on the query; empty where the dictionary cannot tell.
TIndexKinds ReadIndexKinds(TADOQuery& query);
TIndexExpressions ReadIndexExpressions(TADOQuery& query);

// The index's kind, or nullptr for a plain one.
const TIndexKind* FindIndexKind(const TIndexKinds& kinds, const std::string& index);

bool IsBitmap(const TIndexKind* kind);
// A domain index is written with its index type instead of storage.
bool IsDomain(const TIndexKind* kind);
// " INDEXTYPE IS owner.type" and " PARAMETERS ('...')" when it has some.
std::string DomainClause(const TIndexKind& kind);
// " REVERSE", " COMPRESS n" and " NOLOGGING" as they apply, each after a blank; empty
// for a plain index. They may follow TABLESPACE in a CREATE INDEX and in a USING INDEX.
std::string IndexAttributes(const TIndexKind* kind);

}  // namespace fendrake
