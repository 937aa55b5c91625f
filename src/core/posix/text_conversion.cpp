#include "text_conversion.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "code_units.h"

namespace fendrake {
namespace {

using code_units::Encoding;

class TIconv {
  public:
    TIconv(const char* from, const char* to)
        : cd_(iconv_open(to, from)), source_(code_units::EncodingOf(from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("no conversion from ") + from + " to " + to);
        }
    }
    ~TIconv() { iconv_close(cd_); }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

    // Converts the whole input; unconvertible or malformed input characters become the
    // replacement, encoded in the target.
    void Convert(std::string_view in, std::string_view replacement, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh start for a reused converter
        out.clear();
        out.reserve(in.size() + in.size() / 2 + 4);
        char* inPtr = const_cast<char*>(in.data());
        size_t inLeft = in.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (rc != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: skip the character and put the replacement in its place.
            out.append(replacement);
            const size_t skip =
                code_units::BadCharacterLength(source_, std::string_view(inPtr, inLeft));
            inPtr += skip;
            inLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
    }

  private:
    iconv_t cd_;
    Encoding source_;
};

// Opening a converter costs more than most conversions, and every text read from the
// database is converted: each thread keeps its converters for reuse.
TIconv& Converter(const char* from, const char* to) {
    thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<TIconv>> converters;
    std::unique_ptr<TIconv>& converter = converters[{from, to}];
    if (converter == nullptr) converter = std::make_unique<TIconv>(from, to);
    return *converter;
}

}  // namespace

void ConvertWithSystem(std::string_view in, const char* from, const char* to,
                       std::string_view replacement, std::string& out) {
    Converter(from, to).Convert(in, replacement, out);
}

}  // namespace fendrake
