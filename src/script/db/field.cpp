/*
 * Reads one column of the current row as text or as an integer. Assign stores each row's raw text,
 * reusing its buffer. AsWholeNumberText canonicalises that text with CanonicalNumberText and
 * checks it with IsWholeNumberText, and ParseWhole turns the result into a fixed-width integer. A
 * NULL reads as 0 on every numeric path.
 */
#include "field.h"

#include <charconv>
#include <limits>

#include "exception.h"

namespace fendrake {
namespace {

template <class Int>
Int ParseWhole(const TField& field) {
    if (field.IsNull()) return 0;
    const std::string text = field.AsWholeNumberText();
    Int value{};
    // from_chars must consume the whole text; a value beyond Int's range, such as "3000000000" for
    // int32_t, sets ec and raises.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw EDatabaseError(field.FieldName() + Ansi(" の値 ") + text + Ansi(" は範囲外です"));
    }
    return value;
}

}  // namespace

std::string TField::AsWholeNumberText() const {
    if (null_) return "0";
    // Canonicalising first lets "1.0E+2" pass as "100", while "1.5" keeps its point and fails the
    // check.
    std::string text = CanonicalNumberText(text_);
    if (!IsWholeNumberText(text)) {
        throw EDatabaseError("'" + text_ + Ansi("' は ") + name_ +
                             Ansi(" の有効な整数値ではありません"));
    }
    return text;
}

int32_t TField::AsInteger() const { return ParseWhole<int32_t>(*this); }

int64_t TField::AsLargeint() const { return ParseWhole<int64_t>(*this); }

void TField::Assign(bool isNull, std::string_view text) {
    null_ = isNull;
    // Assigning in place keeps the buffer, so reading row after row allocates nothing.
    if (isNull) {
        text_.clear();
    } else {
        text_.assign(text);
    }
}

bool IsWholeNumberText(std::string_view text) {
    // A lone "-" becomes empty here and is rejected on the next line.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string CanonicalNumberText(std::string_view text) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    std::string digits;      // every significant digit, integer part then fraction
    long pointPosition = 0;  // digits before the decimal point
    bool seenPoint = false;
    bool seenDigit = false;
    size_t i = 0;
    for (; i < rest.size(); ++i) {
        char c = rest[i];
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            seenDigit = true;
            if (!seenPoint) ++pointPosition;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // Text with no digit, such as "abc" or ".", is returned unchanged.
    if (!seenDigit) return std::string(text);
    if (i < rest.size()) {
        // Anything after the digits other than an exponent, such as "12abc", also leaves the input
        // unchanged.
        if (rest[i] != 'e' && rest[i] != 'E') return std::string(text);
        std::string_view exponentText = rest.substr(i + 1);
        if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
        long exponent = 0;
        auto [end, ec] = std::from_chars(exponentText.data(),
                                         exponentText.data() + exponentText.size(), exponent);
        // Bounding the exponent keeps the zero padding built below to a few hundred characters.
        if (ec != std::errc() || end != exponentText.data() + exponentText.size() ||
            exponent > 400 || exponent < -400) {
            return std::string(text);
        }
        pointPosition += exponent;
    }
    // Drop leading zeros (moving the point) and trailing zeros of the fraction.
    size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') ++lead;
    digits.erase(0, lead);
    // For "0.050": digits "0050", point 1; two leading zeros go, giving "50" with point -1.
    pointPosition -= static_cast<long>(lead);
    // All zeros, as in "-0.00", give "0" without a sign.
    if (digits.empty()) return "0";
    // Only fraction zeros go: for "1200" the point is 4, so no zero is dropped.
    while (!digits.empty() && digits.back() == '0' &&
           static_cast<long>(digits.size()) > pointPosition) {
        digits.pop_back();
    }
    std::string out = negative ? "-" : "";
    if (pointPosition <= 0) {
        out += "0." + std::string(static_cast<size_t>(-pointPosition), '0') + digits;
    } else if (static_cast<size_t>(pointPosition) >= digits.size()) {
        // For "1E+3": digits "1", point 1+3=4, giving "1000".
        out += digits + std::string(static_cast<size_t>(pointPosition) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(pointPosition)) + "." +
               digits.substr(static_cast<size_t>(pointPosition));
    }
    return out;
}

}  // namespace fendrake
