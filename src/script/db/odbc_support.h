#pragma once

#include <cstdint>
#include <string>

#include "backend.h"
#include "field.h"

namespace fendrake {

// A value for an ODBC connection string: put in braces (inner "}" doubled) when it
// holds ";", "{", "}", "=" or outer blanks, so that it can never add an attribute.
std::string QuoteOdbcAttributeValue(const std::string& value);

// "DSN=...;UID=...;PWD=..." for SQLDriverConnect (ANSI). Raises EDatabaseError for
// a blank data source name or a NUL byte in a value; the text never holds the password.
std::string BuildOdbcConnectionString(const TLogonParams& params);

// The field kind for a column as SQLDescribeCol reports it.
TFieldKind FieldKindOfSqlType(int sqlType, uint64_t precision, int scale);

}  // namespace fendrake
