/*
 * Opens the script with a 64 KB stream buffer that it owns and writes lines through it. Each
 * failed C stream call becomes an EInOutError carrying the errno it left, or EIO when errno is
 * zero.
 */
#include "script_file.h"

#include <cerrno>

#include "exception.h"
#include "files.h"

namespace fendrake {
namespace {

constexpr size_t kBufferSize = 1 << 16;  // a script runs to many megabytes: fewer, larger writes

std::FILE* OpenScript(const std::filesystem::path& path, TScriptFile::TOpenMode mode) {
    return mode == TScriptFile::TOpenMode::Replace ? OpenForWriting(path) : CreateForWriting(path);
}

}  // namespace

TScriptFile::TScriptFile(const std::filesystem::path& path, TOpenMode mode)
    : buffer_(std::make_unique<char[]>(kBufferSize)), file_(OpenScript(path, mode)) {
    if (file_ == nullptr) throw EInOutError::FromErrno(errno);
    std::setvbuf(file_.get(), buffer_.get(), _IOFBF, kBufferSize);
}

TScriptFile::~TScriptFile() = default;

void TScriptFile::WriteLine(std::string_view text) {
    if (file_ == nullptr) throw EInOutError::FromErrno(EBADF);
    // errno is cleared so that a failure which sets no code is reported as EIO rather than as a
    // stale code.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size() ||
        std::fwrite("\r\n", 1, 2, file_.get()) != 2) {
        throw EInOutError::FromErrno(errno != 0 ? errno : EIO);
    }
}

void TScriptFile::Close() {
    if (file_ == nullptr) return;
    // The stream is released first, so it is closed here exactly once, even when this method
    // throws, and the destructor never closes it again.
    std::FILE* file = file_.release();
    errno = 0;
    const bool flushed = std::fflush(file) == 0;
    // The flush's errno is saved before fclose can overwrite it; a failed flush is reported ahead
    // of a failed close.
    const int flushError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!flushed) throw EInOutError::FromErrno(flushError != 0 ? flushError : EIO);
    if (!closed) throw EInOutError::FromErrno(errno != 0 ? errno : EIO);
}

}  // namespace fendrake
