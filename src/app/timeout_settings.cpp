/*
 * Loads the two time limits from the settings file into the connection's timeout fields, parsing
 * each with ParseTimeoutSeconds. An empty or missing key leaves the field as it was, and an
 * unparsable value throws.
 */
#include "timeout_settings.h"

#include <charconv>
#include <climits>
#include <string>

#include "connection.h"
#include "exception.h"
#include "inifile.h"

namespace fendrake {
namespace {

const char kOptionsSection[] = "OPTIONS";

void ReadSeconds(const TIniFile& ini, const char* key, unsigned& seconds) {
    const std::string text = ini.ReadString(kOptionsSection, key, "");
    // Empty counts as not set: the connection keeps its current value.
    if (text.empty()) return;
    const std::optional<unsigned> value = ParseTimeoutSeconds(text);
    if (!value) {
        throw EDatabaseError(std::string("Fendrake.ini [") + kOptionsSection + "] " + key + ": \"" +
                             text + "\" is not a number of seconds (0 or more)");
    }
    seconds = *value;
}

}  // namespace

std::optional<unsigned> ParseTimeoutSeconds(std::string_view text) {
    unsigned value = 0;
    // The digit check rejects signs, spaces and the empty string before from_chars runs. Overflow
    // past unsigned makes ec nonzero, and "2147483648" parses but fails the INT_MAX cap.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > INT_MAX)
        return std::nullopt;
    return value;
}

void ReadTimeoutSettings(const TIniFile& ini, TADOConnection& connection) {
    ReadSeconds(ini, "LOGONTIMEOUT", connection.ConnectionTimeout);
    ReadSeconds(ini, "QUERYTIMEOUT", connection.CommandTimeout);
}

}  // namespace fendrake
