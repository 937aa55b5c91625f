#include "column_types.h"

#include <string_view>

#include "exception.h"
#include "query.h"

namespace fendrake {
namespace {

std::string Parenthesized(std::string_view name, const std::string& size) {
    std::string text = " ";
    text.append(name).append("(").append(size).append(")");
    return text;
}

// The national character set stores two bytes a character.
std::string NationalLength(TADOQuery& query) {
    return std::to_string(query.FieldByName("DATA_LENGTH").AsLargeint() / 2);
}

}  // namespace

std::string ColumnTypeText(TADOQuery& query, const TVectorShapeOf& vectorShape) {
    const std::string type = query.FieldByName("DATA_TYPE").AsString();
    const std::string length = query.FieldByName("DATA_LENGTH").AsString();
    TField& precision = query.FieldByName("DATA_PRECISION");
    TField& scale = query.FieldByName("DATA_SCALE");

    if (type == "NUMBER") {
        if (!precision.IsNull())
            return " NUMBER(" + precision.AsString() + "," + scale.AsString() + ")";
        // INTEGER columns: no precision but a scale.
        if (!scale.IsNull()) return " NUMBER(*," + scale.AsString() + ")";
        return " NUMBER";
    }
    if (type == "VARCHAR2" || type == "CHAR" || type == "RAW" || type == "UROWID")
        return Parenthesized(type, length);
    if (type == "NVARCHAR2" || type == "NCHAR") return Parenthesized(type, NationalLength(query));
    if (type == "FLOAT")
        return precision.IsNull() ? std::string(" FLOAT")
                                  : Parenthesized(type, precision.AsString());
    // XMLTYPE is SYS's type, written without its owner as Oracle's own DDL does.
    static constexpr std::string_view kPlain[] = {
        "BLOB",         "DATE",          "LONG",     "ROWID",   "CLOB", "NCLOB",  "BFILE",
        "BINARY_FLOAT", "BINARY_DOUBLE", "LONG RAW", "BOOLEAN", "JSON", "XMLTYPE"};
    for (std::string_view plain : kPlain) {
        if (type == plain) return " " + type;
    }
    // These carry their own precisions in the dictionary's text, e.g. TIMESTAMP(6) WITH TIME ZONE.
    if (type.starts_with("TIMESTAMP") || type.starts_with("INTERVAL")) return " " + type;
    if (type == "VECTOR" && vectorShape) {
        const std::optional<TVectorShape> shape =
            vectorShape(query.FieldByName("TABLE_NAME").AsString(),
                        query.FieldByName("COLUMN_NAME").AsString());
        if (shape) return " VECTOR(" + shape->dimensions + ", " + shape->format + ")";
    }
    throw Exception(Ansi("データ型が推測できません！"));
}

}  // namespace fendrake
