/*
 * Writes a statement's closing lines. The text set for before the terminator goes before the ";"
 * that a stored storage line already ends with, or else before a ";" added to the last line.
 */
#include "statement_lines.h"

#include "script_file.h"

namespace fendrake {

void TStatementEnd::AppendWord(std::string_view word) {
    // With no line added, the word is dropped.
    if (lines_.empty()) return;
    std::string& line = lines_.back();
    if (!line.ends_with(' ')) line += ' ';
    line += word;
}

void TStatementEnd::WriteTo(TScriptFile& file) {
    if (storage_) {
        std::string storage = *storage_;
        // The storage line carries the terminator already.
        if (storage.ends_with(';')) storage.insert(storage.size() - 1, beforeTerminator_);
        lines_.push_back(std::move(storage));
    } else if (!lines_.empty()) {
        lines_.back() += beforeTerminator_ + ";";
    }
    for (const std::string& line : lines_) file.WriteLine(line);
}

}  // namespace fendrake
