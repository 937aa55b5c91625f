#include "odbc_support.h"

#include <strings.h>

#include <algorithm>

#include "exception.h"
#include "odbc_api.h"

namespace fendrake {

void CheckOdbcLogonParams(const TLogonParams& params) {
    if (params.dataSource.find_first_not_of(" \t") == std::string::npos) {
        throw EDatabaseError("No ODBC data source name was given.");
    }
    // The driver may see a value up to its first NUL only: a value holding one would be cut.
    if (params.dataSource.find('\0') != std::string::npos) {
        throw EDatabaseError("The data source name contains a NUL character.");
    }
    if (params.userId.find('\0') != std::string::npos) {
        throw EDatabaseError("The user name contains a NUL character.");
    }
    if (params.password.find('\0') != std::string::npos) {
        throw EDatabaseError("The password contains a NUL character.");
    }
}

TSqlDialect DialectOfDbms(const std::string& dbmsName) {
    constexpr std::string_view kOracle = "Oracle";
    return dbmsName.size() >= kOracle.size() &&
                   strncasecmp(dbmsName.c_str(), kOracle.data(), kOracle.size()) == 0
               ? TSqlDialect::Oracle
               : TSqlDialect::Portable;
}

std::string WithLogonHint(const std::string& diagnostics) {
    if (diagnostics.find("[IM002]") == std::string::npos) return diagnostics;
    return diagnostics +
           "\nDefine an ODBC data source of that name (odbc.ini) whose ServerName is the TNS "
           "alias or host:port/service of the database.";
}

size_t TrustedTextLength(std::span<const SQLWCHAR> buffer, std::optional<size_t> reported) {
    if (buffer.empty()) return 0;
    const size_t capacity = std::min(buffer.size() - 1, reported.value_or(buffer.size() - 1));
    const auto end = buffer.begin() + static_cast<std::ptrdiff_t>(capacity);
    return static_cast<size_t>(std::find(buffer.begin(), end, SQLWCHAR{0}) - buffer.begin());
}

TValueChunk ValueChunk(std::span<const SQLWCHAR> buffer, bool truncated,
                       std::optional<size_t> reported) {
    // A truncated piece fills the buffer as far as the driver wrote it, whatever total it
    // gave; only a complete piece's length is bounded by what it reported.
    const size_t length = TrustedTextLength(buffer, truncated ? std::nullopt : reported);
    // Another piece follows a truncated one unless it said the value ends here; a piece
    // that brought nothing would never end.
    const bool more = truncated && length > 0 && (!reported || *reported > length);
    return {length, more};
}

TFieldKind FieldKindOfSqlType(int sqlType, uint64_t precision, int scale) {
    switch (sqlType) {
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
            return TFieldKind::Integer;
        case SQL_BIGINT:
            return TFieldKind::Largeint;
        case SQL_NUMERIC:
        case SQL_DECIMAL:
            // A precision of 0 means the driver does not know it: only Decimal is safe then.
            if (scale != 0 || precision == 0) return TFieldKind::Decimal;
            if (precision <= 9) return TFieldKind::Integer;
            if (precision <= 18) return TFieldKind::Largeint;
            return TFieldKind::Decimal;
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return TFieldKind::Float;
        default:
            return TFieldKind::String;
    }
}

}  // namespace fendrake
