#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_main.h"
#include "codepage.h"
#include "snapshot.h"

namespace fendrake::test {

// The command line run in process on a snapshot, with its output streams kept.
class CliFixture : public ::testing::Test {
  protected:
    explicit CliFixture(const std::string& sql) : snapshot_(sql) {}
    void TearDown() override { SetAnsiCodePage(CodePage::Cp932); }

    int Cli(std::vector<std::string> args, const std::string& stdinText = "") {
        args.insert(args.begin(), "fendrake-cli");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        std::istringstream in(stdinText);
        out_.str("");
        err_.str("");
        const int code = RunCli(static_cast<int>(argv.size()), argv.data(), in, out_, err_);
        SetAnsiCodePage(CodePage::Cp932);
        return code;
    }
    // The options every run needs; the output is a name in the test's directory, or
    // an absolute path.
    std::vector<std::string> Base(const std::string& output) {
        return {"--user",    "demo",
                "--service", snapshot_.Service(),
                "--output",  (dir_ / output).string()};
    }
    static std::vector<std::string> With(std::vector<std::string> args,
                                         std::initializer_list<std::string> more) {
        args.insert(args.end(), more);
        return args;
    }
    std::string Script(const std::string& name) { return ReadFileBytes(dir_ / name); }

    TempDir dir_;
    TestSnapshot snapshot_;
    std::ostringstream out_, err_;
};

}  // namespace fendrake::test
