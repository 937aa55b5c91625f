// Fuzzes the connection string. The whole input is parsed as a connection string; split
// at NULs it is also a password, user and data source for a round trip, and a password
// put in front of the rest of the input, which must never show in an error.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "connection_string.h"
#include "exception.h"
#include "fuzz_support.h"

namespace fendrake {
namespace {

const std::string kProvider = "OraOLEDB.Oracle";

struct Outcome {
    std::optional<TLogonParams> params;
    std::string error;  // when params is empty
};

// Only EDatabaseError may come out; anything else escapes and stops the run.
Outcome Parse(const std::string& text) {
    try {
        return {ParseConnectionString(text), {}};
    } catch (const EDatabaseError& e) {
        return {std::nullopt, e.Message()};
    }
}

bool SameParams(const TLogonParams& a, const TLogonParams& b) {
    return a.password == b.password && a.userId == b.userId && a.dataSource == b.dataSource;
}

// A value in double quotes, inner ones doubled: the parser takes any bytes this way.
std::string Quoted(const std::string& value) {
    std::string out = "\"";
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string ProviderError(const std::string& provider) {
    return Ansi("プロバイダ ") + provider + Ansi(" は使用できません");
}

void CheckAnyText(const std::string& text) {
    const Outcome outcome = Parse(text);
    if (outcome.params) {
        // What was read is written back and read again unchanged.
        const TLogonParams& p = *outcome.params;
        const Outcome again = Parse(BuildConnectionString(p.password, p.userId, p.dataSource));
        FUZZ_CHECK(again.params && SameParams(*again.params, p));
        return;
    }
    const bool providerError = outcome.error.size() >= ProviderError("").size() &&
                               outcome.error.starts_with(Ansi("プロバイダ ")) &&
                               outcome.error.ends_with(Ansi(" は使用できません"));
    FUZZ_CHECK(providerError || outcome.error == Ansi("接続文字列の形式が正しくありません"));
}

void CheckRoundTrip(const std::string& password, const std::string& user,
                    const std::string& source) {
    const std::string built = BuildConnectionString(password, user, source);
    const Outcome outcome = Parse(built);
    FUZZ_CHECK(outcome.params);
    FUZZ_CHECK(outcome.params->password == password);
    FUZZ_CHECK(outcome.params->userId == user);
    FUZZ_CHECK(outcome.params->dataSource == source);

    // Another provider is refused by name, and the name is all the message shows.
    const std::string other = "Provider=" + Quoted(user) + built.substr(built.find(';'));
    const Outcome refused = Parse(other);
    if (refused.params) {
        FUZZ_CHECK(Lower(user) == Lower(kProvider));
    } else {
        FUZZ_CHECK(refused.error == ProviderError(user));
    }
}

// The password comes first and ends cleanly, so the rest is read as if alone: the same
// error, or the same attributes with the password filled in when the rest names none.
void CheckPasswordStaysOut(const std::string& password, const std::string& rest) {
    const Outcome alone = Parse(rest);
    const Outcome withPassword = Parse("Password=" + Quoted(password) + ";" + rest);
    FUZZ_CHECK(alone.params.has_value() == withPassword.params.has_value());
    if (!alone.params) {
        FUZZ_CHECK(withPassword.error == alone.error);
        return;
    }
    const TLogonParams& a = *alone.params;
    const TLogonParams& b = *withPassword.params;
    FUZZ_CHECK(b.userId == a.userId && b.dataSource == a.dataSource);
    FUZZ_CHECK(b.password == a.password || (a.password.empty() && b.password == password));
}

}  // namespace
}  // namespace fendrake

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fendrake;
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckAnyText(input);
    const std::vector<std::string> fields = fuzz::SplitFields(data, size, 3);
    CheckRoundTrip(fields[0], fields[1], fields[2]);
    const std::vector<std::string> passwordAndRest = fuzz::SplitFields(data, size, 2);
    CheckPasswordStaysOut(passwordAndRest[0], passwordAndRest[1]);
    return 0;
}
