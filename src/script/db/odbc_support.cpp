#include "odbc_support.h"

#include <sql.h>
#include <sqlext.h>
#include <strings.h>

#include "exception.h"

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
    return strcasecmp(dbmsName.c_str(), "Oracle") == 0 ? TSqlDialect::Oracle
                                                       : TSqlDialect::Portable;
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
