// The installed program as a shell starts it under `ulimit -f`: SIGXFSZ at its
// default, which ends a process that writes past the limit, unless it ignores it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "fault_support.h"
#include "snapshot.h"

namespace fendrake {
namespace {

struct ChildResult {
    int status = 0;
    std::string err;
};

// Runs the program with the signal at its default and the file-size limit lowered.
ChildResult RunWithFileSizeLimit(const std::vector<std::string>& args, rlim_t limit) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        signal(SIGXFSZ, SIG_DFL);
        const rlimit lowered{limit, limit};
        setrlimit(RLIMIT_FSIZE, &lowered);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    ChildResult result;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        result.err.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    waitpid(pid, &result.status, 0);
    return result;
}

TEST(FileSizeLimit, TheCommandLineReportsTheOutputErrorInsteadOfDying) {
    test::TempDir dir;
    const std::string output = (dir / "demo.sql").string();
    const ChildResult child = RunWithFileSizeLimit(
        {FENDRAKE_CLI_PROGRAM, "--user", "DEMO", "--service",
         std::string("sqlite:") + FENDRAKE_DEMO_SNAPSHOT, "--output", output, "--quiet"},
        4096);
    ASSERT_FALSE(WIFSIGNALED(child.status)) << "ended by signal " << WTERMSIG(child.status);
    ASSERT_TRUE(WIFEXITED(child.status));
    EXPECT_EQ(WEXITSTATUS(child.status), 1);
    EXPECT_EQ(child.err, "出力中にエラーが発生しました。\n\n" + test::IoErrorText(EFBIG) + "\n");
    EXPECT_EQ(test::ReadFileBytes(output).size(), 4096u);
}

}  // namespace
}  // namespace fendrake
