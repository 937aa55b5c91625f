#include "inifile.h"

#include <optional>
#include <vector>

#include "codepage.h"
#include "exception.h"
#include "files.h"
#include "path_text.h"
#include "utils.h"

namespace fendrake {
namespace {

struct TLine {
    std::string text;  // without its line end
    bool crlf;         // ended by CR LF rather than LF alone
};

struct TDocument {
    std::vector<TLine> lines;
    bool endsWithLineBreak = true;
};

TDocument Parse(const std::string& content) {
    TDocument doc;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            doc.lines.push_back({content.substr(start), false});
            doc.endsWithLineBreak = false;
            break;
        }
        bool crlf = end > start && content[end - 1] == '\r';
        doc.lines.push_back({content.substr(start, end - start - (crlf ? 1 : 0)), crlf});
        start = end + 1;
    }
    return doc;
}

// ASCII letters compare without case; a double-byte character compares exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (IsLeadByte(x)) {
            if (x != y) return false;
            if (i + 1 < a.size() && a[i + 1] != b[i + 1]) return false;
            ++i;
            continue;
        }
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// The section name of a "[name]" line. The second byte of a double-byte character may
// be "]" (0x5D) and closes nothing.
std::optional<std::string> SectionName(const std::string& line) {
    std::string trimmed = TrimBlanks(line);
    if (trimmed.size() < 2 || trimmed.front() != '[') return std::nullopt;
    for (size_t i = 1; i < trimmed.size(); ++i) {
        if (trimmed[i] == ']') return TrimBlanks(std::string_view(trimmed).substr(1, i - 1));
        if (IsLeadByte(static_cast<unsigned char>(trimmed[i]))) ++i;
    }
    return std::nullopt;
}

struct TKeyValue {
    std::string key;
    std::string value;
};

std::optional<TKeyValue> ParseKeyValue(const std::string& line) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    std::string key = TrimBlanks(std::string_view(line).substr(0, eq));
    if (key.empty() || key.front() == ';') return std::nullopt;
    return TKeyValue{key, TrimBlanks(std::string_view(line).substr(eq + 1))};
}

// Index range [begin, end) of the section's body lines, or nullopt when absent.
std::optional<std::pair<size_t, size_t>> FindSection(const TDocument& doc,
                                                     const std::string& section) {
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        auto name = SectionName(doc.lines[i].text);
        if (!name || !SameName(*name, section)) continue;
        size_t end = i + 1;
        while (end < doc.lines.size() && !SectionName(doc.lines[end].text)) ++end;
        return std::make_pair(i + 1, end);
    }
    return std::nullopt;
}

std::string Serialize(const TDocument& doc) {
    std::string out;
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        out += doc.lines[i].text;
        bool last = i + 1 == doc.lines.size();
        if (last && !doc.endsWithLineBreak) break;
        out += doc.lines[i].crlf ? "\r\n" : "\n";
    }
    return out;
}

}  // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
    auto content = ReadWholeFile(path_);
    if (!content) return defaultValue;
    TDocument doc = Parse(*content);
    auto range = FindSection(doc, section);
    if (!range) return defaultValue;
    for (size_t i = range->first; i < range->second; ++i) {
        auto kv = ParseKeyValue(doc.lines[i].text);
        if (kv && SameName(kv->key, key)) return kv->value;
    }
    return defaultValue;
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    const std::string cannotWrite =
        Format(Ansi("%s に書き込めません").c_str(), Utf8ToAnsi(PathToUtf8(path_)).c_str());
    // A line break would split the entry and could forge other keys.
    for (const std::string* part : {&section, &key, &value}) {
        if (part->find_first_of("\r\n") != std::string::npos) throw Exception(cannotWrite);
    }
    // Names that would read back as other names: outer blanks, "]" in a section, "=" in a
    // key, a key that starts a comment, an entry line that looks like a section.
    const std::string entry = key + "=" + value;
    const auto header = SectionName("[" + section + "]");
    const auto written = ParseKeyValue(entry);
    if (!header || *header != section || !written || written->key != key || SectionName(entry)) {
        throw Exception(cannotWrite);
    }

    TDocument doc;
    if (auto content = ReadWholeFile(path_)) {
        doc = Parse(*content);
    } else if (std::error_code ec; std::filesystem::exists(path_, ec)) {
        // Present but unreadable: replacing it would lose its other lines.
        throw Exception(cannotWrite);
    }
    const bool crlf = doc.lines.empty() || doc.lines.front().crlf;
    const size_t oldCount = doc.lines.size();
    bool appended = false;  // new lines after the old last one

    if (auto range = FindSection(doc, section)) {
        size_t insertAt = range->first;
        bool replaced = false;
        for (size_t i = range->first; i < range->second; ++i) {
            auto kv = ParseKeyValue(doc.lines[i].text);
            if (kv && SameName(kv->key, key)) {
                doc.lines[i].text = entry;
                replaced = true;
                break;
            }
            if (!TrimBlanks(doc.lines[i].text).empty()) insertAt = i + 1;
        }
        if (!replaced) {
            doc.lines.insert(doc.lines.begin() + static_cast<long>(insertAt), TLine{entry, crlf});
            appended = insertAt == oldCount;
        }
    } else {
        doc.lines.push_back({"[" + section + "]", crlf});
        doc.lines.push_back({entry, crlf});
        appended = true;
    }
    // A last line without a line end gets one like the file's when lines follow it now.
    if (appended && !doc.endsWithLineBreak) {
        if (oldCount > 0) doc.lines[oldCount - 1].crlf = crlf;
        doc.endsWithLineBreak = true;
    }

    std::filesystem::path pattern = path_;
    pattern += ".XXXXXX";
    TTemporaryFile temp(pattern);
    if (!temp.Created() || !temp.Write(Serialize(doc)) || !temp.TakePermissionsOf(path_) ||
        !temp.Replace(path_)) {
        throw Exception(cannotWrite);
    }
}

}  // namespace fendrake
