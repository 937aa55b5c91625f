/*
 * Tests the nine-line script header that WriteHeader builds from the V$INSTANCE row, the user name
 * and the time, with a fixed time and with the real clock and user, and that a failed instance
 * query leaves the file empty.
 */
#include <gtest/gtest.h>

#include <regex>

#include "exception.h"
#include "header_writer.h"
#include "process_environment.h"
#include "snapshot.h"
#include "utils.h"

namespace fendrake {
namespace {

using test::ScriptLines;

// std::tm counts years from 1900 and months from 0: At(2026, 1, 2, 3, 4, 5) gives tm_year 126 and
// tm_mon 0. The fields not set stay zero.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// The fourth line is a single space. The header also leaves Qry3 closed afterwards.
TEST(Header, NineLinesWithTheInstance) {
    test::TestSnapshot snapshot(
        "INSERT INTO \"V$INSTANCE\" (INSTANCE_NAME, HOST_NAME, VERSION) "
        "VALUES ('orcl','dbhost01','19.0.0.0.0');");
    test::TestDatabase db(snapshot);
    const std::string out = test::ScriptOutput(
        [&](TScriptFile& file) { WriteHeader(file, db.Qry3, "yamada", At(2026, 1, 2, 3, 4, 5)); });
    EXPECT_EQ(out, ScriptLines(
                       {"-- Script To Create Database Objects",
                        "-- Created by yamada(with Fendrake.exe)", "-- at 2026/01/02 03:04:05", " ",
                        "-- Target Database Info. --------------------------------------------",
                        "--   Instance Name  : orcl", "--   Host Name      : dbhost01",
                        "--   Oracle Version : 19.0.0.0.0",
                        "-- ------------------------------------------------------------------"}));
    EXPECT_FALSE(db.Qry3.Active());
}

// An empty user leaves "by (with", and a NULL host leaves nothing after the colon. Lines end in CR
// LF.
TEST(Header, EmptyUserNameAndNullHostName) {
    test::TestSnapshot snapshot(
        "INSERT INTO \"V$INSTANCE\" (INSTANCE_NAME, HOST_NAME, VERSION) "
        "VALUES ('orcl',NULL,'11.2.0.4.0');");
    test::TestDatabase db(snapshot);
    const std::string out = test::ScriptOutput(
        [&](TScriptFile& file) { WriteHeader(file, db.Qry3, "", At(2026, 12, 31, 23, 59, 58)); });
    EXPECT_NE(out.find("\r\n-- Created by (with Fendrake.exe)\r\n-- at 2026/12/31 23:59:58\r\n"),
              std::string::npos);
    EXPECT_NE(out.find("\r\n--   Host Name      : \r\n"), std::string::npos);
}

// Without a user and a time, the header uses the clock and GetLogonUserName(). The pattern checks
// only the shape of a date in the 2000s, not its value.
TEST(Header, RealClockAndUserFillTheirLines) {
    test::TestSnapshot snapshot("INSERT INTO \"V$INSTANCE\" (INSTANCE_NAME) VALUES ('orcl');");
    test::TestDatabase db(snapshot);
    const std::string out =
        test::ScriptOutput([&](TScriptFile& file) { WriteHeader(file, db.Qry3); });
    EXPECT_TRUE(std::regex_search(
        out,
        std::regex(
            "\r\n-- at 20[0-9]{2}/[01][0-9]/[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]\r\n")));
    EXPECT_NE(out.find("-- Created by " + GetLogonUserName() + "(with Fendrake.exe)\r\n"),
              std::string::npos);
}

// With V$INSTANCE dropped, the query raises EDatabaseError, and after Close no byte has reached
// the file.
TEST(Header, RefusedInstanceQueryLeavesTheFileEmpty) {
    test::TestSnapshot snapshot("DROP TABLE \"V$INSTANCE\";");
    test::TestDatabase db(snapshot);
    test::TempDir dir;
    TScriptFile file(dir / "out.sql");
    EXPECT_THROW(WriteHeader(file, db.Qry3, "u", At(2026, 1, 1, 0, 0, 0)), EDatabaseError);
    file.Close();
    EXPECT_EQ(test::ReadFileBytes(dir / "out.sql"), "");
}

}  // namespace
}  // namespace fendrake
