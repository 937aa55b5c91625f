/*
 * The Windows side of the terminal functions: console checks through GetConsoleMode, a fixed UTF-8
 * character set, and a password prompt on the CONIN$ and CONOUT$ devices. TConsoleHandle closes
 * each device it opened, and TEchoOff clears ENABLE_ECHO_INPUT around the read. The wide
 * characters read are turned into UTF-8 at the end.
 */
#include "terminal.h"

#include <windows.h>

#include "utf16_text.h"

namespace fendrake {
namespace {

bool IsConsole(DWORD standardHandle) {
    DWORD mode = 0;
    // GetConsoleMode fails for a file, a pipe or a missing handle, so only a console gives true.
    return GetConsoleMode(GetStdHandle(standardHandle), &mode) != 0;
}

class TConsoleHandle {
  public:
    explicit TConsoleHandle(const wchar_t* name)
        : handle_(CreateFileW(name, GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                              nullptr)) {}
    ~TConsoleHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    TConsoleHandle(const TConsoleHandle&) = delete;
    TConsoleHandle& operator=(const TConsoleHandle&) = delete;
    HANDLE Get() const { return handle_; }

  private:
    HANDLE handle_;
};

// Restores the console's echo on every path.
class TEchoOff {
  public:
    explicit TEchoOff(HANDLE input) : input_(input) {
        if (!GetConsoleMode(input_, &saved_)) return;
        active_ = SetConsoleMode(input_, saved_ & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) != 0;
    }
    ~TEchoOff() {
        if (active_) SetConsoleMode(input_, saved_);
    }
    TEchoOff(const TEchoOff&) = delete;
    TEchoOff& operator=(const TEchoOff&) = delete;

  private:
    HANDLE input_;
    DWORD saved_ = 0;
    bool active_ = false;
};

void WriteToConsole(HANDLE output, const std::wstring& text) {
    DWORD written = 0;
    WriteConsoleW(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace

bool StandardInputIsTerminal() { return IsConsole(STD_INPUT_HANDLE); }

bool StandardErrorIsTerminal() { return IsConsole(STD_ERROR_HANDLE); }

// The program's streams take UTF-8 and show it on a console in UTF-16 (see main).
std::string TerminalCodeset() { return "UTF-8"; }

std::string AskPasswordOnTerminal(const char* prompt) {
    TConsoleHandle input(L"CONIN$");
    TConsoleHandle output(L"CONOUT$");
    // When either device is missing, as with no console attached, the result is an empty password
    // and no prompt is shown.
    if (input.Get() == INVALID_HANDLE_VALUE || output.Get() == INVALID_HANDLE_VALUE) return {};
    WriteToConsole(output.Get(), WideFromUtf8(prompt));
    std::wstring password;
    {
        TEchoOff echoOff(input.Get());
        wchar_t c;
        DWORD read = 0;
        // Reads one UTF-16 unit at a time until \n, end of input or a failed read; Enter arrives
        // as \r\n, so the \r is dropped below.
        while (ReadConsoleW(input.Get(), &c, 1, &read, nullptr) && read == 1 && c != L'\n')
            password += c;
    }
    // Echo was off, so the Enter showed no line break; this writes one.
    WriteToConsole(output.Get(), L"\r\n");
    if (!password.empty() && password.back() == L'\r') password.pop_back();
    return Utf8FromWide(password);
}

}  // namespace fendrake
