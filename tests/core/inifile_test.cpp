/*
 * Checks TIniFile against real files that the IniFileTest fixture writes with Put and reads back
 * with Get. Reads fall back to defaults, and a write changes only the entry's own line. A refused
 * or failed write leaves the file and dir_ as they were. Each test builds its own TIniFile, most
 * of them over path_, so a test sees its writes by reading the file again.
 */
#include "inifile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "codepage.h"
#include "exception.h"
#include "inifile_fixture.h"

namespace fendrake {
namespace {

// Reading never creates the file. With no file on disk, ReadString returns the given default, even
// an empty one.
TEST_F(IniFileTest, MissingFileReadsDefaults) {
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("USED", "DBNAME", ""), "");
    EXPECT_EQ(ini.ReadString("USED", "DBNAME", "dflt"), "dflt");
    EXPECT_FALSE(fs::exists(path_));
}

// A new file gets CRLF line ends. A second write to the same key replaces the value in place, so
// DBNAME stays ahead of USERNAME.
TEST_F(IniFileTest, WritesNewFileInWindowsForm) {
    TIniFile ini(path_);
    ini.WriteString("USED", "DBNAME", "ORCL");
    ini.WriteString("USED", "USERNAME", "scott");
    ini.WriteString("USED", "DBNAME", "PROD");
    EXPECT_EQ(Get(), "[USED]\r\nDBNAME=PROD\r\nUSERNAME=scott\r\n");
    EXPECT_EQ(ini.ReadString("used", "dbname", ""), "PROD");  // names compare without case
}

// The file uses LF ends and has no final line end. The replaced entry loses its spaces around '='
// and takes the written key's case. The new key goes after the section's last nonblank line, even
// a line without '='. Comments, blank lines and other sections stay byte for byte.
TEST_F(IniFileTest, KeepsEveryOtherLine) {
    Put("; comment\n[Other]\nDBNAME=keep\n\n[used]\nusername = old \nnote without "
        "equals\n\n[Tail]\nx=1");
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("USED", "USERNAME", ""), "old");
    ini.WriteString("USED", "USERNAME", "new");
    ini.WriteString("USED", "DBNAME", "db");
    EXPECT_EQ(Get(),
              "; comment\n[Other]\nDBNAME=keep\n\n[used]\nUSERNAME=new\nnote without "
              "equals\nDBNAME=db\n\n[Tail]\nx=1");
}

TEST_F(IniFileTest, WriteChangesOnlyItsLine) {
    struct Case {
        const char* what;
        std::string before, section, key, after;
    };
    // An added line end copies the file's own ends. The names in the last two cases must be
    // matched as whole double-byte characters, even where a second byte equals ']'.
    const std::vector<Case> cases = {
        {"a last line without a line end gets the file's when lines follow", "[A]\r\nX=1", "USED",
         "DBNAME", "[A]\r\nX=1\r\n[USED]\r\nDBNAME=v\r\n"},
        {"the same after an insert", "[USED]\r\nX=1", "USED", "DBNAME",
         "[USED]\r\nX=1\r\nDBNAME=v\r\n"},
        {"a last line like the entry keeps its lack of a line end",
         "[USED]\nDBNAME=old\n[Other]\nDBNAME=v", "USED", "DBNAME",
         "[USED]\nDBNAME=v\n[Other]\nDBNAME=v"},
        {"a section whose name has 0x5D as a second byte", Ansi("[設定‐]\r\nDBNAME=old\r\n"),
         Ansi("設定‐"), "DBNAME", Ansi("[設定‐]\r\nDBNAME=v\r\n")},
        {"a key that ends in a lead byte", "[USED]\r\nA\x81=old\r\n", "USED", "A\x81",
         "[USED]\r\nA\x81=v\r\n"},
    };
    // Each case calls Put before it builds a fresh TIniFile, so no case starts from the file the
    // previous case left.
    for (const Case& c : cases) {
        Put(c.before);
        TIniFile ini(path_);
        ini.WriteString(c.section, c.key, "v");
        EXPECT_EQ(Get(), c.after) << c.what;
        EXPECT_EQ(ini.ReadString(c.section, c.key, ""), "v") << c.what;
    }
}

// Each name here would read back as another section, another key, or a line that is not an entry.
// Examples are edge spaces, ']' or '=' inside, an empty key, a leading ';' or '[', a lone lead
// byte, and a key and value that together make "[A=B]".
TEST_F(IniFileTest, NamesThatWouldReadBackOtherwiseAreRefused) {
    struct Case {
        std::string section, key, value;
    };
    const std::vector<Case> cases = {
        {" USED", "DBNAME", "x"}, {"A]B", "DBNAME", "x"}, {"USED", "DB=NAME", "x"},
        {"USED", "DBNAME ", "x"}, {"USED", "", "x"},      {"USED", ";DBNAME", "x"},
        {"USED", "[A]B", "x"},    {"USED", "[A", "B]"},   {"\x81", "DBNAME", "x"},
    };
    const std::string content = "[USED]\r\nDBNAME=old\r\n";
    Put(content);
    TIniFile ini(path_);
    for (const Case& c : cases) {
        EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), Exception)
            << c.section << " / " << c.key;
    }
    EXPECT_EQ(Get(), content);
    // The file itself is the only entry in dir_.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// The junk includes an unclosed header, a key-less entry, control bytes, a 1048576-byte line and a
// trailing NUL. The later [USED] section must still be found, with its value's double-byte start
// intact.
TEST_F(IniFileTest, MalformedContentNeverCrashes) {
    std::string content = "[USED\n=novalue\n\x01\x02\xff\xfe garbage\n";
    content += "[USED]\n" + std::string(1 << 20, 'k') + "\nDBNAME=\x82\xA0ok\n";
    content.push_back('\0');
    Put(content);
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("USED", "DBNAME", ""), "\x82\xA0ok");
    EXPECT_EQ(ini.ReadString("USED", "nothing", "d"), "d");
}

// The write throws; the missing parent directory is not created.
TEST_F(IniFileTest, MissingDirectoryRaisesTheWriteError) {
    TIniFile ini(dir_ / "no-such-dir" / "Fendrake.ini");
    EXPECT_THROW(ini.WriteString("USED", "DBNAME", "x"), Exception);
}

// A directory at the path reads like a missing file. Writing to it throws, and the directory stays
// the only entry in dir_.
TEST_F(IniFileTest, DirectoryInTheFilesPlaceRaisesAndLeavesNoTemporaryFile) {
    fs::create_directory(path_);
    TIniFile ini(path_);
    EXPECT_EQ(ini.ReadString("USED", "DBNAME", "d"), "d");
    EXPECT_THROW(ini.WriteString("USED", "DBNAME", "x"), Exception);
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Written, this value would add a forged USERNAME line on reading back, so it is refused before
// the file is touched.
TEST_F(IniFileTest, LineBreakInAValueIsRefusedAndNothingChanges) {
    Put("[USED]\r\nDBNAME=old\r\n");
    TIniFile ini(path_);
    EXPECT_THROW(ini.WriteString("USED", "DBNAME", "x\r\n[USED]\r\nUSERNAME=forged"), Exception);
    EXPECT_EQ(Get(), "[USED]\r\nDBNAME=old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()),
              1);  // no temp file left
}

}  // namespace
}  // namespace fendrake
