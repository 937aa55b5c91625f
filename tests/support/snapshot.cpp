/*
 * Test helpers that make private temporary directories, read and write whole files as bytes, and
 * build expected scripts to compare with what the script writers produce. A snapshot is a SQLite
 * file made by running the snapshot schema and then the fixture SQL; a TestDatabase points its
 * connection at that file through the "sqlite:" service. ScriptOutput and WriteOnSnapshot hand a
 * writer a fresh TScriptFile, close it, and return the file's bytes.
 */
#include "snapshot.h"

#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <regex>
#include <stdexcept>

#include "codepage.h"
#include "connection_string.h"
#include "path_text.h"
#include "sqlite_handles.h"

namespace fendrake::test {
namespace fs = std::filesystem;

TempDir::TempDir() {
    // create_directory makes a new folder or reports that the name was taken.
    std::random_device random;
    // Up to 100 random names are tried, and the constructor throws only if every one is already
    // taken.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("fendrake-test-" + std::to_string(random()));
        if (fs::create_directory(candidate)) {
            // Replacing the permissions leaves only the owner able to read, write or enter the
            // directory.
            fs::permissions(candidate, fs::perms::owner_all, fs::perm_options::replace);
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary directory");
}

TempDir::~TempDir() {
    std::error_code ec;
    // Owner rights are added back first so remove_all can still enter a tree whose permissions a
    // test changed; the error_code overloads keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string ReadFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // The stream's state is checked after the write, so it also catches a file that could not be
    // opened.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string Golden(const std::string& name) {
    return ReadFileBytes(fs::path(FENDRAKE_TEST_DATA_DIR) / "golden" / name);
}

std::string WithoutRunTime(const std::string& script) {
    // Only the first match is replaced: the user text before "(with Fendrake.exe)" and a time of
    // the form yyyy/mm/dd hh:mm:ss become the golden placeholders.
    return std::regex_replace(
        script,
        std::regex("\r\n-- Created by [^\r\n]*\\(with Fendrake.exe\\)\r\n-- at "
                   "[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n"),
        "\r\n-- Created by <user>(with Fendrake.exe)\r\n-- at <time>\r\n",
        std::regex_constants::format_first_only);
}

std::string ScriptLines(std::initializer_list<std::string> utf8Lines) {
    std::string out;
    // Each line is converted on its own, and CR LF is appended after the conversion.
    for (const std::string& line : utf8Lines) out += Utf8ToAnsi(line) + "\r\n";
    return out;
}

std::string ScriptOutput(const std::function<void(TScriptFile&)>& writer) {
    TempDir dir;
    TScriptFile file(dir / "out.sql");
    writer(file);
    // Closing before the read makes all the writer's output part of the returned bytes.
    file.Close();
    return ReadFileBytes(dir / "out.sql");
}

std::string IndexColumnRows(const std::string& index, const std::string& table,
                            std::initializer_list<std::string> columns) {
    std::string sql;
    int position = 0;
    // Positions count from 1 in list order, so columns {"A", "B"} give rows with COLUMN_POSITION 1
    // and 2.
    for (const std::string& column : columns) {
        sql +=
            "INSERT INTO USER_IND_COLUMNS (INDEX_NAME, TABLE_NAME, COLUMN_NAME, COLUMN_POSITION) "
            "VALUES ('" +
            index + "','" + table + "','" + column + "'," + std::to_string(++position) + ");";
    }
    return sql;
}

SectionOutput WriteOnSnapshot(const std::string& sql,
                              const std::function<size_t(TScriptFile&, TestDatabase&)>& writer) {
    TestSnapshot snapshot(sql);
    TestDatabase db(snapshot);
    TempDir dir;
    TScriptFile file(dir / "out.sql");
    const size_t count = writer(file, db);
    file.Close();
    return {ReadFileBytes(dir / "out.sql"), count};
}

std::string OpeningOf(TSection section) {
    const TSectionInfo& info = SectionInfo(section);
    // Each of the three blank lines holds a single space before its CR LF.
    std::string out = " \r\n \r\n \r\n" + std::string(info.banner) + "\r\n";
    if (info.blankLineAfterBanner) out += " \r\n";
    return out;
}

void RunSqlOnFile(const fs::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(PathToUtf8(file).c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The handle is wrapped before rc is checked, so one that sqlite3_open_v2 hands back on
    // failure is still held by db.
    TSqliteDatabase db(raw);
    if (rc != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
    char* error = nullptr;
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // sqlite3_exec may leave the message null, so a fallback text is used.
        std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("fixture SQL failed: " + message);
    }
}

// dir_ is declared before file_, so the directory exists when file_ is built from it; the schema
// runs first so the fixture SQL finds its tables.
TestSnapshot::TestSnapshot(const std::string& sql) : file_(dir_ / "snapshot.db") {
    RunSqlOnFile(file_, ReadFileBytes(FENDRAKE_SCHEMA_SQL));
    RunSqlOnFile(file_, sql);
}

TestDatabase::TestDatabase(const TestSnapshot& snapshot) {
    // Only the connection string is set here: user SCOTT on the snapshot's service, converted to
    // the ANSI code page.
    ADOConnection.SetConnectionString(
        BuildConnectionString("", "SCOTT", Utf8ToAnsi(snapshot.Service())));
}

}  // namespace fendrake::test
