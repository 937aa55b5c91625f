/*
 * Checks the timeout settings. ParseTimeoutSeconds accepts only plain ASCII digits up to
 * 2147483647. ReadTimeoutSettings copies LOGONTIMEOUT and QUERYTIMEOUT from [OPTIONS] into the
 * connection's ConnectionTimeout and CommandTimeout, keeping the connection's own values for
 * missing keys. A value that is not seconds raises an EDatabaseError naming the file, section, key
 * and value. In a full run the values are read before each logon, a bad one ends the run as a
 * logon failure, and the run never writes them back.
 */
#include "timeout_settings.h"

#include <gtest/gtest.h>

#include "connection.h"
#include "exception.h"
#include "inifile.h"
#include "run_fixture.h"

namespace fendrake {
namespace {

TEST(TimeoutSettings, SecondsAreDigitsOnly) {
    struct TCase {
        const char* text;
        std::optional<unsigned> seconds;
    };
    // The cases cover several edges. Leading zeros parse ("007" gives 7). 2147483647 is the
    // largest accepted value, and one more is rejected. Empty text, signs, a decimal point,
    // surrounding characters and a full-width digit all give no value.
    const TCase cases[] = {
        {"0", 0u},          {"30", 30u},         {"007", 7u}, {"2147483647", 2147483647u},
        {"2147483648", {}}, {"99999999999", {}}, {"", {}},    {"-1", {}},
        {"+5", {}},         {"1.5", {}},         {" 5", {}},  {"5s", {}},
        {"１", {}},
    };
    for (const TCase& c : cases) EXPECT_EQ(ParseTimeoutSeconds(c.text), c.seconds) << c.text;
}

class TimeoutSettingsFile : public ::testing::Test {
  protected:
    // dir_ is declared before ini_ because members are initialised in declaration order, and ini_
    // is built from dir_'s path.
    test::TempDir dir_;
    TIniFile ini_{dir_ / "Fendrake.ini"};
    TADOConnection connection_;
};

TEST_F(TimeoutSettingsFile, MissingKeysKeepTheConnectionsValues) {
    // A key from another option leaves the defaults of 30 and 0 in place.
    ini_.WriteString("OPTIONS", "VIEWS", "1");
    ReadTimeoutSettings(ini_, connection_);
    EXPECT_EQ(connection_.ConnectionTimeout, 30u);
    EXPECT_EQ(connection_.CommandTimeout, 0u);
}

TEST_F(TimeoutSettingsFile, KeysSetBothLimits) {
    ini_.WriteString("OPTIONS", "LOGONTIMEOUT", "5");
    ini_.WriteString("OPTIONS", "QUERYTIMEOUT", "600");
    ReadTimeoutSettings(ini_, connection_);
    EXPECT_EQ(connection_.ConnectionTimeout, 5u);
    EXPECT_EQ(connection_.CommandTimeout, 600u);
}

TEST_F(TimeoutSettingsFile, AValueThatIsNotSecondsIsNamed) {
    ini_.WriteString("OPTIONS", "QUERYTIMEOUT", "ten");
    try {
        ReadTimeoutSettings(ini_, connection_);
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(),
                  "Fendrake.ini [OPTIONS] QUERYTIMEOUT: \"ten\" is not a number of seconds (0 or "
                  "more)");
    }
}

class TimeoutSettingsRun : public test::RunFixture {
  protected:
    // An empty dictionary script is enough for a run to complete.
    TimeoutSettingsRun() : RunFixture("") {}
};

// The run reads the limits before logon; it never writes them.
TEST_F(TimeoutSettingsRun, TheRunReadsThemAndNeverWritesThem) {
    ui.files = {dir_ / "out.sql"};
    ASSERT_EQ(Run(), TRunEnd::Completed);
    EXPECT_EQ(session_.ADOConnection.ConnectionTimeout, 30u);
    const std::string settings = test::ReadFileBytes(dir_ / "Fendrake.ini");
    EXPECT_EQ(settings.find("TIMEOUT"), std::string::npos) << settings;

    // A value written between runs is picked up by the next run, so the limits are read on every
    // run.
    settings_.WriteString("OPTIONS", "LOGONTIMEOUT", "7");
    ui.files = {dir_ / "again.sql"};
    ASSERT_EQ(Run(), TRunEnd::Completed);
    EXPECT_EQ(session_.ADOConnection.ConnectionTimeout, 7u);
}

TEST_F(TimeoutSettingsRun, ABadValueIsALogonErrorThatNamesIt) {
    settings_.WriteString("OPTIONS", "LOGONTIMEOUT", "-1");
    ui.files = {dir_ / "out.sql"};
    EXPECT_EQ(Run(), TRunEnd::LogonFailed);
    ASSERT_EQ(ui.calls.size(), 1u);
    EXPECT_NE(ui.calls[0].find("LOGONTIMEOUT: \"-1\""), std::string::npos) << ui.calls[0];
    // The run ends before any output file is created.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.sql"));
}

}  // namespace
}  // namespace fendrake
