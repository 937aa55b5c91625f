// The script file against what only Linux has: a full device, FIFOs and links.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "exception.h"
#include "script_file.h"
#include "snapshot.h"

namespace fendrake {
namespace {

TEST(ScriptFile, FullDiskIsAnInputOutputError) {
    TScriptFile file("/dev/full");
    bool failed = false;
    try {
        // The error surfaces at the write that fills the buffer, or at the latest at Close.
        for (int i = 0; i < 100000; ++i) file.WriteLine("CREATE TABLE T (");
        file.Close();
    } catch (const EInOutError& e) {
        failed = true;
        EXPECT_EQ(e.ErrorCode(), ENOSPC);
    }
    EXPECT_TRUE(failed);
}

TEST(ScriptFile, NewFileOpensNothingThatIsAlreadyThere) {
    test::TempDir dir;
    test::WriteFileBytes(dir / "file", "keep");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0666), 0);  // opening it would block
    std::filesystem::create_symlink("missing", dir / "dangling");
    for (const char* name : {"file", "fifo", "dangling"}) {
        SCOPED_TRACE(name);
        try {
            TScriptFile file(dir / name, TScriptFile::TOpenMode::New);
            ADD_FAILURE() << "opened";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode(), EEXIST);
        }
    }
    EXPECT_EQ(test::ReadFileBytes(dir / "file"), "keep");
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));  // the link was not followed

    TScriptFile created(dir / "new.sql", TScriptFile::TOpenMode::New);
    created.WriteLine("x");
    created.Close();
    EXPECT_EQ(test::ReadFileBytes(dir / "new.sql"), "x\r\n");
}

}  // namespace
}  // namespace fendrake
