#include "object_names.h"

namespace fendrake {
namespace {

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.front() < 'A' || name.front() > 'Z') return false;
    for (char c : name) {
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#';
        if (!plain) return false;
    }
    return true;
}

}  // namespace

std::string ObjectName(std::string_view name) {
    if (IsPlainName(name)) return std::string(name);
    std::string quoted = "\"";
    for (char c : name) {
        // Oracle names hold no double quote; doubled, one could not end the name early.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace fendrake
