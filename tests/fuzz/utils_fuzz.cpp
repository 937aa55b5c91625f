// Fuzzes the blank trimming and suffix test of utils.h under both code pages. The whole
// input is the text to trim; for EndsWithText it is also split at its first NUL into a
// suffix and a text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codepage.h"
#include "fuzz_support.h"
#include "utils.h"

namespace fendrake {
namespace {

std::string IdeographicSpace() {
    return AnsiCodePage() == CodePage::Cp932 ? "\x81\x40" : "\xE3\x80\x80";
}

bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Where a blank run that opens the text may end.
std::vector<size_t> BlankRunEnds(std::string_view text) {
    const std::string space = IdeographicSpace();
    std::vector<size_t> ends = {0};
    for (size_t i = 0; i < text.size(); ends.push_back(i)) {
        if (IsBlankByte(text[i])) {
            ++i;
        } else if (text.substr(i).starts_with(space)) {
            i += space.size();
        } else {
            break;
        }
    }
    return ends;
}

// Whether the text is nothing but blank bytes and ideographic spaces.
bool IsBlankRun(std::string_view text) { return BlankRunEnds(text).back() == text.size(); }

// Whether a character starts at `pos`, reading the text from its start: a lead byte
// always takes the next byte with it.
bool IsCharacterStart(std::string_view text, size_t pos) {
    size_t i = 0;
    while (i < pos) i += IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    return i == pos;
}

// The text split into characters read from its start.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> chars;
    for (size_t i = 0; i < text.size();) {
        const size_t n = IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        chars.push_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

// Trimming by whole characters. It agrees with TrimFullWidth whenever no lead byte is
// followed by a blank byte: only such broken text lets a byte-wise trim split a character.
std::string TrimByCharacters(std::string_view text) {
    const std::vector<std::string_view> chars = Characters(text);
    const auto blank = [&](std::string_view c) {
        return (c.size() == 1 && IsBlankByte(c[0])) || c == IdeographicSpace();
    };
    size_t begin = 0, end = chars.size();
    while (begin < end && blank(chars[begin])) ++begin;
    while (end > begin && blank(chars[end - 1])) --end;
    std::string out;
    for (size_t i = begin; i < end; ++i) out += chars[i];
    return out;
}

bool HasLeadByteBeforeBlank(std::string_view text) {
    for (std::string_view c : Characters(text)) {
        if (c.size() == 2 && IsBlankByte(c[1])) return true;
    }
    return false;
}

void CheckTrim(const std::string& text) {
    const std::string trimmed = TrimFullWidth(text);

    // The result is the input less a blank run at each end.
    bool found = false;
    for (size_t begin : BlankRunEnds(text)) {
        found = found || (begin + trimmed.size() <= text.size() &&
                          text.compare(begin, trimmed.size(), trimmed) == 0 &&
                          IsBlankRun(std::string_view(text).substr(begin + trimmed.size())));
    }
    FUZZ_CHECK(found);
    FUZZ_CHECK(TrimFullWidth(trimmed) == trimmed);
    FUZZ_CHECK(IsBlankText(text) == trimmed.empty());
    if (!trimmed.empty()) {
        FUZZ_CHECK(!IsBlankByte(trimmed.front()) && !IsBlankByte(trimmed.back()));
        FUZZ_CHECK(!trimmed.starts_with(IdeographicSpace()));
        FUZZ_CHECK(!EndsWithText(IdeographicSpace(), trimmed));
    }
    if (AnsiCodePage() == CodePage::Cp932 && !HasLeadByteBeforeBlank(text)) {
        FUZZ_CHECK(trimmed == TrimByCharacters(text));
    }
}

void CheckEndsWith(std::string_view suffix, std::string_view text) {
    const bool expected =
        text.ends_with(suffix) && IsCharacterStart(text, text.size() - suffix.size());
    FUZZ_CHECK(EndsWithText(suffix, text) == expected);
}

}  // namespace
}  // namespace fendrake

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fendrake;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> parts = fuzz::SplitFields(data, size, 2);
    for (CodePage page : fuzz::kCodePages) {
        fuzz::CodePageScope scope(page);
        CheckTrim(input);
        CheckEndsWith(parts[0], parts[1]);
        CheckEndsWith(IdeographicSpace(), input);
        for (size_t n = 0; n <= 4 && n <= input.size(); ++n) {
            CheckEndsWith(std::string_view(input).substr(input.size() - n), input);
        }
    }
    return 0;
}
