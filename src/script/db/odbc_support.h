#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "backend.h"
#include "field.h"
#include "odbc_api.h"

namespace fendrake {

// Checks the logon values before they go to SQLConnect: raises EDatabaseError for a
// blank data source name or a NUL byte in a value; the text never holds the password.
void CheckOdbcLogonParams(const TLogonParams& params);

// The text of a catalogue statement that a DBMS runs, by the name its driver reports:
// Oracle's own for a name that starts with "Oracle" (in any case), the portable one for any other.
TSqlDialect DialectOfDbms(const std::string& dbmsName);

// The logon failure's text, with a hint after the driver's own where the data source
// itself was not found (IM002).
std::string WithLogonHint(const std::string& diagnostics);

// How many characters of a driver's answer in the buffer can be trusted: no more than it
// reported (nullopt: it did not say), no more than the buffer holds besides its
// terminator, and none past the first NUL. Drivers have reported lengths in bytes
// rather than characters, which would otherwise read whatever lies past the text.
size_t TrustedTextLength(std::span<const SQLWCHAR> buffer, std::optional<size_t> reported);

// One piece of a long value as SQLGetData gave it.
struct TValueChunk {
    size_t length;  // characters of the buffer that belong to the value
    bool more;      // whether another piece follows
};

// The piece in the buffer after a call that returned SQL_SUCCESS (truncated false) or
// SQL_SUCCESS_WITH_INFO (truncated true), with the total it reported in characters
// (nullopt: SQL_NO_TOTAL).
TValueChunk ValueChunk(std::span<const SQLWCHAR> buffer, bool truncated,
                       std::optional<size_t> reported);

// The field kind for a column as SQLDescribeCol reports it.
TFieldKind FieldKindOfSqlType(int sqlType, uint64_t precision, int scale);

}  // namespace fendrake
