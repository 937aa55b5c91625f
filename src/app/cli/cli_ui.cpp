/*
 * Implements the command-line TCliRunUi. Text in the ANSI code page is converted to the terminal's
 * codeset for stderr. The output path comes from the options only once, overwrites are confirmed
 * only under --force, and section progress is redrawn on a single terminal line.
 */
#include "cli_ui.h"

#include "codepage.h"
#include "terminal.h"

namespace fendrake {

namespace {

std::string InTerminalCodeset(const std::string& ansi) {
    try {
        return ConvertText(ansi, CodePageName(AnsiCodePage()), TerminalCodeset().c_str());
    } catch (const std::exception&) {
        // Falls back to UTF-8 when the terminal's codeset cannot be converted to.
        return AnsiToUtf8(ansi);  // a character set iconv does not know
    }
}

}  // namespace

std::string TCliRunUi::ForTerminal(const std::string& ansi) {
    std::string text = InTerminalCodeset(ansi);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops the CR of each CRLF pair, so lines end in a bare "\n".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

std::optional<std::filesystem::path> TCliRunUi::ChooseOutputFile() {
    // The file is given once; asking again means the overwrite was refused.
    if (asked_) return std::nullopt;
    asked_ = true;
    return output_;
}

bool TCliRunUi::Confirm(const std::string& text) {
    if (!force_) refused_ = text;
    return force_;
}

void TCliRunUi::ShowError(const std::string& text) {
    // Ends an open progress line so that the message starts on its own line.
    if (progress_ && sectionsDone_ > 0) err_ << "\n";
    err_ << ForTerminal(text) << std::endl;
}

void TCliRunUi::ShowInformation(const std::string& text) {
    if (progress_ && sectionsDone_ > 0) err_ << "\n";
    if (!quiet_) err_ << ForTerminal(text) << std::endl;
}

void TCliRunUi::SectionWritten(TSection section, size_t objects) {
    ++sectionsDone_;
    if (!progress_) return;
    const std::string_view banner = SectionInfo(section).banner;
    // "-- NAME ----": the name between the dashes.
    std::string name(banner.substr(3, banner.find(" --", 3) - 3));
    // "\r" returns to the line's start and ESC[K erases it, so each section overwrites the last.
    err_ << "\r\x1b[K" << name << ": " << objects << std::flush;
}

}  // namespace fendrake
