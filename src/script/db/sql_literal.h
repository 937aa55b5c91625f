#pragma once

#include <string>
#include <string_view>

namespace fendrake {

// Doubles every single quote, so the text stays one SQL literal.
std::string QuoteLiteral(std::string_view text);

}  // namespace fendrake
