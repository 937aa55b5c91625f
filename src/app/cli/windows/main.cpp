#include <windows.h>

#include <iostream>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "cli_main.h"
#include "utf16_text.h"

namespace {

// A console shows text written to it in UTF-16 whatever its code page; elsewhere (a
// file, a pipe) the program's UTF-8 bytes pass as they are.
class TConsoleBuffer : public std::streambuf {
  public:
    explicit TConsoleBuffer(HANDLE console) : console_(console) {}

  protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) pending_ += static_cast<char>(c);
        if (c == '\n') Flush();
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        pending_.append(text, static_cast<size_t>(size));
        if (pending_.find('\n') != std::string::npos) Flush();
        return size;
    }
    int sync() override {
        Flush();
        return 0;
    }

  private:
    // Writes whole UTF-8 characters only; a character cut by the buffer waits for its end.
    void Flush() {
        size_t end = pending_.size();
        size_t back = 0;
        while (back < 3 && back < end &&
               (static_cast<unsigned char>(pending_[end - back - 1]) & 0xC0) == 0x80)
            ++back;
        if (back < end && static_cast<unsigned char>(pending_[end - back - 1]) >= 0xC0) {
            const unsigned char lead = static_cast<unsigned char>(pending_[end - back - 1]);
            const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            if (back + 1 < length) end -= back + 1;
        }
        const std::wstring wide = fendrake::WideFromUtf8(std::string_view(pending_).substr(0, end));
        DWORD written = 0;
        if (!wide.empty())
            WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written,
                          nullptr);
        pending_.erase(0, end);
    }

    HANDLE console_;
    std::string pending_;
};

// Puts a console buffer under the stream while the program runs, when the handle is a console.
class TConsoleStream {
  public:
    TConsoleStream(std::ostream& stream, DWORD standardHandle) : stream_(stream) {
        const HANDLE handle = GetStdHandle(standardHandle);
        DWORD mode = 0;
        if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return;
        buffer_.emplace(handle);
        saved_ = stream_.rdbuf(&*buffer_);
    }
    ~TConsoleStream() {
        if (saved_ == nullptr) return;
        stream_.flush();
        stream_.rdbuf(saved_);
    }
    TConsoleStream(const TConsoleStream&) = delete;
    TConsoleStream& operator=(const TConsoleStream&) = delete;

  private:
    std::ostream& stream_;
    std::optional<TConsoleBuffer> buffer_;
    std::streambuf* saved_ = nullptr;
};

}  // namespace

// The wide entry point: arguments keep every character whatever the system's code page,
// and go on as UTF-8 as they do on Linux.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(fendrake::Utf8FromWide(argv[i]));
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    pointers.push_back(nullptr);

    TConsoleStream out(std::cout, STD_OUTPUT_HANDLE);
    TConsoleStream err(std::cerr, STD_ERROR_HANDLE);
    return fendrake::CliProgram(argc, pointers.data());
}
