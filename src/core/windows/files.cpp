/*
 * Wraps the Windows C runtime and file API to read whole files, create files only where none
 * exist, and keep temporary files that take a target's place. TTemporaryFile makes a uniquely
 * named file from a pattern and takes writes. It then commits itself onto the target with Replace
 * or MoveToNew, and until one of those succeeds its destructor deletes it. Failures come back as
 * false, nullptr or nullopt, with errno set.
 */
#include "files.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <random>

namespace fendrake {
namespace {

// The errno value of the last failed Windows call, for the callers' messages.
int ErrnoOfLastError() {
    // Several Windows codes fold into one errno value; any code not listed becomes EIO.
    switch (GetLastError()) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        default:
            return EIO;
    }
}

bool Move(const std::filesystem::path& from, const std::filesystem::path& to, DWORD flags) {
    if (MoveFileExW(from.c_str(), to.c_str(), flags | MOVEFILE_WRITE_THROUGH)) return true;
    errno = ErrnoOfLastError();
    return false;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    const int fd = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) return std::nullopt;
    std::string content;
    char buffer[65536];
    // A read of 0 bytes is the end of the file; the descriptor is closed both there and after a
    // failed read.
    for (;;) {
        const int n = ::_read(fd, buffer, sizeof buffer);
        if (n > 0) {
            content.append(buffer, static_cast<size_t>(n));
        } else {
            ::_close(fd);
            if (n < 0) return std::nullopt;
            return content;
        }
    }
}

std::FILE* OpenForWriting(const std::filesystem::path& path) {
    return ::_wfopen(path.c_str(), L"wb");
}

std::FILE* CreateForWriting(const std::filesystem::path& path) {
    // _O_EXCL makes this fail when the file already exists, so an existing file is never
    // overwritten.
    const int fd = ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                            _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* file = ::_fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        ::_close(fd);
        errno = error;
    }
    return file;
}

bool RemoveFile(const std::filesystem::path& path) { return ::_wunlink(path.c_str()) == 0; }

TTemporaryFile::TTemporaryFile(const std::filesystem::path& pattern) {
    std::wstring name = pattern.native();
    const size_t tail = name.rfind(L"XXXXXX");
    // The pattern must end in exactly six Xs; otherwise no file is made and errno is EINVAL.
    if (tail == std::wstring::npos || tail + 6 != name.size()) {
        errno = EINVAL;
        return;
    }
    static constexpr wchar_t kLetters[] =
        L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // std::size counts the terminating null, 63 for these 62 letters, so the top index is 61.
    std::uniform_int_distribution<size_t> pick(0, std::size(kLetters) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (size_t i = tail; i < name.size(); ++i) name[i] = kLetters[pick(device)];
        fd_ = ::_wopen(name.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                       _S_IREAD | _S_IWRITE);
        if (fd_ >= 0) {
            path_ = name;
            return;
        }
        // Only a taken name is retried, up to 100 times; any other failure stops with errno from
        // _wopen.
        if (errno != EEXIST) return;
    }
}

TTemporaryFile::~TTemporaryFile() {
    if (fd_ >= 0) ::_close(fd_);
    // path_ is cleared once the file has been moved, so a moved file is not deleted here.
    if (!path_.empty()) ::_wunlink(path_.c_str());
}

bool TTemporaryFile::Write(std::string_view content) {
    size_t done = 0;
    while (done < content.size()) {
        // Each _write gets at most 2^30 bytes so the count fits its unsigned and int sizes; a
        // short write continues where it stopped.
        const size_t chunk = std::min<size_t>(content.size() - done, 1u << 30);
        const int n = ::_write(fd_, content.data() + done, static_cast<unsigned>(chunk));
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool TTemporaryFile::Close() {
    if (fd_ < 0) return true;
    // errno from _commit is kept across _close, and fd_ is reset first so a second call returns
    // true.
    const bool committed = ::_commit(fd_) == 0;
    const int error = errno;
    const int fd = fd_;
    fd_ = -1;
    if (::_close(fd) != 0) return false;
    errno = error;
    return committed;
}

bool TTemporaryFile::TakePermissionsOf(const std::filesystem::path&) {
    return true;  // the folder's inherited rights apply, as to any new file
}

bool TTemporaryFile::Replace(const std::filesystem::path& target) {
    // On failure path_ stays set, so the destructor removes the temporary file.
    if (!Close() || !Move(path_, target, MOVEFILE_REPLACE_EXISTING)) return false;
    path_.clear();
    return true;
}

bool TTemporaryFile::MoveToNew(const std::filesystem::path& target) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
    if (!Close() || !Move(path_, target, 0)) return false;
    path_.clear();
    return true;
}

}  // namespace fendrake
