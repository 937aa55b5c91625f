#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fendrake {

class TScriptFile;

// The closing lines of one CREATE or ALTER statement. A statement always ends
// with ";": on its storage line when there is one, otherwise on its last line,
// so that the next statement is never swallowed by it.
class TStatementEnd {
  public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    // Adds a word to the last line added, after a blank unless the line ends in one.
    void AppendWord(std::string_view word);
    void SetStorage(std::optional<std::string> storageLine) { storage_ = std::move(storageLine); }
    // Text written right before the ";", on whichever line the statement ends.
    void SetBeforeTerminator(std::string text) { beforeTerminator_ = std::move(text); }
    bool HasStorage() const { return storage_.has_value(); }
    void WriteTo(TScriptFile& file);

  private:
    std::vector<std::string> lines_;
    std::optional<std::string> storage_;
    std::string beforeTerminator_;
};

}  // namespace fendrake
