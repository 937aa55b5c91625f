/*
 * Implements the file operations with POSIX calls, each failure leaving errno as the failing call
 * set it. TTemporaryFile holds a descriptor from mkstemp and the name it made. Write and
 * TakePermissionsOf act on the open descriptor. Replace or MoveToNew then closes it after fsync
 * and puts the file under the target name, clearing path_ so the destructor leaves it. A file
 * never moved is closed and unlinked by the destructor.
 */
#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fendrake {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    // O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    char buffer[65536];
    for (;;) {
        // Reads until read() returns 0; a read interrupted by a signal is retried.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            content.append(buffer, static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            ::close(fd);
            // An error after some data throws away what was read.
            if (n < 0) return std::nullopt;
            return content;
        }
    }
}

std::FILE* OpenForWriting(const std::filesystem::path& path) {
    return std::fopen(path.c_str(), "wb");
}

std::FILE* CreateForWriting(const std::filesystem::path& path) {
    // O_EXCL with O_CREAT follows no link and opens nothing that exists.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        // errno is saved because close() may overwrite it, so callers still see why fdopen failed.
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}

bool RemoveFile(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0; }

TTemporaryFile::TTemporaryFile(const std::filesystem::path& pattern) {
    std::string name = pattern.string();
    // mkstemp rewrites the XXXXXX of the buffer in place, so on success name holds the path it
    // created.
    fd_ = ::mkstemp(name.data());
    if (fd_ >= 0) path_ = name;
}

TTemporaryFile::~TTemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
}

bool TTemporaryFile::Write(std::string_view content) {
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd_, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool TTemporaryFile::Close() {
    if (fd_ < 0) return true;
    // The fsync errno is put back after a successful close; when close fails, its own errno is
    // reported instead.
    const bool synced = ::fsync(fd_) == 0;
    const int error = errno;
    const int fd = fd_;
    // fd_ is cleared before close, so the destructor never closes the descriptor again, even after
    // a failed close.
    fd_ = -1;
    if (::close(fd) != 0) return false;
    errno = error;
    return synced;
}

bool TTemporaryFile::TakePermissionsOf(const std::filesystem::path& target) {
    mode_t mode = 0644;
    // Only permission bits are copied; when stat on the target fails, as for a missing file, 0644
    // is used.
    if (struct stat st{}; ::stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;
    return ::fchmod(fd_, mode) == 0;
}

bool TTemporaryFile::Replace(const std::filesystem::path& target) {
    if (!Close()) return false;
    // On failure path_ stays set, so the destructor removes the temporary file.
    if (::rename(path_.c_str(), target.c_str()) != 0) return false;
    path_.clear();
    return true;
}

bool TTemporaryFile::MoveToNew(const std::filesystem::path& target) {
    if (!Close()) return false;
    // link() never replaces an existing name.
    if (::link(path_.c_str(), target.c_str()) != 0) return false;
    ::unlink(path_.c_str());
    path_.clear();
    return true;
}

}  // namespace fendrake
