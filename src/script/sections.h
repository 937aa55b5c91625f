#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

namespace fendrake {

// The sections of the script: the sixteen described ones in the order they are
// written, then the extra ones, written only when asked for and placed among the
// sixteen by ScriptOrder().
enum class TSection {
    Tables,
    TableComments,
    ColumnComments,
    PrimaryKeys,
    Indexes,
    CheckConstraints,
    UniqueConstraints,
    Sequences,
    Types,
    TypeBodies,
    ProcAndFunc,
    Packages,
    PackageBodies,
    Triggers,
    Synonyms,
    Privileges,
    Views,
    ForeignKeys,
    GeneratedChecks,
};

inline constexpr size_t kDescribedSectionCount = 16;
inline constexpr size_t kSectionCount = 19;
using TSectionSet = std::bitset<kSectionCount>;

struct TSectionInfo {
    TSection section;
    std::string_view banner;       // the banner line, exact
    bool blankLineAfterBanner;     // sections 6 to 16 and the extra ones
    std::string_view checkBox;     // object name of the selection dialog's check box
    std::string_view caption;      // that check box's caption
    std::string_view commandWord;  // the command line's name for it
    // For an extra section, the key under which the desktop program remembers its box
    // (section [OPTIONS] of the settings file); empty for the sixteen.
    std::string_view optionKey;

    bool IsExtra() const { return !optionKey.empty(); }
};

// Every section, in the order of TSection.
const std::array<TSectionInfo, kSectionCount>& Sections();
// Every section in the order the script holds them.
const std::array<TSection, kSectionCount>& ScriptOrder();
const TSectionInfo& SectionInfo(TSection section);
std::optional<TSection> SectionByCommandWord(std::string_view word);

inline size_t SectionIndex(TSection section) { return static_cast<size_t>(section); }
// The sixteen described sections: what a run writes unless asked for more.
TSectionSet DefaultSections();
// Every section, the extra ones included.
inline TSectionSet EverySection() { return TSectionSet().set(); }

}  // namespace fendrake
