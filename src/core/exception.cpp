/*
 * Builds error messages in the ANSI code page: a printf-style formatter, the ANSI form of UTF-8
 * source literals, and the I/O error made from an errno value.
 */
#include "exception.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "codepage.h"

namespace fendrake {

EInOutError EInOutError::FromErrno(int error) {
    // Permission failures share one fixed message; any other errno shows its number and the
    // system's text, converted to ANSI.
    if (error == EACCES || error == EPERM || error == EROFS) {
        return EInOutError(Ansi("ファイルへのアクセスが拒否されました"), error);
    }
    return EInOutError(Format(Ansi("I/O エラー (%d): %s").c_str(), error,
                              Utf8ToAnsi(std::strerror(error)).c_str()),
                       error);
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // This first pass with a null buffer only measures; the copy is used because a va_list cannot
    // be walked twice.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result;
    // A format error (negative length) or an empty result gives an empty string.
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        result.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    return result;
}

std::string Ansi(std::string_view utf8) { return Utf8ToAnsi(utf8); }

}  // namespace fendrake
