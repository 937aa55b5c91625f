#pragma once

#include <exception>
#include <string>

namespace fendrake {

// Base of every error the program raises: a message text (bytes in the ANSI code
// page) and a help context.
class Exception : public std::exception {
  public:
    explicit Exception(std::string message, int helpContext = 0)
        : message_(std::move(message)), helpContext_(helpContext) {}

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }
    int HelpContext() const noexcept { return helpContext_; }

  protected:
    void SetMessage(std::string message) { message_ = std::move(message); }

  private:
    std::string message_;
    int helpContext_;
};

// A failed file operation; the message is the one the run shows.
class EInOutError : public Exception {
  public:
    EInOutError(std::string message, int errorCode)
        : Exception(std::move(message)), errorCode_(errorCode) {}
    int ErrorCode() const noexcept { return errorCode_; }

    // The error for a failed system call, from its errno value.
    static EInOutError FromErrno(int error);

  private:
    int errorCode_;
};

// A failed database operation (logon, statement, field access).
class EDatabaseError : public Exception {
  public:
    using Exception::Exception;
};

// Formats a message with printf-style placeholders; the result is in the ANSI code
// page when the format and arguments are.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The ANSI form of a UTF-8 literal from the source code.
std::string Ansi(std::string_view utf8);

}  // namespace fendrake
