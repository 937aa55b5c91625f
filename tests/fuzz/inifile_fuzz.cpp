// Fuzzes the settings file. The input is
//   section NUL key NUL value NUL other-section NUL other-key NUL file-body
// The body becomes the file; the value is written under section and key, under both code
// pages. A write that succeeds reads back (without outer blanks, as INI values are read),
// changes no other value and keeps every other line byte for byte; a refused write leaves
// the file as it was and no temporary file behind.

#include <stdlib.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "codepage.h"
#include "exception.h"
#include "fuzz_support.h"
#include "inifile.h"
#include "utils.h"

namespace fendrake {
namespace {

namespace fs = std::filesystem;

// One directory per process, so parallel fuzzing jobs never share a file; gone at exit.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "fendrake-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    FUZZ_CHECK(out.good());
}

size_t EntriesIn(const fs::path& dir) {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

// A byte of a name every INI reader takes as written: ASCII letters, digits and "_.-";
// half-width katakana in CP932; any byte of a character in UTF-8.
bool IsPlainByte(unsigned char c) {
    if (c < 0x80) return std::isalnum(c) || c == '_' || c == '.' || c == '-';
    return AnsiCodePage() == CodePage::Utf8 || (c >= 0xA1 && c <= 0xDF);
}

// Plain bytes and, in CP932, whole double-byte characters (whose second byte may be "]").
bool IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (!IsLeadByte(c)) {
            if (!IsPlainByte(c)) return false;
            continue;
        }
        if (i + 1 >= name.size() ||
            !fuzz::IsCp932TrailByte(static_cast<unsigned char>(name[i + 1])))
            return false;
        ++i;
    }
    return true;
}

// Equal up to ASCII case: the widest sense in which two names can be the same entry.
bool MayBeSameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The lines with their line ends; a last line without one has none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t nl = text.find('\n', start);
        const size_t end = nl == std::string::npos ? text.size() : nl + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

bool HasLineEnd(const std::string& line) { return line.ends_with('\n'); }

// Whether `after` is `before` with the entry written: one line replaced by it, or it
// inserted as a new line, or a new section header and it appended. New lines take the
// file's line end (CR LF for a new file, else that of its first line), and so does a last
// line that had none when lines are appended after it.
bool OnlyTheEntryChanged(const std::string& before, const std::string& after,
                         const std::string& section, const std::string& entry) {
    const std::vector<std::string> old = Lines(before);
    const std::vector<std::string> now = Lines(after);
    const std::string eol = old.empty() || old.front().ends_with("\r\n") ? "\r\n" : "\n";

    size_t head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head]) ++head;
    size_t tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail]) {
        ++tail;
    }
    std::vector<std::string> removed(old.begin() + head, old.end() - tail);
    std::vector<std::string> added(now.begin() + head, now.end() - tail);
    if (removed.empty() && added.empty()) return true;  // the entry was there as written

    // A replaced line keeps its line end.
    if (removed.size() == 1 && added.size() == 1 && HasLineEnd(removed[0])) {
        const std::string& line = removed[0];
        const std::string lineEnd = line.ends_with("\r\n") ? "\r\n" : "\n";
        return added[0] == entry + lineEnd;
    }
    if (removed.size() == 1 && added.size() == 1) {  // the unended last line replaced
        return tail == 0 && head + 1 == old.size() && added[0] == entry;
    }
    // Appended after an unended last line, which gains the file's line end.
    if (removed.size() == 1) {
        if (tail != 0 || head + 1 != old.size() || HasLineEnd(removed[0])) return false;
        if (added.empty() || added.front() != removed[0] + eol) return false;
        added.erase(added.begin());
    } else if (!removed.empty()) {
        return false;
    }
    if (added == std::vector<std::string>{entry + eol}) return true;
    return tail == 0 && added == std::vector<std::string>{"[" + section + "]" + eol, entry + eol};
}

struct Probe {
    std::string section, key;
};

void Check(const fs::path& dir, const std::vector<std::string>& fields) {
    const std::string& section = fields[0];
    const std::string& key = fields[1];
    const std::string& value = fields[2];
    const std::string& body = fields[5];
    const std::string dflt = "\x01 default";  // trimmed values can never be this

    const fs::path path = dir / "Fendrake.ini";
    WriteBytes(path, body);
    TIniFile ini(path);

    std::vector<Probe> probes;
    for (const Probe& p :
         {Probe{section, fields[4]}, Probe{fields[3], key}, Probe{fields[3], fields[4]}}) {
        if (!MayBeSameName(p.section, section) || !MayBeSameName(p.key, key)) probes.push_back(p);
    }
    std::vector<std::string> readBefore;
    for (const Probe& p : probes) readBefore.push_back(ini.ReadString(p.section, p.key, dflt));

    bool refused = false;
    try {
        ini.WriteString(section, key, value);
    } catch (const Exception&) {
        refused = true;
    }
    const std::string after = ReadBytes(path);
    FUZZ_CHECK(EntriesIn(dir) == 1);  // no temporary file left

    if (refused) {
        FUZZ_CHECK(after == body);
        FUZZ_CHECK(!IsPlainName(section) || !IsPlainName(key) || HasLineBreak(value));
        return;
    }
    FUZZ_CHECK(!HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value));
    FUZZ_CHECK(ini.ReadString(section, key, dflt) == TrimBlanks(value));
    for (size_t i = 0; i < probes.size(); ++i) {
        FUZZ_CHECK(ini.ReadString(probes[i].section, probes[i].key, dflt) == readBefore[i]);
    }
    FUZZ_CHECK(OnlyTheEntryChanged(body, after, section, key + "=" + value));
}

}  // namespace
}  // namespace fendrake

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fendrake;
    static const ScratchDir dir;
    const std::vector<std::string> fields = fuzz::SplitFields(data, size, 6);
    for (CodePage page : fuzz::kCodePages) {
        fuzz::CodePageScope scope(page);
        Check(dir.Path(), fields);
    }
    return 0;
}
