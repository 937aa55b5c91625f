#include "password_input.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fendrake {

std::string ReadPasswordLine(std::istream& in) {
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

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

std::string AskPasswordOnTerminal(const char* prompt) {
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
    std::fputc('\n', tty.get());
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return password;
}

std::string CommandLinePassword(bool fromStdin, std::istream& in) {
    if (fromStdin) return ReadPasswordLine(in);
    if (const char* fromEnvironment = std::getenv("FENDRAKE_PASSWORD")) return fromEnvironment;
    if (isatty(STDIN_FILENO)) return AskPasswordOnTerminal("Password: ");
    return {};
}

}  // namespace fendrake
