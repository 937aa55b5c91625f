#pragma once

#include <optional>
#include <string_view>

namespace fendrake {

class TADOConnection;
class TIniFile;

// A number of seconds as a person writes it: digits only, at most 2147483647.
std::optional<unsigned> ParseTimeoutSeconds(std::string_view text);

// The settings file's time limits, [OPTIONS] LOGONTIMEOUT and QUERYTIMEOUT, put on the
// connection; a key that is not there leaves the connection's value. Only ever read:
// they are there because the person put them there. A value that is not a number of
// seconds raises EDatabaseError naming the key.
void ReadTimeoutSettings(const TIniFile& ini, TADOConnection& connection);

}  // namespace fendrake
