/*
 * Reads index facts the described statements leave out and turns them into clauses. ReadIndexKinds
 * and ReadIndexExpressions each run one fact statement through ForEachFactRow, so a dictionary
 * that cannot run it yields an empty map; the other functions take a kind found by FindIndexKind,
 * where nullptr stands for a plain index.
 */
#include "index_kinds.h"

#include "fact_rows.h"
#include "object_names.h"
#include "query.h"
#include "script_format.h"
#include "sql_literal.h"

namespace fendrake {

TIndexKinds ReadIndexKinds(TADOQuery& query) {
    TIndexKinds kinds;
    ForEachFactRow(query, CatalogueStatement(TStatementId::IndexKinds), [&] {
        // A later row with the same index name overwrites the earlier one; only LOGGING equal to
        // NO sets noLogging.
        kinds[query.FieldByName("INDEX_NAME").AsString()] = {
            query.FieldByName("INDEX_TYPE").AsString(),
            query.FieldByName("ITYP_OWNER").AsString(),
            query.FieldByName("ITYP_NAME").AsString(),
            query.FieldByName("PARAMETERS").AsString(),
            query.FieldByName("COMPRESSION").AsString(),
            query.FieldByName("PREFIX_LENGTH").AsString(),
            query.FieldByName("LOGGING").AsString() == "NO"};
    });
    return kinds;
}

TIndexExpressions ReadIndexExpressions(TADOQuery& query) {
    TIndexExpressions expressions;
    ForEachFactRow(query, CatalogueStatement(TStatementId::IndexExpressions), [&] {
        // Keyed by COLUMN_POSITION, against which the indexes section looks up its running
        // position; only DESCEND equal to DESC marks a descending column.
        expressions[query.FieldByName("INDEX_NAME").AsString()]
                   [query.FieldByName("COLUMN_POSITION").AsInteger()] = {
                       query.FieldByName("COLUMN_EXPRESSION").AsString(),
                       query.FieldByName("DESCEND").AsString() == "DESC"};
    });
    return expressions;
}

const TIndexKind* FindIndexKind(const TIndexKinds& kinds, const std::string& index) {
    const auto found = kinds.find(index);
    return found == kinds.end() ? nullptr : &found->second;
}

bool IsBitmap(const TIndexKind* kind) {
    return kind != nullptr &&
           (kind->indexType == "BITMAP" || kind->indexType == "FUNCTION-BASED BITMAP");
}

bool IsDomain(const TIndexKind* kind) {
    // The type name is required too, so a DOMAIN index with an empty ITYP_NAME is not written as a
    // domain index.
    return kind != nullptr && kind->indexType.ends_with("DOMAIN") && !kind->typeName.empty();
}

std::string DomainClause(const TIndexKind& kind) {
    std::string clause = " INDEXTYPE IS ";
    if (!kind.typeOwner.empty()) clause += ObjectName(kind.typeOwner) + ".";
    clause += ObjectName(kind.typeName);
    if (!kind.parameters.empty())
        clause += " PARAMETERS ('" + QuoteLiteral(LineBreaksToSpaces(kind.parameters)) + "')";
    return clause;
}

std::string IndexAttributes(const TIndexKind* kind) {
    if (kind == nullptr) return "";
    std::string attributes;
    if (kind->indexType.ends_with("/REV")) attributes += " REVERSE";
    // ENABLED with prefix length 2 gives " COMPRESS 2"; a value such as ADVANCED LOW is copied
    // after COMPRESS; DISABLED adds nothing.
    if (kind->compression == "ENABLED") {
        attributes += " COMPRESS";
        if (!kind->prefixLength.empty()) attributes += " " + kind->prefixLength;
    } else if (kind->compression.starts_with("ADVANCED ")) {
        attributes += " COMPRESS " + kind->compression;
    }
    if (kind->noLogging) attributes += " NOLOGGING";
    return attributes;
}

}  // namespace fendrake
