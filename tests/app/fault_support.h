#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "snapshot.h"

namespace fendrake::test {

// Cases of parameterised tests print as their names.
template <typename Case>
requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Lowers this process's file-size limit while it lives, so that writing past it fails
// with EFBIG as on a full disk. SIGXFSZ is ignored meanwhile, so the failure comes
// back as an error instead of ending the process. Both are restored at the end.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    struct sigaction savedAction_ {};
};

// A directory in which this process cannot create a file: a read-only one under `dir`,
// or for root, whom permission bits do not stop, /sys. Proven by a probe; nullopt when
// there is none.
std::optional<std::filesystem::path> UnwritableDirectory(const TempDir& dir);

// The reason a file step gives for a system error number (UTF-8).
std::string IoErrorText(int error);

// Something other than a regular file in the place of the output file.
struct SpecialEntry {
    const char* name;
    // Makes it at the path, and what a link points at beside it; false when this
    // process may not (a device needs privilege).
    bool (*make)(const std::filesystem::path& path);
};
std::vector<SpecialEntry> SpecialEntries();

// A place where the output file cannot be created, and the reason the run gives (UTF-8).
struct UncreatablePlace {
    const char* name;
    // The output path, or nullopt when there is no such place for this process.
    std::optional<std::filesystem::path> (*path)(const TempDir& dir);
    std::string reason;
};
std::vector<UncreatablePlace> UncreatablePlaces();

// A text of 10,000 bytes repeating the pieces.
std::string TenThousandBytes(const std::string& pieces);

// The entry's kind, and for a link its target and the target's kind: equal before
// and after only when nothing was deleted or replaced.
std::string Describe(const std::filesystem::path& path);

}  // namespace fendrake::test
