/*
 * Exercises the version-block readers: GetFileVersionInfoSizeA, GetFileVersionInfoA and
 * VerQueryValueA answer Windows-style paths into a block, and GetVersionInfoValue returns one
 * string by key index, for the running program or for a named file. Test files are written by
 * helpers that put a built block into an ELF section. A file without a readable block gives size 0
 * and empty values, and a block without a translation raises. Values come from the first
 * translation's table, trimmed at both ends and cut at a zero byte, and indices outside 0 to 11
 * raise.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "codepage.h"
#include "elf_file.h"
#include "embedded_version.h"
#include "exception.h"
#include "snapshot.h"
#include "version_api.h"
#include "version_block.h"

namespace fendrake {
namespace {

using test::JapaneseBlock;
using test::TempDir;
using test::Translation;

constexpr int kProductName = 9;
constexpr int kFileVersion = 3;

std::string Query(const std::string& file, const std::string& path) {
    const uint32_t size = GetFileVersionInfoSizeA(file);
    std::vector<unsigned char> buffer(size);
    if (!GetFileVersionInfoA(file, size, buffer.data())) return "<no block>";
    const void* value = nullptr;
    uint32_t length = 0;
    if (!VerQueryValueA(buffer.data(), path, &value, &length)) return "<none>";
    return std::string(static_cast<const char*>(value), length);
}

TEST(VersionInfo, TheProgramFileCarriesTheBuildsBlock) {
    ASSERT_GT(GetFileVersionInfoSizeA(ProgramFileName()), 0u);
    EXPECT_EQ(GetVersionInfoValue(kProductName), "Fendrake");
    EXPECT_EQ(GetVersionInfoValue(kFileVersion), FENDRAKE_TEST_FILE_VERSION);
    EXPECT_EQ(GetVersionInfoValue(10), FENDRAKE_TEST_FILE_VERSION);
    EXPECT_EQ(GetVersionInfoValue(1), "BRAMLOCH");
    EXPECT_EQ(GetVersionInfoValue(5), "Copyright (C) 2026 BRAMLOCH");
    // Stored in code page 932 whatever code page the program runs in.
    EXPECT_EQ(GetVersionInfoValue(2),
              ConvertText("Oracle DDL スクリプト作成ツール", "UTF-8", "CP932"));
    EXPECT_EQ(GetVersionInfoValue(0), "");  // Comments: not in the block
}

TEST(VersionInfo, TheProgramsBlockAnswersTheWindowsPaths) {
    const std::string self = ProgramFileName();
    const std::string translation = Query(self, "\\VarFileInfo\\Translation");
    ASSERT_EQ(translation.size(), 4u);
    uint32_t entry = 0;
    // The Translation value is four bytes, assembled lowest byte first into one number.
    for (size_t i = 0; i < 4; ++i)
        entry |= static_cast<uint32_t>(static_cast<unsigned char>(translation[i])) << (8 * i);
    EXPECT_EQ(entry, Translation(0x0411, 932));
    EXPECT_EQ(Query(self, "\\StringFileInfo\\041103A4\\ProductName"), std::string("Fendrake\0", 9));
    // The path is matched without regard to case; 03A4 in the table name is 932 in hex.
    EXPECT_EQ(Query(self, "\\stringfileinfo\\041103a4\\productname"), std::string("Fendrake\0", 9));
    EXPECT_EQ(Query(self, "\\StringFileInfo\\040904E4\\ProductName"), "<none>");
    // Naming a table or the root, rather than a string in it, gives no value.
    EXPECT_EQ(Query(self, "\\StringFileInfo\\041103A4"), "<none>");
    EXPECT_EQ(Query(self, "\\"), "<none>");
}

TEST(VersionInfo, FilesWithoutABlockGiveEmptyValues) {
    TempDir dir;
    test::WriteFileBytes(dir / "text.txt", "not a program\n");
    test::WriteElfFile(dir / "plain.elf", {{".text", "code"}});
    test::WriteElfFile(dir / "foreign.elf", {{kVersionSectionName, "something else entirely"}});
    std::string truncated = BuildVersionBlock(JapaneseBlock({{"ProductName", "X"}}));
    // Cutting off the last three bytes leaves an incomplete block, which must count as no block at
    // all.
    truncated.resize(truncated.size() - 3);
    test::WriteElfFile(dir / "truncated.elf", {{kVersionSectionName, truncated}});
    test::WriteFileBytes(dir / "empty", "");

    for (const char* name :
         {"missing", "text.txt", "plain.elf", "foreign.elf", "truncated.elf", "empty"}) {
        const std::string file = (dir / name).string();
        EXPECT_EQ(GetFileVersionInfoSizeA(file), 0u) << name;
        for (int index = 0; index < 12; ++index)
            EXPECT_EQ(GetVersionInfoValue(file, index), "") << name << index;
    }
}

TEST(VersionInfo, ABlockWithoutTranslationRaisesOnEveryKey) {
    TempDir dir;
    TVersionBlock block = JapaneseBlock({{"ProductName", "Fendrake"}});
    // With no translation there is no table to choose, so every key, even one the table holds,
    // must raise rather than return an empty value.
    block.translations.clear();
    test::WriteVersionFile(dir / "p", block);
    ASSERT_GT(GetFileVersionInfoSizeA((dir / "p").string()), 0u);
    for (int index : {0, 9, 11}) {
        try {
            GetVersionInfoValue((dir / "p").string(), index);
            ADD_FAILURE() << "no error for key " << index;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), Ansi("情報の取得に失敗しました"));
        }
    }
}

TEST(VersionInfo, ValuesOfTheFirstTranslationTrimmed) {
    struct Case {
        const char* what;
        TVersionBlock block;
        int index;
        std::string expected;
    };
    TVersionBlock twoLanguages;
    // The first translation comes second among the tables, so the lookup must follow translation
    // order, not table order.
    twoLanguages.translations = {Translation(0x0409, 1252), Translation(0x0411, 932)};
    twoLanguages.tables = {{0x0411, 932, {{"ProductName", "Japanese"}}},
                           {0x0409, 1252, {{"ProductName", "English"}}}};
    TVersionBlock firstHasNoTable;
    firstHasNoTable.translations = {Translation(0x0409, 1252), Translation(0x0411, 932)};
    firstHasNoTable.tables = {{0x0411, 932, {{"ProductName", "Japanese"}}}};

    // A value loses blanks, tabs and line breaks at both ends but keeps inner ones, ends at its
    // first zero byte and keeps its code-page bytes as they are; an index whose key is absent
    // gives an empty string.
    const Case cases[] = {
        {"missing key", JapaneseBlock({{"ProductName", "Fendrake"}}), 5, ""},
        {"outer blanks", JapaneseBlock({{"FileVersion", " \t1.2.3.4\r\n "}}), 3, "1.2.3.4"},
        {"inner blanks stay", JapaneseBlock({{"CompanyName", "A  B"}}), 1, "A  B"},
        {"ends at a zero byte", JapaneseBlock({{"Comments", std::string("abc\0def", 7)}}), 0,
         "abc"},
        {"only blanks", JapaneseBlock({{"PrivateBuild", "   "}}), 8, ""},
        {"empty value", JapaneseBlock({{"SpecialBuild", ""}}), 11, ""},
        {"code page bytes kept", JapaneseBlock({{"ProductName", "\x83\x65\x83\x58\x83\x67"}}), 9,
         "\x83\x65\x83\x58\x83\x67"},
        {"first translation only", twoLanguages, 9, "English"},
        {"first translation without table", firstHasNoTable, 9, ""},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // Each case rewrites the same file, so each read sees only its own block.
        test::WriteVersionFile(dir / "p", c.block);
        EXPECT_EQ(GetVersionInfoValue((dir / "p").string(), c.index), c.expected) << c.what;
    }
}

TEST(VersionInfo, FileVersionAndProductVersionAreSeparateKeys) {
    TempDir dir;
    test::WriteVersionFile(dir / "p",
                           JapaneseBlock({{"FileVersion", "2.3.4.5"}, {"ProductVersion", "2.3"}}));
    EXPECT_EQ(GetVersionInfoValue((dir / "p").string(), 3), "2.3.4.5");
    EXPECT_EQ(GetVersionInfoValue((dir / "p").string(), 10), "2.3");
}

TEST(VersionInfo, ThirtyTwoBitFilesAreReadToo) {
    TempDir dir;
    // The final false writes the other word size, whose block must be found the same way.
    test::WriteVersionFile(dir / "p32", JapaneseBlock({{"ProductName", "Old"}}), false);
    EXPECT_EQ(GetVersionInfoValue((dir / "p32").string(), 9), "Old");
}

TEST(VersionInfo, KeyIndexOutsideTheTableIsAnError) {
    // Only 0 to 11 are key indices; both neighbours of that range raise, here through the overload
    // for the running program.
    EXPECT_THROW(GetVersionInfoValue(-1), Exception);
    EXPECT_THROW(GetVersionInfoValue(12), Exception);
}

}  // namespace
}  // namespace fendrake
