#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace fendrake::bench {

struct TPlaceholder {
    std::string_view name;
    std::string_view value;
};

// The text with each {name} replaced by its value; values are not searched again. A
// placeholder that stands alone on its line and whose value is whole lines, or nothing,
// takes the place of that line, so that a list or an optional line needs no line of its
// own. A placeholder without a value is a mistake in the template: std::logic_error.
std::string Fill(std::string_view text, std::initializer_list<TPlaceholder> values);

}  // namespace fendrake::bench
