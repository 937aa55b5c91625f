/*
 * Gives each test its own folder under the system temporary directory, named by a random number
 * and the test name, with path_ pointing at Fendrake.ini inside it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace fendrake {

namespace fs = std::filesystem;

// A settings file in a folder of its own, removed after the test.
class IniFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("fendrake-ini-" + std::to_string(std::random_device{}()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first removes whatever an earlier run left under the same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = dir_ / "Fendrake.ini";
    }
    void TearDown() override {
        // A test may leave the folder read-only; restoring the owner's rights first lets
        // remove_all delete its contents.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    void Put(const std::string& content) { std::ofstream(path_, std::ios::binary) << content; }
    // Reads in binary mode, so line endings come back as stored; a missing file gives an empty
    // string.
    std::string Get() {
        std::ifstream in(path_, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path dir_;
    fs::path path_;
};

}  // namespace fendrake
