/*
 * Case-folds ASCII text and zero-pads numbers for the generated names.
 */
#include "text.h"

namespace fendrake::bench {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only A to Z change; every other byte, those of multibyte text included, passes through.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string Padded(int64_t number, int width) {
    std::string digits = std::to_string(number);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace fendrake::bench
