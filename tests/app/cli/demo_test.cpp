#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "case_name.h"
#include "cli_main.h"
#include "snapshot.h"

namespace fendrake {
namespace {

struct DemoCase {
    const char* name;
    // The dictionary: the bundled demo snapshot, or a fixture of tests/data/dictionaries.
    const char* dictionary;
    std::vector<std::string> options;
    const char* golden;
};

void PrintTo(const DemoCase& c, std::ostream* os) { *os << c.name; }

const DemoCase kDemoCases[] = {
    // The demo as it was before the extra sections: the default script, byte for byte as
    // it always was.
    {"BeforeTheExtraSections", "demo_before_extras.sql", {}, "demo.sql"},
    {"Default", nullptr, {}, "demo_views_and_keys.sql"},
    {"AllSections", nullptr, {"--all-sections"}, "demo_views_and_keys_all_sections.sql"},
    // Names created in double quotes, and names that need none, through every section the
    // script had when the file was made: the system-named checks have a fixture of their own.
    {"QuotedNames",
     "quoted_names.sql",
     {"--sections",
      "tables,table-comments,column-comments,primary-keys,indexes,check-constraints,"
      "unique-constraints,sequences,types,type-bodies,procedures,packages,package-bodies,"
      "triggers,synonyms,privileges,views,foreign-keys"},
     "quoted_names.sql"},
};

class Demo : public ::testing::TestWithParam<DemoCase> {};

// The whole script of a demo dictionary, byte for byte, but for the two header lines that
// name the user and the time.
TEST_P(Demo, ScriptMatchesTheExpectedFile) {
    const DemoCase& c = GetParam();
    std::unique_ptr<test::TestSnapshot> fixture;
    std::string service = std::string("sqlite:") + FENDRAKE_DEMO_SNAPSHOT;
    if (c.dictionary != nullptr) {
        fixture = std::make_unique<test::TestSnapshot>(test::ReadFileBytes(
            std::filesystem::path(FENDRAKE_TEST_DATA_DIR) / "dictionaries" / c.dictionary));
        service = fixture->Service();
    }
    test::TempDir dir;
    const std::string output = (dir / "demo.sql").string();
    std::vector<const char*> argv = {"fendrake-cli",  "--user",   "DEMO",         "--service",
                                     service.c_str(), "--output", output.c_str(), "--quiet"};
    for (const std::string& option : c.options) argv.push_back(option.c_str());
    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(RunCli(static_cast<int>(argv.size()), argv.data(), in, out, err), 0) << err.str();
    const std::string script = test::WithoutRunTime(test::ReadFileBytes(output));
    EXPECT_EQ(script, test::Golden(c.golden));
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, Demo, ::testing::ValuesIn(kDemoCases), test::CaseName());

}  // namespace
}  // namespace fendrake
