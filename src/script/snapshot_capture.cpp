#include "snapshot_capture.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "codepage.h"
#include "connection.h"
#include "exception.h"
#include "field.h"
#include "files.h"
#include "object_names.h"
#include "path_text.h"
#include "query.h"
#include "read_transaction.h"
#include "snapshot_schema.h"
#include "sql_literal.h"
#include "sqlite_handles.h"
#include "statement_catalogue.h"

namespace fendrake {
namespace {

struct TSnapshotColumn {
    std::string name;
    bool number;  // declared without a type: a number kept exactly as it comes
};

// Raised for a failure of the snapshot file itself.
[[noreturn]] void FailOnFile(sqlite3* db, const std::filesystem::path& path) {
    throw EInOutError("Cannot write the snapshot " + PathToUtf8(path) + ": " + sqlite3_errmsg(db),
                      sqlite3_extended_errcode(db));
}

void Exec(sqlite3* db, const std::string& sql, const std::filesystem::path& path) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) FailOnFile(db, path);
}

TSqliteStatement Prepare(sqlite3* db, const std::string& sql, const std::filesystem::path& path) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) !=
        SQLITE_OK)
        FailOnFile(db, path);
    return TSqliteStatement(raw);
}

// The snapshot schema's tables and their columns, read back from a database holding it.
std::vector<std::pair<std::string, std::vector<TSnapshotColumn>>> SchemaTables(
    sqlite3* db, const std::filesystem::path& path) {
    std::vector<std::pair<std::string, std::vector<TSnapshotColumn>>> tables;
    TSqliteStatement names =
        Prepare(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", path);
    while (sqlite3_step(names.get()) == SQLITE_ROW)
        tables.push_back({reinterpret_cast<const char*>(sqlite3_column_text(names.get(), 0)), {}});
    for (auto& [table, columns] : tables) {
        TSqliteStatement info = Prepare(db,
                                        "SELECT name, type FROM pragma_table_info(" +
                                            std::string("'") + QuoteLiteral(table) + "')",
                                        path);
        while (sqlite3_step(info.get()) == SQLITE_ROW) {
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1));
            columns.push_back({reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0)),
                               type == nullptr || *type == '\0'});
        }
    }
    return tables;
}

// The rows the sections read of the views that also hold other users' objects.
std::string RowsOfTheUser(const std::string& view, const std::string& userLiteral) {
    if (view == "ALL_SYNONYMS") return "WHERE TABLE_OWNER = " + userLiteral;
    if (view == "ALL_TAB_PRIVS") return "WHERE " + NotInSystemUsers("GRANTOR");
    if (view == "ALL_CONS_COLUMNS")
        return "WHERE EXISTS (SELECT 1 FROM USER_CONSTRAINTS K WHERE K.CONSTRAINT_TYPE = 'R' AND "
               "K.R_OWNER = ALL_CONS_COLUMNS.OWNER AND K.R_CONSTRAINT_NAME = "
               "ALL_CONS_COLUMNS.CONSTRAINT_NAME)";
    if (view == "USER_DEPENDENCIES")
        return "WHERE TYPE = 'VIEW' AND REFERENCED_TYPE = 'VIEW' AND REFERENCED_OWNER = " +
               userLiteral;
    return {};
}

std::string CaptureSql(const std::string& view, const std::vector<TSnapshotColumn>& columns,
                       const std::string& userLiteral) {
    std::string sql = "SELECT ";
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) sql += ", ";
        // The one column named by a reserved word, quoted as the catalogue quotes it.
        sql += columns[i].name == "DEFERRABLE" ? "\"DEFERRABLE\"" : columns[i].name;
    }
    sql += " FROM " + view;
    const std::string rows = RowsOfTheUser(view, userLiteral);
    if (!rows.empty()) sql += " " + rows;
    return sql;
}

// The columns of the view the database has, of those the snapshot schema names; none
// when it has no such view. Asked only after the full statement failed: a release
// older than the schema lacks a view or column, and the snapshot then lacks it too,
// so that a run on it falls back as a run on that database does.
std::optional<std::vector<TSnapshotColumn>> ColumnsTheDatabaseHas(
    TADOQuery& query, const std::string& view, const std::vector<TSnapshotColumn>& columns) {
    query.Close();
    query.SQL.Clear();
    query.SQL.Add("SELECT * FROM " + view + " WHERE 1 = 0");
    try {
        query.Open();
    } catch (const EDatabaseError&) {
        return std::nullopt;
    }
    std::vector<TSnapshotColumn> present;
    for (const TSnapshotColumn& column : columns) {
        try {
            query.FieldByName(column.name);
            present.push_back(column);
        } catch (const EDatabaseError&) {
        }
    }
    query.Close();
    return present;
}

// A new database holding the snapshot schema, in memory: what the capture reads its
// tables from when it has no file yet.
std::vector<std::pair<std::string, std::vector<TSnapshotColumn>>> SchemaTablesInMemory() {
    sqlite3* raw = nullptr;
    sqlite3_open(":memory:", &raw);
    TSqliteDatabase db(raw);
    Exec(db.get(), kSnapshotSchemaSql, ":memory:");
    return SchemaTables(db.get(), ":memory:");
}

// A number as the snapshot keeps it: an integer that fits in 64 bits as INTEGER, a larger
// one as its digits, anything else as REAL when that holds it exactly, else as text. A
// size that is not a whole number of kilobytes is REAL, so that size/1024 keeps its
// fraction as Oracle's does.
void BindNumber(sqlite3_stmt* statement, int index, const std::string& text, bool size) {
    const char* end = text.data() + text.size();
    if (IsWholeNumberText(text)) {
        int64_t value = 0;
        const auto [at, ec] = std::from_chars(text.data(), end, value);
        if (ec == std::errc() && at == end) {
            if (size && value % 1024 != 0 && value > -(int64_t{1} << 53) &&
                value < (int64_t{1} << 53)) {
                sqlite3_bind_double(statement, index, static_cast<double>(value));
            } else {
                sqlite3_bind_int64(statement, index, value);
            }
            return;
        }
    } else {
        double value = 0;
        const auto [at, ec] = std::from_chars(text.data(), end, value);
        char back[64];
        const auto [backEnd, backEc] = std::to_chars(back, back + sizeof back, value);
        if (ec == std::errc() && at == end && backEc == std::errc() &&
            CanonicalNumberText(std::string_view(back, static_cast<size_t>(backEnd - back))) ==
                text) {
            sqlite3_bind_double(statement, index, value);
            return;
        }
    }
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

}  // namespace

std::vector<TCaptureStatement> CaptureStatements(const std::string& userName) {
    const std::string userLiteral = "'" + QuoteLiteral(UpperAscii(userName)) + "'";
    std::vector<TCaptureStatement> statements;
    for (const auto& [view, columns] : SchemaTablesInMemory())
        statements.push_back({view, CaptureSql(view, columns, userLiteral)});
    return statements;
}

void CaptureSnapshot(TADOConnection& connection, const std::string& userName,
                     const std::filesystem::path& target, bool replace,
                     const TCaptureProgress& progress) {
    if (AnsiCodePage() != CodePage::Utf8)
        throw std::logic_error("a snapshot is captured with UTF-8 as the ANSI code page");
    std::error_code ec;
    if (!replace && std::filesystem::exists(std::filesystem::symlink_status(target, ec)))
        throw EInOutError(PathToUtf8(target) + ": the file exists", EEXIST);

    // Written under a temporary name beside the target, and removed unless it takes the
    // target's place.
    std::filesystem::path partialName = ".";
    partialName += target.filename();
    partialName += ".partial-XXXXXX";
    TTemporaryFile partial(target.parent_path() / partialName);
    // SQLite opens the file by its name.
    if (!partial.Created() || !partial.Close()) throw EInOutError::FromErrno(errno);
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(PathToUtf8(partial.Path()).c_str(), &raw,
                                       SQLITE_OPEN_READWRITE, nullptr);
        TSqliteDatabase db(raw);
        if (rc != SQLITE_OK) FailOnFile(db.get(), partial.Path());
        // Nothing to recover: a failed capture is thrown away whole.
        Exec(db.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;", partial.Path());
        Exec(db.get(), kSnapshotSchemaSql, partial.Path());
        Exec(db.get(), "BEGIN", partial.Path());

        const std::string userLiteral = "'" + QuoteLiteral(UpperAscii(userName)) + "'";
        const TReadTransaction transaction(connection);
        TADOQuery query(connection);
        for (auto& [view, columns] : SchemaTables(db.get(), partial.Path())) {
            if (progress) progress(view, 0);
            query.Close();
            query.SQL.Clear();
            query.SQL.Add(CaptureSql(view, columns, userLiteral));
            try {
                query.Open();
            } catch (const EDatabaseError&) {
                const auto present = ColumnsTheDatabaseHas(query, view, columns);
                // A view or column the database has and still cannot give is an error.
                if (present && present->size() == columns.size()) throw;
                if (!present || present->empty()) {
                    Exec(db.get(), "DROP TABLE \"" + view + "\"", partial.Path());
                    continue;
                }
                for (const TSnapshotColumn& column : columns) {
                    if (std::find_if(present->begin(), present->end(), [&](const auto& kept) {
                            return kept.name == column.name;
                        }) == present->end())
                        Exec(db.get(),
                             "ALTER TABLE \"" + view + "\" DROP COLUMN \"" + column.name + "\"",
                             partial.Path());
                }
                columns = *present;
                query.Close();
                query.SQL.Clear();
                query.SQL.Add(CaptureSql(view, columns, userLiteral));
                query.Open();
            }
            std::string insert = "INSERT INTO \"" + view + "\" VALUES (";
            for (size_t i = 0; i < columns.size(); ++i) insert += i == 0 ? "?" : ", ?";
            TSqliteStatement statement = Prepare(db.get(), insert + ")", partial.Path());

            size_t rows = 0;
            for (query.First(); !query.Eof(); query.Next()) {
                sqlite3_reset(statement.get());
                for (size_t i = 0; i < columns.size(); ++i) {
                    const TField& field = query.FieldByName(columns[i].name);
                    const int index = static_cast<int>(i) + 1;
                    const std::string& text = field.AsString();
                    if (field.IsNull()) {
                        sqlite3_bind_null(statement.get(), index);
                    } else if (columns[i].number) {
                        BindNumber(statement.get(), index, text,
                                   columns[i].name.ends_with("_EXTENT"));
                    } else {
                        sqlite3_bind_text(statement.get(), index, text.data(),
                                          static_cast<int>(text.size()), SQLITE_TRANSIENT);
                    }
                }
                if (sqlite3_step(statement.get()) != SQLITE_DONE)
                    FailOnFile(db.get(), partial.Path());
                if (++rows % 10000 == 0 && progress) progress(view, rows);
            }
            query.Close();
            if (progress) progress(view, rows);
        }
        Exec(db.get(), "COMMIT", partial.Path());
        if (sqlite3_close(db.release()) != SQLITE_OK)
            throw EInOutError("Cannot close the snapshot " + PathToUtf8(partial.Path()), EIO);
    }
    if (!(replace ? partial.Replace(target) : partial.MoveToNew(target)))
        throw EInOutError::FromErrno(errno);
}

}  // namespace fendrake
