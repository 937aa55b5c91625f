#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "dictionary_session.h"
#include "script_file.h"
#include "sections.h"

namespace fendrake::test {

// A private temporary directory, removed with everything in it at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// A dictionary snapshot built in a temporary directory from the snapshot schema and
// the given SQL (UTF-8 INSERT statements and the like).
class TestSnapshot {
  public:
    explicit TestSnapshot(const std::string& sql);
    const std::filesystem::path& File() const { return file_; }
    // The service name that opens it: "sqlite:" and its path.
    std::string Service() const { return "sqlite:" + file_.string(); }

  private:
    TempDir dir_;
    std::filesystem::path file_;
};

// The main window's database objects, logged on to a snapshot.
struct TestDatabase : TDictionarySession {
    explicit TestDatabase(const TestSnapshot& snapshot);
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// The expected script in tests/data/golden/<name>.
// The script with the header lines that name the system user and the time replaced by the
// placeholders the golden files hold.
std::string WithoutRunTime(const std::string& script);

std::string Golden(const std::string& name);

// Lines joined and each ended by CR LF, converted from UTF-8 to the ANSI code page:
// the way to write a small expected script inline.
std::string ScriptLines(std::initializer_list<std::string> utf8Lines);

// What a writer puts into a new script file, as bytes.
std::string ScriptOutput(const std::function<void(TScriptFile&)>& writer);

// INSERTs of an index's USER_IND_COLUMNS rows, the columns in key order.
std::string IndexColumnRows(const std::string& index, const std::string& table,
                            std::initializer_list<std::string> columns);

// What a section writer puts into a new script file, and the count it returns,
// on a snapshot built from the given SQL.
struct SectionOutput {
    std::string bytes;
    size_t count;
};
SectionOutput WriteOnSnapshot(const std::string& sql,
                              const std::function<size_t(TScriptFile&, TestDatabase&)>& writer);

// The expected opening of a section: three blank lines, the banner, and the
// blank line after it for the sections that have one.
std::string OpeningOf(TSection section);

// Runs one SQL script (UTF-8) on a new or existing SQLite file.
void RunSqlOnFile(const std::filesystem::path& file, const std::string& sql);

}  // namespace fendrake::test
