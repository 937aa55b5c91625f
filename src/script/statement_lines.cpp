#include "statement_lines.h"

#include "script_file.h"

namespace fendrake {

void TStatementEnd::AppendWord(std::string_view word) {
    if (lines_.empty()) return;
    std::string& line = lines_.back();
    if (!line.ends_with(' ')) line += ' ';
    line += word;
}

void TStatementEnd::WriteTo(TScriptFile& file) {
    if (storage_) {
        lines_.push_back(*storage_);
    } else if (!lines_.empty()) {
        lines_.back() += ";";
    }
    for (const std::string& line : lines_) file.WriteLine(line);
}

}  // namespace fendrake
