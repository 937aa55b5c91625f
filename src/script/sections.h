#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

namespace fendrake {

// The sixteen sections of the script, in the order they are written.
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
};

inline constexpr size_t kSectionCount = 16;
using TSectionSet = std::bitset<kSectionCount>;

struct TSectionInfo {
    TSection section;
    std::string_view banner;       // the banner line, exact
    bool blankLineAfterBanner;     // sections 6 to 16
    std::string_view checkBox;     // object name of the selection dialog's check box
    std::string_view caption;      // that check box's caption
    std::string_view commandWord;  // the command line's name for it
};

const std::array<TSectionInfo, kSectionCount>& Sections();
const TSectionInfo& SectionInfo(TSection section);
std::optional<TSection> SectionByCommandWord(std::string_view word);

inline size_t SectionIndex(TSection section) { return static_cast<size_t>(section); }
inline TSectionSet AllSections() { return TSectionSet().set(); }

}  // namespace fendrake
