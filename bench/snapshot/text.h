#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fendrake::bench {

std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
// The number with leading zeros up to `width` digits.
std::string Padded(int64_t number, int width);

}  // namespace fendrake::bench
