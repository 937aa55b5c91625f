/*
 * Registers the two timeout options as raw strings on a CLI11 app, then turns the given ones into
 * seconds through ParseTimeoutSeconds. AddTo must come before parsing and Apply after it.
 */
#include "timeout_options.h"

#include <optional>
#include <tuple>

#include "timeout_settings.h"

namespace fendrake {

void TTimeoutOptions::AddTo(CLI::App& app) {
    app.add_option("--logon-timeout", logon_,
                   "Seconds the logon waits for an ODBC database to answer (default 30; 0 for "
                   "ever)");
    app.add_option("--query-timeout", query_,
                   "Seconds a statement or fetch waits for an ODBC database to answer (default: "
                   "for ever)");
}

bool TTimeoutOptions::Apply(const CLI::App& app, unsigned& logonSeconds, unsigned& querySeconds,
                            std::ostream& err) const {
    for (const auto& [name, text, seconds] :
         {std::tuple{"--logon-timeout", &logon_, &logonSeconds},
          std::tuple{"--query-timeout", &query_, &querySeconds}}) {
        // An option absent from the command line leaves the caller's value, and so its default,
        // untouched.
        if (app.count(name) == 0) continue;
        const std::optional<unsigned> value = ParseTimeoutSeconds(*text);
        if (!value) {
            err << name << ": '" << *text << "' is not a number of seconds (0 or more)\n";
            // Returns at the first bad value; a valid --logon-timeout checked before it is already
            // stored.
            return false;
        }
        *seconds = *value;
    }
    return true;
}

}  // namespace fendrake
