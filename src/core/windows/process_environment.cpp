#include "process_environment.h"

#include <windows.h>
// After windows.h, which it needs.
#include <lmcons.h>

#include <cstdlib>

#include "codepage.h"

namespace fendrake {

std::string GetLogonUserName() {
    wchar_t name[UNLEN + 1];
    DWORD size = UNLEN + 1;
    if (!GetUserNameW(name, &size) || size == 0) return {};
    // The size counts the terminating null.
    return Utf16ToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(name), size - 1));
}

void SetEnvironmentValue(const std::string& name, const std::string& value) {
    // The C runtime's copy and the process's own both change, for whichever a library reads.
    _putenv_s(name.c_str(), value.c_str());
}

// An empty value removes the variable.
void UnsetEnvironmentValue(const std::string& name) { _putenv_s(name.c_str(), ""); }

}  // namespace fendrake
