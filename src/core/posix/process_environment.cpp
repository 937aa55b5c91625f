/*
 * Reads the current user's logon name and sets or removes environment variables of the process.
 */
#include "process_environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "codepage.h"

namespace fendrake {

std::string GetLogonUserName() {
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when no limit is known; a 16384-byte buffer is used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_name == nullptr) {
        // No entry, or a failed lookup, gives an empty name.
        return {};
    }
    // The name's bytes are taken as UTF-8 and converted to the ANSI code page.
    return Utf8ToAnsi(found->pw_name);
}

void SetEnvironmentValue(const std::string& name, const std::string& value) {
    // The third argument 1 overwrites a value already set.
    setenv(name.c_str(), value.c_str(), 1);
}

void UnsetEnvironmentValue(const std::string& name) { unsetenv(name.c_str()); }

}  // namespace fendrake
