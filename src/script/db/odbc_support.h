#pragma once

#include <cstdint>
#include <string>

#include "backend.h"
#include "field.h"

namespace fendrake {

// Checks the logon values before they go to SQLConnect: raises EDatabaseError for a
// blank data source name or a NUL byte in a value; the text never holds the password.
void CheckOdbcLogonParams(const TLogonParams& params);

// The text of a catalogue statement that a DBMS runs, by the name its driver reports:
// Oracle's own for Oracle (in any case), the portable one for any other.
TSqlDialect DialectOfDbms(const std::string& dbmsName);

// The field kind for a column as SQLDescribeCol reports it.
TFieldKind FieldKindOfSqlType(int sqlType, uint64_t precision, int scale);

}  // namespace fendrake
