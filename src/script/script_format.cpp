#include "script_format.h"

#include "field.h"
#include "query.h"
#include "script_file.h"

namespace fendrake {

void WriteSectionOpening(TScriptFile& file, TSection section) {
    const TSectionInfo& info = SectionInfo(section);
    for (int i = 0; i < 3; ++i) file.WriteBlankLine();
    file.WriteLine(info.banner);
    if (info.blankLineAfterBanner) file.WriteBlankLine();
}

void SetUpQuery(TADOQuery& query, TStatement statement) {
    // Going to the first row before closing would change nothing a caller can see,
    // and on a forward-only cursor it would run the statement again.
    query.Close();
    query.SetStatement(std::move(statement));
    query.Prepared = true;
}

void ForEachRow(TADOQuery& query, TStatement statement, const std::function<void()>& row) {
    SetUpQuery(query, std::move(statement));
    query.Open();
    query.First();
    while (!query.Eof()) {
        row();
        query.Next();
    }
    query.Close();
}

std::string RemoveLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n') out += c;
    }
    return out;
}

std::string LineBreaksToSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += ' ';
            ++i;
        } else if (c == '\r' || c == '\n') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// A size in kilobytes; the division in the statements can leave a fraction,
// which is rounded up so the extent is never smaller than the original.
std::string KilobyteText(const std::string& value) {
    const size_t point = value.find('.');
    if (point == std::string::npos) return value;
    std::string whole = value.substr(0, point);
    const bool negative = whole.starts_with('-');
    if (negative) return whole == "-0" ? "0" : whole;  // rounding up a negative value truncates it
    // Add one to the whole part, digit by digit, so any size stays exact.
    int i = static_cast<int>(whole.size()) - 1;
    while (i >= 0 && whole[static_cast<size_t>(i)] == '9') whole[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
        whole.insert(whole.begin(), '1');
    } else {
        ++whole[static_cast<size_t>(i)];
    }
    return whole;
}

}  // namespace

std::optional<std::string> StorageLine(TADOQuery& query) {
    struct Part {
        const char* field;
        const char* before;
        const char* after;
        bool kilobytes;
    };
    static const Part parts[] = {
        {"INITIAL", " INITIAL ", "K ", true},          {"NEXT", " NEXT ", "K ", true},
        {"MIN_EXTENTS", " MINEXTENTS ", " ", false},   {"MAX_EXTENTS", " MAXEXTENTS ", " ", false},
        {"PCT_INCREASE", " PCTINCREASE ", " ", false},
    };
    std::string storage;
    for (const Part& part : parts) {
        const std::string& value = query.FieldByName(part.field).AsString();
        if (value.empty()) continue;
        if (storage.empty()) storage = " STORAGE (";
        storage += part.before;
        storage += part.kilobytes ? KilobyteText(value) : value;
        storage += part.after;
    }
    if (storage.empty()) return std::nullopt;
    storage += ");";
    return storage;
}

std::string NumFieldToStr(const TField& field) { return field.AsWholeNumberText(); }

}  // namespace fendrake
