/*
 * The POSIX side of the terminal functions: isatty tests, the character set from the locale, and a
 * password prompt on /dev/tty. While the password is read, TEchoOff clears ECHO and puts the saved
 * settings back in its destructor. TFileCloser closes the tty however the prompt returns.
 */
#include "terminal.h"

#include <langinfo.h>
#include <strings.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace fendrake {
namespace {

struct TFileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// Restores the terminal's echo on every path.
class TEchoOff {
  public:
    explicit TEchoOff(int fd) : fd_(fd) {
        if (tcgetattr(fd_, &saved_) != 0) return;
        termios quiet = saved_;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        // active_ is set only when the change took, so the destructor never writes back settings
        // it failed to read.
        active_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
    }
    ~TEchoOff() {
        if (active_) tcsetattr(fd_, TCSAFLUSH, &saved_);
    }
    TEchoOff(const TEchoOff&) = delete;
    TEchoOff& operator=(const TEchoOff&) = delete;

  private:
    int fd_;
    termios saved_{};
    bool active_ = false;
};

}  // namespace

bool StandardInputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }

// From the locale; a plain C locale says nothing about the terminal, and UTF-8 is
// then the best guess.
std::string TerminalCodeset() {
    const char* codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || *codeset == '\0' || std::strcmp(codeset, "ANSI_X3.4-1968") == 0 ||
        strcasecmp(codeset, "ASCII") == 0) {
        return "UTF-8";
    }
    return codeset;
}

std::string AskPasswordOnTerminal(const char* prompt) {
    // This is the controlling terminal, not standard input, so the prompt works even when input is
    // piped.
    std::unique_ptr<std::FILE, TFileCloser> tty(std::fopen("/dev/tty", "r+"));
    if (tty == nullptr) return {};
    std::fputs(prompt, tty.get());
    std::fflush(tty.get());
    std::string password;
    {
        TEchoOff echoOff(fileno(tty.get()));
        int c;
        while ((c = std::fgetc(tty.get())) != EOF && c != '\n') password += static_cast<char>(c);
    }
    // Echo was off, so the person's Enter showed no line break; this writes one.
    std::fputc('\n', tty.get());
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return password;
}

}  // namespace fendrake
