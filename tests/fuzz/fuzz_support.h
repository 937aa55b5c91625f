#pragma once

// What the fuzz targets share: a check that survives optimised builds, and the split of
// one input into fields.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "codepage.h"

namespace fendrake::fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::abort();  // libFuzzer keeps the input as a crash
}

// NUL-separated fields; the last one takes the rest of the input, NULs and all. Missing
// fields are empty, so every input gives `count` fields.
inline std::vector<std::string> SplitFields(const uint8_t* data, size_t size, size_t count) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> fields;
    size_t start = 0;
    while (fields.size() + 1 < count) {
        const size_t nul = input.find('\0', start);
        if (nul == std::string::npos) break;
        fields.push_back(input.substr(start, nul - start));
        start = nul + 1;
    }
    fields.push_back(input.substr(start));
    fields.resize(count);
    return fields;
}

// Both code pages the program can run in; the CP932 default is restored afterwards.
constexpr CodePage kCodePages[] = {CodePage::Cp932, CodePage::Utf8};

class CodePageScope {
  public:
    explicit CodePageScope(CodePage page) { SetAnsiCodePage(page); }
    ~CodePageScope() { SetAnsiCodePage(CodePage::Cp932); }
    CodePageScope(const CodePageScope&) = delete;
    CodePageScope& operator=(const CodePageScope&) = delete;
};

// A byte that may follow a CP932 lead byte.
inline bool IsCp932TrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

}  // namespace fendrake::fuzz

#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::fendrake::fuzz::Fail(#condition, __FILE__, __LINE__))
