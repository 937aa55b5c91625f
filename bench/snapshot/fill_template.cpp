/*
 * Replaces {name} placeholders in template text with given values in one left-to-right pass, and
 * folds away the line of a placeholder that stands alone and expands to whole lines or to nothing.
 */
#include "fill_template.h"

#include <stdexcept>

namespace fendrake::bench {

std::string Fill(std::string_view text, std::initializer_list<TPlaceholder> values) {
    std::string out;
    out.reserve(text.size() + 256);
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('{', at);
        if (open == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, open - at));
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw std::logic_error("template: unclosed '{'");
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const TPlaceholder* found = nullptr;
        // Linear search; with a duplicate name, the first value given wins.
        for (const TPlaceholder& value : values) {
            if (value.name == name) {
                found = &value;
                break;
            }
        }
        if (found == nullptr) {
            throw std::logic_error("template: no value for {" + std::string(name) + "}");
        }
        out.append(found->value);
        at = close + 1;
        // E.g. in "A\n{list}\nB" with list "x\ny\n", the newline after the brace is skipped,
        // giving "A\nx\ny\nB" with no blank line; an empty list gives "A\nB".
        const bool aloneOnLine =
            (open == 0 || text[open - 1] == '\n') && at < text.size() && text[at] == '\n';
        if (aloneOnLine && (found->value.empty() || found->value.back() == '\n')) ++at;
    }
    return out;
}

}  // namespace fendrake::bench
