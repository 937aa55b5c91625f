// Fuzzes the statement adapter on arbitrary text, under both code pages. For Oracle the
// text comes back as is. For SQLite the adapter either raises EDatabaseError or gives a
// statement that holds every literal and quoted name of the input unchanged (join
// conditions may move, so their order is not compared) and that it would leave alone.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "codepage.h"
#include "dialect.h"
#include "exception.h"
#include "fuzz_support.h"

namespace fendrake {
namespace {

struct QuotedParts {
    std::vector<std::string> literals;  // '...'
    std::vector<std::string> names;     // "..."
};

// Past the closing quote; a doubled quote stays inside. An unclosed one runs to the end.
size_t QuotedEnd(const std::string& sql, size_t begin) {
    for (size_t i = begin + 1; i < sql.size(); ++i) {
        if (sql[i] != sql[begin]) continue;
        if (i + 1 < sql.size() && sql[i + 1] == sql[begin]) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return sql.size();
}

// The literals and quoted names, sorted. Comments are skipped, and a double-byte
// character is taken whole, since its second byte may look like a quote.
QuotedParts FindQuotedParts(const std::string& sql) {
    QuotedParts parts;
    for (size_t i = 0; i < sql.size();) {
        const std::string_view rest = std::string_view(sql).substr(i);
        if (rest.starts_with("--")) {
            i = std::min(sql.find('\n', i), sql.size());
        } else if (rest.starts_with("/*")) {
            const size_t close = sql.find("*/", i + 2);
            i = close == std::string::npos ? sql.size() : close + 2;
        } else if (sql[i] == '\'' || sql[i] == '"') {
            const size_t end = QuotedEnd(sql, i);
            (sql[i] == '\'' ? parts.literals : parts.names).push_back(sql.substr(i, end - i));
            i = end;
        } else {
            i += IsLeadByte(static_cast<unsigned char>(sql[i])) ? 2 : 1;
        }
    }
    std::sort(parts.literals.begin(), parts.literals.end());
    std::sort(parts.names.begin(), parts.names.end());
    return parts;
}

bool Includes(const std::vector<std::string>& all, const std::vector<std::string>& some) {
    return std::includes(all.begin(), all.end(), some.begin(), some.end());
}

void Check(const std::string& sql) {
    FUZZ_CHECK(AdaptStatementForDbms(sql, "Oracle") == sql);
    FUZZ_CHECK(AdaptStatementForDbms(sql, "oracle") == sql);

    std::string adapted;
    try {
        adapted = AdaptStatementForDbms(sql, "SQLite");
    } catch (const EDatabaseError&) {
        return;  // a shape the adapter does not rewrite, refused with a message
    }
    const QuotedParts before = FindQuotedParts(sql);
    const QuotedParts after = FindQuotedParts(adapted);
    FUZZ_CHECK(Includes(after.literals, before.literals));
    FUZZ_CHECK(Includes(after.names, before.names));
    FUZZ_CHECK(AdaptStatementForDbms(adapted, "SQLite") == adapted);
}

}  // namespace
}  // namespace fendrake

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fendrake;
    const std::string sql(reinterpret_cast<const char*>(data), size);
    for (CodePage page : fuzz::kCodePages) {
        fuzz::CodePageScope scope(page);
        Check(sql);
    }
    return 0;
}
