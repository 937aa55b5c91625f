#include "fault_support.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <stdexcept>

namespace fendrake::test {
namespace fs = std::filesystem;

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) throw std::runtime_error("getrlimit failed");
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGXFSZ, &ignore, &savedAction_) != 0)
        throw std::runtime_error("cannot ignore SIGXFSZ");
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) {
        sigaction(SIGXFSZ, &savedAction_, nullptr);
        throw std::runtime_error("cannot lower the file-size limit");
    }
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    sigaction(SIGXFSZ, &savedAction_, nullptr);
}

std::optional<fs::path> UnwritableDirectory(const TempDir& dir) {
    fs::path candidate = "/sys";
    if (geteuid() != 0) {
        candidate = dir / "read-only";
        fs::create_directory(candidate);
        fs::permissions(candidate, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const fs::path probe = candidate / ("fendrake-probe-" + std::to_string(getpid()));
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return candidate;
    close(fd);
    unlink(probe.c_str());
    return std::nullopt;
}

std::string IoErrorText(int error) {
    return "I/O エラー (" + std::to_string(error) + "): " + std::strerror(error);
}

namespace {

bool MakeDevice(const fs::path& path) {
    return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // a null device
}
bool MakeFifo(const fs::path& path) { return mkfifo(path.c_str(), 0666) == 0; }
bool MakeDirectory(const fs::path& path) { return fs::create_directory(path); }

// A Unix-domain socket bound to the path; the socket file stays after it is closed.
bool MakeSocket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.native().size() >= sizeof address.sun_path) return false;
    path.native().copy(address.sun_path, path.native().size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

// A relative link to `path` + ".target", made by `makeTarget`.
bool MakeLink(const fs::path& path, bool (*makeTarget)(const fs::path&)) {
    fs::path target = path;
    target += ".target";
    if (makeTarget != nullptr && !makeTarget(target)) return false;
    fs::create_symlink(target.filename(), path);
    return true;
}

}  // namespace

std::vector<SpecialEntry> SpecialEntries() {
    return {
        {"EmptyDirectory", MakeDirectory},
        {"Device", MakeDevice},
        {"Fifo", MakeFifo},
        {"Socket", MakeSocket},
        {"LinkToDirectory", [](const fs::path& p) { return MakeLink(p, MakeDirectory); }},
        {"LinkToDevice", [](const fs::path& p) { return MakeLink(p, MakeDevice); }},
        {"LinkToFifo", [](const fs::path& p) { return MakeLink(p, MakeFifo); }},
        {"DanglingLink", [](const fs::path& p) { return MakeLink(p, nullptr); }},
    };
}

std::vector<UncreatablePlace> UncreatablePlaces() {
    return {
        {"MissingDirectory",
         [](const TempDir& dir) { return std::optional(dir / "no-such-dir" / "out.sql"); },
         IoErrorText(ENOENT)},
        {"UnwritableDirectory",
         [](const TempDir& dir) {
             auto unwritable = UnwritableDirectory(dir);
             return unwritable ? std::optional(*unwritable / "out.sql") : std::nullopt;
         },
         "ファイルへのアクセスが拒否されました"},
        {"FileInTheDirectorysPlace",
         [](const TempDir& dir) {
             WriteFileBytes(dir / "plain.txt", "x");
             return std::optional(dir / "plain.txt" / "out.sql");
         },
         IoErrorText(ENOTDIR)},
        {"NameTooLong",
         [](const TempDir& dir) {
             return std::optional(dir / (std::string(NAME_MAX, 'n') + ".sql"));
         },
         IoErrorText(ENAMETOOLONG)},
        {"PathTooLong",
         [](const TempDir& dir) {
             fs::path path = dir.Path();
             while (path.native().size() <= PATH_MAX) path /= "deep";
             return std::optional(path / "out.sql");
         },
         IoErrorText(ENAMETOOLONG)},
    };
}

std::string TenThousandBytes(const std::string& pieces) {
    std::string text;
    while (text.size() < 10000) text += pieces;
    return text.substr(0, 10000);
}

std::string Describe(const fs::path& path) {
    std::error_code ec;
    const fs::file_status entry = fs::symlink_status(path, ec);
    std::string text = std::to_string(static_cast<int>(entry.type()));
    if (fs::is_symlink(entry)) {
        text += " -> " + fs::read_symlink(path, ec).string() + " " +
                std::to_string(static_cast<int>(fs::status(path, ec).type()));
    }
    return text;
}

}  // namespace fendrake::test
