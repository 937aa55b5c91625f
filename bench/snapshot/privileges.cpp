/*
 * Writes ALL_TAB_PRIVS rows for table grants and for grants the user received. Each row holds the
 * grantor, grantee, owning schema, object, privilege, grantable flag and a closing "NO". The owner
 * is the generating user unless a schema is passed. Every choice is drawn from g.random, so the
 * order of the draws fixes the output for a seed.
 */
#include "privileges.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "text.h"

namespace fendrake::bench {

void WriteGrant(TGeneration& g, const std::string& grantor, const char* grantee,
                const std::string& object, const char* privilege, bool grantable,
                const std::string* schema) {
    g.dictionary.grants.Row({grantor, grantee, schema != nullptr ? *schema : g.options.user, object,
                             privilege, grantable ? "YES" : "NO", "NO"});
}

void WriteTableGrants(TGeneration& g, const TTable& table) {
    constexpr std::array<const char*, 6> kGrantees = {
        "APPS", "REPORTER", "APP_READ_ROLE", "APP_WRITE_ROLE", "PUBLIC", "INTEGRATION_USER"};
    // SELECT is listed three times, so it is drawn three times as often as any other privilege.
    constexpr std::array<const char*, 7> kPrivileges = {"SELECT", "SELECT", "SELECT",    "INSERT",
                                                        "UPDATE", "DELETE", "REFERENCES"};
    // Grantees run on from a random start and wrap around. With first 4 and count 3 they are
    // PUBLIC, INTEGRATION_USER and APPS, and no grantee repeats while count stays at six or below.
    const int count = g.mix.tableGrants.Draw(g.random);
    const int first = g.random.Below(static_cast<int>(kGrantees.size()));
    for (int n = 0; n < count; ++n) {
        const char* grantee = kGrantees[static_cast<size_t>(first + n) % kGrantees.size()];
        // The grant option is drawn first: a seed keeps giving the file it always gave.
        const bool grantable = g.random.Percent(10);
        const char* privilege = g.random.Pick(kPrivileges);
        WriteGrant(g, g.options.user, grantee, table.name, privilege, grantable);
    }
    // About 3% of tables also get a re-grant from REPORTER to ANALYST.
    if (g.random.Percent(3)) WriteGrant(g, "REPORTER", "ANALYST", table.name, "SELECT", false);
}

void WriteReceivedGrants(TGeneration& g) {
    const std::string sys = "SYS";
    const std::string hr = "HR";
    // At least one grant is written even when tables is below the ratio. With 5,000 tables and a
    // ratio of 100, 50 grants are written.
    const int count = std::max(1, g.options.tables / g.mix.tablesPerReceivedGrant);
    for (int i = 0; i < count; ++i) {
        // Every fourth grant (i = 3, 7, …) is SELECT on an HR table; the rest are EXECUTE grants
        // from SYS.
        if (i % 4 == 3) {
            WriteGrant(g, "HR", g.options.user.c_str(), "HR_LOOKUP_" + Padded(i, 5), "SELECT",
                       false, &hr);
        } else {
            WriteGrant(g, "SYS", g.options.user.c_str(), "DBMS_OBJECT_" + Padded(i, 5), "EXECUTE",
                       false, &sys);
        }
    }
}

}  // namespace fendrake::bench
