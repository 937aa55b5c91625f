#pragma once

#include <filesystem>
#include <string>

namespace fendrake {

// A Windows-style INI settings file. Every read looks at the file as it is on disk;
// every write replaces the file at once and atomically (temporary file, flush,
// rename), keeping all other lines as they were. Values are ANSI code page bytes.
class TIniFile {
  public:
    explicit TIniFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& FileName() const { return path_; }

    // A missing or unreadable file, section or key gives the default, without a message.
    // Values are read without their outer blanks, as Windows reads them.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;

    // Raises "<path> に書き込めません" when the file cannot be written, and leaves it as it
    // was when a part holds a line break or a name could not be read back as given (outer
    // blanks, "]" in a section, "=" in a key, a key that starts with ";").
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

  private:
    std::filesystem::path path_;
};

}  // namespace fendrake
