#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace fendrake {

// The output script: created empty, written in one pass, every line ended by CR LF.
// Bytes are written exactly as held. Every failed write, flush or close raises
// EInOutError at once; nothing reports success over a lost line.
class TScriptFile {
  public:
    enum class TOpenMode {
        Replace,  // creates the file, or truncates whatever the name opens
        New,      // creates a new regular file only; a name already taken (even by a
                  // dangling link or a FIFO) fails with EEXIST and is never opened
    };

    // Opens the file for writing; raises EInOutError when it cannot.
    explicit TScriptFile(const std::filesystem::path& path, TOpenMode mode = TOpenMode::Replace);
    ~TScriptFile();  // closes without raising; call Close() to learn of a failure
    TScriptFile(const TScriptFile&) = delete;
    TScriptFile& operator=(const TScriptFile&) = delete;

    void WriteLine(std::string_view text);  // the text, then CR LF
    void WriteBlankLine() { WriteLine(" "); }
    void WriteEmptyLine() { WriteLine(""); }
    void Close();

  private:
    struct Closer {
        void operator()(std::FILE* file) const noexcept { std::fclose(file); }
    };
    // The stream's buffer: declared first, so that it outlives the stream's close.
    std::unique_ptr<char[]> buffer_;
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace fendrake
