// The ODBC backend: a logon through unixODBC (for Oracle, Oracle's own driver) and
// forward-only cursors that read every value as UTF-16 text.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "backend.h"
#include "codepage.h"
#include "exception.h"
#include "odbc_api.h"
#include "odbc_support.h"
#include "oracle_session.h"

namespace fendrake {
namespace {

// SQLWCHAR is UTF-16 whatever wchar_t is (unixODBC) and wchar_t (Windows).
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));

// A length the driver reported, in characters; nullopt when it is negative (no total).
std::optional<size_t> Reported(SQLLEN length) {
    return length >= 0 ? std::optional(static_cast<size_t>(length)) : std::nullopt;
}

std::u16string ToOdbcText(const std::string& ansi) { return AnsiToUtf16(ansi); }

std::string FromOdbcText(const SQLWCHAR* text, size_t length) {
    std::u16string utf16(length, u'\0');
    std::transform(text, text + length, utf16.begin(),
                   [](SQLWCHAR c) { return static_cast<char16_t>(c); });
    return Utf16ToAnsi(utf16);
}

SQLWCHAR* OdbcPointer(std::u16string& text) { return reinterpret_cast<SQLWCHAR*>(text.data()); }

// Frees an ODBC handle, disconnecting a connection first. Failures are swallowed:
// there is nothing left to do about them while releasing.
struct TOdbcHandleDeleter {
    SQLSMALLINT type;
    void operator()(SQLHANDLE handle) const noexcept {
        if (type == SQL_HANDLE_DBC) SQLDisconnect(handle);
        SQLFreeHandle(type, handle);
    }
};

// "[SQLSTATE] message" for each diagnostic record of the handle, one a line.
std::string Diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
    std::string text;
    // Bounded, should a driver never answer SQL_NO_DATA.
    for (SQLSMALLINT record = 1; record <= 64; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER nativeError = 0;
        std::vector<SQLWCHAR> message(512);
        SQLSMALLINT length = 0;
        SQLRETURN rc = SQLGetDiagRecW(type, handle, record, state, &nativeError, message.data(),
                                      static_cast<SQLSMALLINT>(message.size()), &length);
        if (rc == SQL_SUCCESS_WITH_INFO && static_cast<size_t>(length) >= message.size()) {
            message.resize(static_cast<size_t>(length) + 1);
            rc = SQLGetDiagRecW(type, handle, record, state, &nativeError, message.data(),
                                static_cast<SQLSMALLINT>(message.size()), &length);
        }
        if (!SQL_SUCCEEDED(rc)) break;
        if (!text.empty()) text += "\n";
        text += "[" + FromOdbcText(state, TrustedTextLength(state, 5)) + "] " +
                FromOdbcText(message.data(), TrustedTextLength(message, Reported(length)));
    }
    return text;
}

std::string DiagnosticsOrCode(SQLSMALLINT type, SQLHANDLE handle, SQLRETURN rc) {
    std::string text = handle != SQL_NULL_HANDLE ? Diagnostics(type, handle) : std::string();
    return text.empty()
               ? Format("the driver gave no diagnostic (return code %d)", static_cast<int>(rc))
               : text;
}

class TOdbcHandle {
  public:
    // Allocates a handle of the type under the parent (none for an environment).
    TOdbcHandle(SQLSMALLINT type, SQLHANDLE parent, SQLSMALLINT parentType)
        : handle_(nullptr, {type}) {
        SQLHANDLE raw = SQL_NULL_HANDLE;
        const SQLRETURN rc = SQLAllocHandle(type, parent, &raw);
        if (!SQL_SUCCEEDED(rc) || raw == SQL_NULL_HANDLE) {
            throw EDatabaseError("Cannot allocate an ODBC handle: " +
                                 DiagnosticsOrCode(parentType, parent, rc));
        }
        handle_.reset(raw);
    }

    SQLHANDLE Get() const noexcept { return handle_.get(); }
    SQLSMALLINT Type() const noexcept { return handle_.get_deleter().type; }
    std::string ErrorText(SQLRETURN rc) const { return DiagnosticsOrCode(Type(), Get(), rc); }

  private:
    std::unique_ptr<void, TOdbcHandleDeleter> handle_;
};

// Replaces every occurrence of the secret, in case a driver echoes what it was given.
std::string WithoutSecret(std::string text, const std::string& secret) {
    if (secret.empty()) return text;
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3)) {
        text.replace(at, secret.size(), "***");
    }
    return text;
}

// The statement as the error shows it: long ones are cut, never inside a double-byte character.
std::string StatementForMessage(const std::string& sql) {
    constexpr size_t kMaxLength = 1000;
    if (sql.size() <= kMaxLength) return sql;
    size_t cut = 0;
    while (cut < kMaxLength) cut += IsLeadByte(static_cast<unsigned char>(sql[cut])) ? 2 : 1;
    return sql.substr(0, cut) + "...";
}

// The environment and the connection. Cursors share it, so a cursor that outlives its
// session still has a live connection under its statement handle.
struct TOdbcConnection {
    TOdbcHandle environment{SQL_HANDLE_ENV, SQL_NULL_HANDLE, 0};
    std::unique_ptr<TOdbcHandle> connection;
    TSqlDialect dialect = TSqlDialect::Portable;
    unsigned queryTimeoutSeconds = 0;
};

// Sets a time limit in seconds. A driver that cannot keep one keeps none: the run goes
// on as it would without it.
void SetTimeout(SQLRETURN (*set)(SQLHANDLE, SQLINTEGER, SQLPOINTER, SQLINTEGER), SQLHANDLE handle,
                SQLINTEGER attribute, unsigned seconds) {
    set(handle, attribute, reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(seconds)),
        SQL_IS_UINTEGER);
}

class TOdbcCursor : public TCursorBackend {
  public:
    TOdbcCursor(std::shared_ptr<const TOdbcConnection> connection, const std::string& sql)
        : connection_(std::move(connection)),
          statement_(SQL_HANDLE_STMT, connection_->connection->Get(), SQL_HANDLE_DBC),
          sql_(sql) {
        if (connection_->queryTimeoutSeconds > 0)
            SetTimeout(SQLSetStmtAttr, statement_.Get(), SQL_ATTR_QUERY_TIMEOUT,
                       connection_->queryTimeoutSeconds);
        std::u16string text = ToOdbcText(sql);
        const SQLRETURN rc = SQLExecDirectW(statement_.Get(), OdbcPointer(text),
                                            static_cast<SQLINTEGER>(text.size()));
        if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) Fail("The statement failed", rc);
        DescribeColumns();
        done_ = columns_.empty();
    }

    const std::vector<TColumnInfo>& Columns() const override { return columns_; }

    bool Fetch(std::vector<TCellValue>& row) override {
        if (done_) return false;
        const SQLRETURN rc = SQLFetch(statement_.Get());
        if (rc == SQL_NO_DATA) {
            done_ = true;
            SQLFreeStmt(statement_.Get(),
                        SQL_CLOSE);  // ends the read early; a failure changes nothing
            return false;
        }
        if (!SQL_SUCCEEDED(rc)) Fail("Cannot fetch a row", rc);
        row.resize(columns_.size());
        for (size_t i = 0; i < columns_.size(); ++i) ReadCell(i, row[i]);
        return true;
    }

  private:
    [[noreturn]] void Fail(const std::string& what, SQLRETURN rc) const {
        throw EDatabaseError(what + ": " + statement_.ErrorText(rc) +
                             "\nStatement: " + StatementForMessage(sql_));
    }

    void DescribeColumns() {
        SQLSMALLINT count = 0;
        SQLRETURN rc = SQLNumResultCols(statement_.Get(), &count);
        if (!SQL_SUCCEEDED(rc)) Fail("Cannot count the result columns", rc);
        for (SQLUSMALLINT column = 1; column <= count; ++column) {
            std::vector<SQLWCHAR> name(128);
            SQLSMALLINT nameLength = 0, sqlType = 0, scale = 0, nullable = 0;
            SQLULEN precision = 0;
            rc = SQLDescribeColW(statement_.Get(), column, name.data(),
                                 static_cast<SQLSMALLINT>(name.size()), &nameLength, &sqlType,
                                 &precision, &scale, &nullable);
            if (SQL_SUCCEEDED(rc) && static_cast<size_t>(nameLength) >= name.size()) {
                name.resize(static_cast<size_t>(nameLength) + 1);
                rc = SQLDescribeColW(statement_.Get(), column, name.data(),
                                     static_cast<SQLSMALLINT>(name.size()), &nameLength, &sqlType,
                                     &precision, &scale, &nullable);
            }
            if (!SQL_SUCCEEDED(rc))
                Fail(Format("Cannot describe result column %u", static_cast<unsigned>(column)), rc);
            columns_.push_back(
                {FromOdbcText(name.data(), TrustedTextLength(name, Reported(nameLength))),
                 FieldKindOfSqlType(sqlType, static_cast<uint64_t>(precision), scale)});
        }
    }

    // Reads the whole value in chunks: a long value (LONG, CLOB) is never cut.
    void ReadCell(size_t index, TCellValue& cell) {
        const SQLUSMALLINT column = static_cast<SQLUSMALLINT>(index + 1);
        std::u16string& utf16 = utf16_;
        utf16.clear();
        for (;;) {
            SQLLEN indicator = 0;
            const SQLRETURN rc =
                SQLGetData(statement_.Get(), column, SQL_C_WCHAR, buffer_.data(),
                           static_cast<SQLLEN>(buffer_.size() * sizeof(SQLWCHAR)), &indicator);
            if (rc == SQL_NO_DATA) break;
            if (!SQL_SUCCEEDED(rc)) Fail("Cannot read column " + columns_[index].name, rc);
            if (indicator == SQL_NULL_DATA) {
                cell.isNull = true;
                cell.text.clear();
                return;
            }
            const std::optional<size_t> bytes = Reported(indicator);
            const TValueChunk chunk =
                ValueChunk(buffer_, rc == SQL_SUCCESS_WITH_INFO,
                           bytes ? std::optional(*bytes / sizeof(SQLWCHAR)) : std::nullopt);
            std::transform(
                buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(chunk.length),
                std::back_inserter(utf16), [](SQLWCHAR c) { return static_cast<char16_t>(c); });
            if (!chunk.more) break;
        }
        // Converted once at the end: a chunk may end inside a surrogate pair.
        cell.isNull = false;
        Utf16ToAnsiInto(utf16, cell.text);
        if (columns_[index].kind != TFieldKind::String) cell.text = CanonicalNumberText(cell.text);
    }

    std::shared_ptr<const TOdbcConnection>
        connection_;  // declared first: released after the statement
    TOdbcHandle statement_;
    std::string sql_;
    std::vector<TColumnInfo> columns_;
    std::vector<SQLWCHAR> buffer_ = std::vector<SQLWCHAR>(8192);
    std::u16string utf16_;  // one cell's value, kept so that its buffer is reused
    bool done_ = false;
};

class TOdbcSession : public TSessionBackend {
  public:
    explicit TOdbcSession(std::shared_ptr<TOdbcConnection> connection)
        : connection_(std::move(connection)) {}

    TSqlDialect Dialect() const override { return connection_->dialect; }

    std::unique_ptr<TCursorBackend> Execute(const std::string& sql) override {
        return std::make_unique<TOdbcCursor>(connection_, sql);
    }

    // Oracle's read-only transaction; other databases are read as they go.
    bool HasReadTransaction() const override { return connection_->dialect == TSqlDialect::Oracle; }

    void BeginReadTransaction(const std::string& sql) override {
        // With autocommit on, the driver would end the transaction with the statement.
        SetAutocommit(false);
        try {
            Execute(sql);
        } catch (const EDatabaseError&) {
            SQLEndTran(SQL_HANDLE_DBC, Connection(), SQL_ROLLBACK);
            SetAutocommit(true);
            throw;
        }
    }

    void EndReadTransaction(const std::string& /*sql*/) noexcept override {
        SQLEndTran(SQL_HANDLE_DBC, Connection(), SQL_COMMIT);
        SQLSetConnectAttr(Connection(), SQL_ATTR_AUTOCOMMIT,
                          reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(SQL_AUTOCOMMIT_ON)),
                          SQL_IS_UINTEGER);
    }

  private:
    SQLHANDLE Connection() const { return connection_->connection->Get(); }

    void SetAutocommit(bool on) {
        const SQLRETURN rc = SQLSetConnectAttr(Connection(), SQL_ATTR_AUTOCOMMIT,
                                               reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(
                                                   on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF)),
                                               SQL_IS_UINTEGER);
        if (!SQL_SUCCEEDED(rc))
            throw EDatabaseError("Cannot set autocommit: " +
                                 connection_->connection->ErrorText(rc));
    }

    std::shared_ptr<const TOdbcConnection> connection_;
};

std::string AskDbmsName(const TOdbcHandle& connection) {
    std::vector<SQLWCHAR> name(256);
    SQLSMALLINT bytes = 0;
    const SQLRETURN rc =
        SQLGetInfoW(connection.Get(), SQL_DBMS_NAME, name.data(),
                    static_cast<SQLSMALLINT>(name.size() * sizeof(SQLWCHAR)), &bytes);
    if (!SQL_SUCCEEDED(rc)) {
        throw EDatabaseError("Cannot ask the ODBC driver for its DBMS name: " +
                             connection.ErrorText(rc));
    }
    const std::optional<size_t> reported = Reported(bytes);
    return FromOdbcText(
        name.data(), TrustedTextLength(name, reported ? std::optional(*reported / sizeof(SQLWCHAR))
                                                      : std::nullopt));
}

}  // namespace

std::unique_ptr<TSessionBackend> OpenOdbcSession(const TLogonParams& params) {
    CheckOdbcLogonParams(params);
    // Each value goes to the driver on its own rather than inside a connection string:
    // some drivers split such a string at every ";" whatever braces say, and a typed
    // value would then add attributes of its own.
    std::u16string dataSource = ToOdbcText(params.dataSource);
    std::u16string userId = ToOdbcText(params.userId);
    std::u16string password = ToOdbcText(params.password);
    for (const std::u16string* value : {&dataSource, &userId, &password}) {
        if (value->size() > SHRT_MAX)
            throw EDatabaseError("The logon values are too long for ODBC.");
    }

    auto connection = std::make_shared<TOdbcConnection>();
    SQLRETURN rc =
        SQLSetEnvAttr(connection->environment.Get(), SQL_ATTR_ODBC_VERSION,
                      reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(SQL_OV_ODBC3)), 0);
    if (!SQL_SUCCEEDED(rc)) {
        throw EDatabaseError("Cannot select ODBC version 3: " +
                             connection->environment.ErrorText(rc));
    }
    auto handle = std::make_unique<TOdbcHandle>(SQL_HANDLE_DBC, connection->environment.Get(),
                                                SQL_HANDLE_ENV);
    SetTimeout(SQLSetConnectAttr, handle->Get(), SQL_ATTR_LOGIN_TIMEOUT,
               params.loginTimeoutSeconds);
    connection->queryTimeoutSeconds = params.queryTimeoutSeconds;
    rc = SQLConnectW(handle->Get(), OdbcPointer(dataSource),
                     static_cast<SQLSMALLINT>(dataSource.size()), OdbcPointer(userId),
                     static_cast<SQLSMALLINT>(userId.size()), OdbcPointer(password),
                     static_cast<SQLSMALLINT>(password.size()));
    if (!SQL_SUCCEEDED(rc)) {
        throw EDatabaseError(WithoutSecret("Cannot log on to the ODBC data source \"" +
                                               params.dataSource + "\" as \"" + params.userId +
                                               "\": " + WithLogonHint(handle->ErrorText(rc)),
                                           params.password));
    }
    connection->connection = std::move(handle);
    connection->dialect = DialectOfDbms(AskDbmsName(*connection->connection));
    auto session = std::make_unique<TOdbcSession>(std::move(connection));
    if (session->Dialect() == TSqlDialect::Oracle) PrepareOracleSession(*session);
    return session;
}

}  // namespace fendrake
