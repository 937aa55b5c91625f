#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "codepage.h"
#include "sections.h"

namespace fendrake {

struct TCliOptions {
    std::string user;
    std::string service;
    std::filesystem::path output;
    TSectionSet sections = DefaultSections();
    CodePage encoding = CodePage::Cp932;
    bool force = false;
    bool quiet = false;
    bool passwordFromStdin = false;
    unsigned logonTimeoutSeconds = 30;
    unsigned queryTimeoutSeconds = 0;  // 0: for ever
};

// Reads a --sections list ("tables,indexes"); an empty list selects nothing. The order
// of the words is not the order of the sections, which is always the script's.
// Returns nullopt and names the first unknown word in `unknown`.
std::optional<TSectionSet> ParseSectionList(const std::string& list, std::string& unknown);

}  // namespace fendrake
