#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "cli_main.h"
#include "snapshot.h"

namespace fendrake {
namespace {

// The whole script of the bundled demo dictionary, byte for byte, but for the
// two header lines that name the user and the time.
TEST(Demo, ScriptMatchesTheExpectedFile) {
    test::TempDir dir;
    const std::string output = (dir / "demo.sql").string();
    const std::string service = std::string("sqlite:") + FENDRAKE_DEMO_SNAPSHOT;
    const char* argv[] = {"fendrake-cli",  "--user",   "DEMO",         "--service",
                          service.c_str(), "--output", output.c_str(), "--quiet"};
    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(RunCli(static_cast<int>(std::size(argv)), argv, in, out, err), 0) << err.str();
    std::string script = test::ReadFileBytes(output);
    script =
        std::regex_replace(script,
                           std::regex("\r\n-- Created by [^\r\n]*\\(with Fendrake.exe\\)\r\n-- at "
                                      "[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n"),
                           "\r\n-- Created by <user>(with Fendrake.exe)\r\n-- at <time>\r\n",
                           std::regex_constants::format_first_only);
    EXPECT_EQ(script, test::Golden("demo.sql"));
}

}  // namespace
}  // namespace fendrake
