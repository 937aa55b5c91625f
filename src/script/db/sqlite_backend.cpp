/*
 * Reads a SQLite snapshot file through SQLite's C API and presents it to the query layer as a
 * session and cursors. TSqliteSession opens the file read-only, proves it is a database, and
 * prepares each statement (converted from ANSI to UTF-8) into a TSqliteCursor. The cursor steps
 * once on construction to settle each column's kind, keeps that row for its first Fetch, then
 * steps once per Fetch. Each cell is handed out as text: integers in decimal, doubles and numeric
 * text through CanonicalNumberText, other text converted back to ANSI.
 */
#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include "backend.h"
#include "codepage.h"
#include "exception.h"
#include "sqlite_handles.h"

namespace fendrake {
namespace {

std::string ErrorText(sqlite3* db) { return Utf8ToAnsi(sqlite3_errmsg(db)); }

// The kind a declared column type stands for; nullopt when nothing is declared.
std::optional<TFieldKind> KindOfDeclaredType(const char* declared) {
    // Example: "BIGINT" gives Largeint, "DOUBLE PRECISION" Float, "DECIMAL(10,2)" Decimal and
    // "TEXT" String. The checks run in this order, so a type holding both INT and REAL counts as
    // Largeint.
    if (declared == nullptr || *declared == '\0') return std::nullopt;
    std::string type(declared);
    // Each byte is upper-cased through unsigned char, so bytes above 127 never reach toupper as
    // negative values.
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (type.find("INT") != std::string::npos) return TFieldKind::Largeint;
    if (type.find("REAL") != std::string::npos || type.find("FLOA") != std::string::npos ||
        type.find("DOUB") != std::string::npos) {
        return TFieldKind::Float;
    }
    if (type.find("NUM") != std::string::npos || type.find("DEC") != std::string::npos)
        return TFieldKind::Decimal;
    return TFieldKind::String;
}

TFieldKind KindOfValue(int storageClass) {
    switch (storageClass) {
        case SQLITE_INTEGER:
            return TFieldKind::Largeint;
        case SQLITE_FLOAT:
            return TFieldKind::Float;
        default:
            return TFieldKind::String;
    }
}

// Shortest text that reads back as the same double, then written out in full
// decimal: 64.0 gives "64", 1e27 gives a 1 and 27 zeros.
std::string DoubleText(double value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    char buffer[64];
    // to_chars without a format gives the shortest text that reads back exactly; 64 bytes hold any
    // double in that form.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return CanonicalNumberText(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

class TSqliteCursor : public TCursorBackend {
  public:
    TSqliteCursor(TSqliteDatabase::pointer db, TSqliteStatement statement)
        : db_(db), statement_(std::move(statement)) {
        // Step once so that columns without a declared type take their kind from the first row.
        Step();
        const int count = sqlite3_column_count(statement_.get());
        for (int i = 0; i < count; ++i) {
            const char* name = sqlite3_column_name(statement_.get(), i);
            auto kind = KindOfDeclaredType(sqlite3_column_decltype(statement_.get(), i));
            // A column with no declared type (an expression column, say) takes the storage class
            // of the first row; with no rows it falls back to String.
            if (!kind)
                kind = hasRow_ ? KindOfValue(sqlite3_column_type(statement_.get(), i))
                               : TFieldKind::String;
            columns_.push_back({Utf8ToAnsi(name != nullptr ? name : ""), *kind});
        }
        // Marks the row stepped above as not yet handed out, so the first Fetch returns it instead
        // of stepping past it.
        stepped_ = true;
    }

    const std::vector<TColumnInfo>& Columns() const override { return columns_; }

    // Returns false once SQLite reports done; a step error throws EDatabaseError with SQLite's
    // message.
    bool Fetch(std::vector<TCellValue>& row) override {
        if (!stepped_) Step();
        stepped_ = false;
        if (!hasRow_) return false;
        row.resize(columns_.size());
        for (size_t i = 0; i < columns_.size(); ++i) ReadCell(static_cast<int>(i), row[i]);
        return true;
    }

  private:
    void Step() {
        const int rc = sqlite3_step(statement_.get());
        if (rc == SQLITE_ROW) {
            hasRow_ = true;
        } else if (rc == SQLITE_DONE) {
            hasRow_ = false;
        } else {
            throw EDatabaseError(ErrorText(db_));
        }
    }

    void ReadCell(int index, TCellValue& cell) {
        sqlite3_stmt* s = statement_.get();
        const int type = sqlite3_column_type(s, index);
        cell.isNull = type == SQLITE_NULL;
        switch (type) {
            case SQLITE_NULL:
                cell.text.clear();
                break;
            case SQLITE_INTEGER: {
                // 24 bytes fit any 64-bit integer: at most 19 digits and a sign.
                char digits[24];
                const auto [end, ec] =
                    std::to_chars(digits, digits + sizeof digits, sqlite3_column_int64(s, index));
                cell.text.assign(digits, end);
                break;
            }
            case SQLITE_FLOAT:
                cell.text = DoubleText(sqlite3_column_double(s, index));
                break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, index));
                const int bytes = sqlite3_column_bytes(s, index);
                // The length comes from sqlite3_column_bytes, so the text is read to its stored
                // size rather than up to a NUL.
                Utf8ToAnsiInto(
                    std::string_view(text != nullptr ? text : "", static_cast<size_t>(bytes)),
                    cell.text);
                // A value stored as text in a column whose kind is numeric goes through
                // CanonicalNumberText like the numbers beside it.
                if (columns_[static_cast<size_t>(index)].kind != TFieldKind::String) {
                    cell.text = CanonicalNumberText(cell.text);
                }
            }
        }
    }

    TSqliteDatabase::pointer db_;
    TSqliteStatement statement_;
    std::vector<TColumnInfo> columns_;
    bool hasRow_ = false;
    bool stepped_ = false;  // a row was stepped to and not yet handed out
};

class TSqliteSession : public TSessionBackend {
  public:
    explicit TSqliteSession(const std::string& ansiPath) {
        const std::string path = AnsiToUtf8(ansiPath);
        sqlite3* raw = nullptr;
        // Read-only and never created: a wrong path must fail, not make an empty file.
        const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
        // The handle is owned before rc is checked, because SQLite can hand back a handle even
        // when opening fails, and that handle must still be closed.
        db_.reset(raw);
        if (rc != SQLITE_OK) {
            throw EDatabaseError(
                Ansi("辞書スナップショット ") + ansiPath + Ansi(" を開けません: ") +
                (raw != nullptr ? ErrorText(raw) : std::string(sqlite3_errstr(rc))));
        }
        // Opening is lazy in SQLite; reading the schema proves the file is a database.
        char* error = nullptr;
        if (sqlite3_exec(db_.get(), "select count(*) from sqlite_master", nullptr, nullptr,
                         &error) != SQLITE_OK) {
            std::string text = Utf8ToAnsi(error != nullptr ? error : "");
            sqlite3_free(error);
            throw EDatabaseError(Ansi("辞書スナップショット ") + ansiPath +
                                 Ansi(" を開けません: ") + text);
        }
    }

    TSqlDialect Dialect() const override { return TSqlDialect::Portable; }
    // Answering true makes TReadTransaction send the catalogue's portable BEGIN.
    bool HasReadTransaction() const override { return true; }

    std::unique_ptr<TCursorBackend> Execute(const std::string& sql) override {
        const std::string utf8 = AnsiToUtf8(sql);
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        // Only the first statement in the text is prepared; tail, which points at the rest, is not
        // read.
        if (sqlite3_prepare_v2(db_.get(), utf8.c_str(), static_cast<int>(utf8.size()), &raw,
                               &tail) != SQLITE_OK) {
            throw EDatabaseError(ErrorText(db_.get()));
        }
        TSqliteStatement statement(raw);
        // SQLite returns no statement, without an error, for text that is empty or holds only
        // whitespace and comments.
        if (statement == nullptr) throw EDatabaseError(Ansi("実行する文がありません"));
        return std::make_unique<TSqliteCursor>(db_.get(), std::move(statement));
    }

  private:
    TSqliteDatabase db_;
};

}  // namespace

std::unique_ptr<TSessionBackend> OpenSqliteSession(const std::string& path) {
    return std::make_unique<TSqliteSession>(path);
}

}  // namespace fendrake
