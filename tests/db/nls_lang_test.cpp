/*
 * Tests how the client NLS_LANG value is chosen and applied. ClientNlsLang keeps the language and
 * territory of the current value, names AL32UTF8 as the character set, and reports any other set
 * it replaced. UseClientCharacterSet puts that value in the process environment and returns a note
 * only when a set was replaced. The second test saves the real NLS_LANG and restores it
 * afterwards.
 */
#include "nls_lang.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "process_environment.h"

namespace fendrake {
namespace {

// current is nullopt when NLS_LANG is unset; replaced is empty whenever no other character set was
// named.
struct TNlsCase {
    std::optional<std::string_view> current;
    const char* value;
    const char* replaced;
};

TEST(ClientNlsLang, KeepsLanguageAndTerritoryAndReplacesTheCharacterSet) {
    // The set is compared without regard to case, so al32utf8 is not reported but still comes back
    // upper-case. UTF8 counts as a different set and is reported.
    const TNlsCase cases[] = {
        {std::nullopt, "AMERICAN_AMERICA.AL32UTF8", ""},
        {"", "AMERICAN_AMERICA.AL32UTF8", ""},
        {"JAPANESE_JAPAN.JA16SJIS", "JAPANESE_JAPAN.AL32UTF8", "JA16SJIS"},
        {"AMERICAN_AMERICA.US7ASCII", "AMERICAN_AMERICA.AL32UTF8", "US7ASCII"},
        {"GERMAN_GERMANY.UTF8", "GERMAN_GERMANY.AL32UTF8", "UTF8"},  // not the same set
        {"JAPANESE_JAPAN.AL32UTF8", "JAPANESE_JAPAN.AL32UTF8", ""},
        {"JAPANESE_JAPAN.al32utf8", "JAPANESE_JAPAN.AL32UTF8", ""},
        {"JAPANESE_JAPAN", "JAPANESE_JAPAN.AL32UTF8", ""},  // names none: nothing replaced
        {"_JAPAN.JA16EUC", "_JAPAN.AL32UTF8", "JA16EUC"},
        {".WE8ISO8859P1", ".AL32UTF8", "WE8ISO8859P1"},
    };
    for (const TNlsCase& c : cases) {
        const std::string shown = c.current ? std::string(*c.current) : "(unset)";
        const TNlsLang chosen = ClientNlsLang(c.current);
        EXPECT_EQ(chosen.value, c.value) << shown;
        EXPECT_EQ(chosen.replacedCharacterSet, c.replaced) << shown;
    }
}

TEST(ClientNlsLang, TheProcessGetsItAndHearsOnlyOfAReplacement) {
    // The value is copied into before because later environment changes may overwrite the string
    // getenv returned.
    const char* saved = getenv("NLS_LANG");
    const std::string before = saved ? saved : "";
    SetEnvironmentValue("NLS_LANG", "JAPANESE_JAPAN.JA16SJIS");
    const std::string note = UseClientCharacterSet();
    EXPECT_STREQ(getenv("NLS_LANG"), "JAPANESE_JAPAN.AL32UTF8");
    EXPECT_NE(note.find("JA16SJIS"), std::string::npos) << note;
    // NLS_LANG already names AL32UTF8 here, so the replacement is reported only on the first call.
    EXPECT_EQ(UseClientCharacterSet(), "") << "said once";
    UnsetEnvironmentValue("NLS_LANG");
    // With NLS_LANG unset, the call fills in the American default and returns no note.
    EXPECT_EQ(UseClientCharacterSet(), "");
    EXPECT_STREQ(getenv("NLS_LANG"), "AMERICAN_AMERICA.AL32UTF8");
    if (saved) {
        SetEnvironmentValue("NLS_LANG", before);
    } else {
        UnsetEnvironmentValue("NLS_LANG");
    }
}

}  // namespace
}  // namespace fendrake
