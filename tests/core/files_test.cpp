/*
 * Tests the file helpers in a fresh folder from the fixture. It covers names converted to and from
 * UTF-8, exclusive creation that fails with EEXIST on a taken name, opening that truncates, and
 * removal and whole-file reading that report a missing file. It also covers TTemporaryFile, which
 * makes a unique file from a name ending in XXXXXX, can move it to a free name or replace an
 * existing file, and removes it when abandoned.
 */
#include "files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>

#include "inifile_fixture.h"
#include "path_text.h"

namespace fendrake {
namespace {

using FilesTest = IniFileTest;  // a folder of its own

// Deleter for TFile; unique_ptr calls it only for a non-null pointer, so a failed open never
// reaches fclose.
struct TFileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

size_t EntryCount(const fs::path& dir) {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// A Japanese name goes through UTF-8 and back unchanged, and names the same file.
TEST_F(FilesTest, JapaneseNamesSurviveTheirUtf8Form) {
    const fs::path name = dir_ / PathFromUtf8("出力スクリプト 表.sql");
    EXPECT_EQ(PathToUtf8(name.filename()), "出力スクリプト 表.sql");
    EXPECT_EQ(PathFromUtf8(PathToUtf8(name)), name);
    {
        TFile file(CreateForWriting(name));
        ASSERT_NE(file, nullptr);
        std::fputs("表\r\n", file.get());
    }
    EXPECT_EQ(ReadWholeFile(name), std::optional<std::string>("表\r\n"));
    // The folder holds only that one file, so the first entry listed is it, named as written.
    EXPECT_EQ(PathToUtf8(fs::directory_iterator(dir_)->path().filename()), "出力スクリプト 表.sql");
}

TEST_F(FilesTest, CreatingRefusesATakenNameAndOpeningTruncatesIt) {
    Put("old");
    EXPECT_EQ(TFile(CreateForWriting(path_)), nullptr);
    // errno is read at once, before any later call can change it.
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Get(), "old");
    {
        TFile file(OpenForWriting(path_));
        ASSERT_NE(file, nullptr);
    }
    EXPECT_EQ(Get(), "");
    EXPECT_TRUE(RemoveFile(path_));
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_FALSE(RemoveFile(path_));
    EXPECT_EQ(ReadWholeFile(path_), std::nullopt);
}

TEST_F(FilesTest, TemporaryFileReplacesOrTakesOnlyAFreeName) {
    Put("old");
    {
        TTemporaryFile temp(dir_ / "Fendrake.ini.XXXXXX");
        ASSERT_TRUE(temp.Created());
        EXPECT_NE(temp.Path().filename(), "Fendrake.ini.XXXXXX");
        ASSERT_TRUE(temp.Write("new"));
        // MoveToNew refuses a taken name and keeps the temporary file, so Replace can still move
        // it afterwards.
        EXPECT_FALSE(temp.MoveToNew(path_));  // the name is taken: it stays as it was
        EXPECT_EQ(errno, EEXIST);
        EXPECT_EQ(Get(), "old");
        ASSERT_TRUE(temp.Replace(path_));
    }
    EXPECT_EQ(Get(), "new");
    // Replace used up the temporary file, so only the settings file is left.
    EXPECT_EQ(EntryCount(dir_), 1u);

    {
        TTemporaryFile temp(dir_ / ".partial-XXXXXX");
        ASSERT_TRUE(temp.Created() && temp.Write("x") && temp.Close());
        ASSERT_TRUE(temp.MoveToNew(dir_ / "fresh"));
    }
    EXPECT_EQ(ReadWholeFile(dir_ / "fresh"), std::optional<std::string>("x"));
    EXPECT_EQ(EntryCount(dir_), 2u);
}

TEST_F(FilesTest, AnAbandonedTemporaryFileIsRemoved) {
    {
        TTemporaryFile temp(dir_ / "out.XXXXXX");
        ASSERT_TRUE(temp.Created() && temp.Write("lost"));
        EXPECT_TRUE(fs::exists(temp.Path()));
    }
    EXPECT_EQ(EntryCount(dir_), 0u);
    TTemporaryFile nowhere(dir_ / "no-such-dir" / "out.XXXXXX");
    EXPECT_FALSE(nowhere.Created());
}

}  // namespace
}  // namespace fendrake
