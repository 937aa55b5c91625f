// What only a system with Unix permissions and users can show.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>

#include "codepage.h"
#include "exception.h"
#include "inifile.h"
#include "inifile_fixture.h"

namespace fendrake {
namespace {

// The write attempt, as a user who may read the directory but not write to it.
// Returns 0 when the expected error came, 1 otherwise.
int TryWriteWithoutTheRight(const fs::path& path) {
    TIniFile ini(path);
    try {
        ini.WriteString("USED", "DBNAME", "new");
    } catch (const Exception& e) {
        return e.Message() == Utf8ToAnsi(path.string() + " に書き込めません") ? 0 : 1;
    }
    return 1;
}

TEST_F(IniFileTest, UnwritableDirectoryRaisesAndLeavesTheFile) {
    Put("[USED]\nDBNAME=old\n");
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::others_read);
    int result;
    if (geteuid() == 0) {
        // Root may write anywhere: the attempt is made by an unprivileged child.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(setgid(65534) == 0 && setuid(65534) == 0 ? TryWriteWithoutTheRight(path_) : 2);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        result = WEXITSTATUS(status);
    } else {
        result = TryWriteWithoutTheRight(path_);
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Get(), "[USED]\nDBNAME=old\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace fendrake
