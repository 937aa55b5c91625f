/*
 * Example: it's becomes it''s; the caller adds the enclosing quotes.
 */
#include "sql_literal.h"

namespace fendrake {

std::string QuoteLiteral(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size());
    for (char c : text) {
        if (c == '\'') quoted += '\'';
        quoted += c;
    }
    return quoted;
}

}  // namespace fendrake
