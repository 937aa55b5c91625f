/*
 * Splits a --sections value at commas and trims spaces around each word. Each word is looked up by
 * its command word, and its section's bit is set in a TSectionSet.
 */
#include "cli_options.h"

namespace fendrake {

std::optional<TSectionSet> ParseSectionList(const std::string& list, std::string& unknown) {
    TSectionSet set;
    size_t start = 0;
    // The <= lets the piece after the last comma be read: "a,,b" yields "a", "", "b", and empty
    // words are skipped.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        std::string word = list.substr(start, comma - start);
        // Only spaces are trimmed, so a tab stays in the word and makes it unknown.
        const size_t first = word.find_first_not_of(' ');
        word = first == std::string::npos
                   ? std::string()
                   : word.substr(first, word.find_last_not_of(' ') - first + 1);
        if (!word.empty()) {
            std::optional<TSection> section = SectionByCommandWord(word);
            if (!section) {
                unknown = word;
                return std::nullopt;
            }
            set.set(SectionIndex(*section));
        }
        start = comma + 1;
    }
    return set;
}

}  // namespace fendrake
