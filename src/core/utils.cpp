#include "utils.h"

#include "codepage.h"

namespace fendrake {
namespace {

TScreenCursor* gScreenCursor = nullptr;

bool IsSingleByteBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// The ideographic space in the code page in force.
std::string IdeographicSpace() {
    return AnsiCodePage() == CodePage::Cp932 ? std::string("\x81\x40")
                                             : std::string("\xE3\x80\x80");
}

}  // namespace

void SetScreenCursor(TScreenCursor* screen) { gScreenCursor = screen; }

void SetHourGlassCursor() {
    if (gScreenCursor != nullptr) gScreenCursor->SetCursor(crHourGlass);
}

void SetDefaultCursor() {
    if (gScreenCursor != nullptr) gScreenCursor->SetCursor(crDefault);
}

std::string TrimBlanks(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSingleByteBlank(text[begin])) ++begin;
    while (end > begin && IsSingleByteBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string TrimFullWidth(std::string_view text) {
    const std::string space = IdeographicSpace();
    std::string result = TrimBlanks(text);
    while (result.starts_with(space))
        result = TrimBlanks(std::string_view(result).substr(space.size()));
    while (EndsWithText(space, result)) {
        result = TrimBlanks(std::string_view(result).substr(0, result.size() - space.size()));
    }
    return result;
}

bool IsBlankText(std::string_view text) { return TrimFullWidth(text).empty(); }

bool EndsWithText(std::string_view suffix, std::string_view text) {
    if (text.size() < suffix.size()) return false;
    const size_t start = text.size() - suffix.size();  // 0-based position of the match
    // Counting back over consecutive lead bytes before the start: an odd count
    // means the start byte is the second byte of a double-byte character.
    size_t leadBytes = 0;
    for (size_t i = start; i > 0 && IsLeadByte(static_cast<unsigned char>(text[i - 1])); --i) {
        ++leadBytes;
    }
    if (leadBytes % 2 == 1) return false;
    return text.substr(start) == suffix;
}

}  // namespace fendrake
