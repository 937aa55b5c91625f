#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fendrake {

// The file operations whose system calls differ between Linux and Windows. Failures
// leave errno set, so that callers report them as for any other call.

// The whole file, or nullopt when it is missing or cannot be read (a directory, no right).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Opens for binary writing, creating the file or truncating whatever the name opens.
std::FILE* OpenForWriting(const std::filesystem::path& path);

// Creates a new regular file for binary writing: a name already taken (even by a
// dangling link or a FIFO) fails with EEXIST and is never opened.
std::FILE* CreateForWriting(const std::filesystem::path& path);

// Removes the directory entry (a link itself, not what it points at).
bool RemoveFile(const std::filesystem::path& path);

// A new file of a unique name beside a target, removed unless it is moved into the
// target's place. The name is the pattern with its trailing "XXXXXX" made unique.
class TTemporaryFile {
  public:
    explicit TTemporaryFile(const std::filesystem::path& pattern);
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    bool Created() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }

    bool Write(std::string_view content);
    // Flushes to the disk and closes, so that others may open the file by its name.
    bool Close();

    // Gives the file the permissions of the target, or the usual ones for a new file.
    bool TakePermissionsOf(const std::filesystem::path& target);
    // Puts the file in the target's place, over an old one when there is one.
    bool Replace(const std::filesystem::path& target);
    // Puts the file in the target's place only when the name is still free: a file
    // that appeared since stays as it is (EEXIST).
    bool MoveToNew(const std::filesystem::path& target);

  private:
    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace fendrake
