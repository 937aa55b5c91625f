/*
 * Works out the NLS_LANG value the process runs with and sets it. ClientNlsLang keeps the language
 * and territory and replaces only the character set. UseClientCharacterSet reads the inherited
 * variable, applies that rule and reports any character set it replaced.
 */
#include "nls_lang.h"

#include <strings.h>

#include <cstdlib>

#include "process_environment.h"

namespace fendrake {

TNlsLang ClientNlsLang(std::optional<std::string_view> current) {
    // Without NLS_LANG Oracle's client uses US7ASCII: every Japanese character would be "?".
    if (!current || current->empty())
        return {std::string("AMERICAN_AMERICA.") + kClientCharacterSet, {}};
    const size_t dot = current->find('.');
    // Without a dot, as in "JAPANESE_JAPAN", the whole value is the language and territory and no
    // character set is reported.
    const std::string languageTerritory(current->substr(0, dot));
    const std::string named(dot == std::string_view::npos ? std::string_view()
                                                          : current->substr(dot + 1));
    TNlsLang result{languageTerritory + "." + kClientCharacterSet, {}};
    // The comparison ignores case, so "al32utf8" is not reported. "JAPANESE_JAPAN.JA16SJIS"
    // becomes "JAPANESE_JAPAN.AL32UTF8" and reports "JA16SJIS".
    if (strcasecmp(named.c_str(), kClientCharacterSet) != 0) result.replacedCharacterSet = named;
    return result;
}

std::string UseClientCharacterSet() {
    const char* current = std::getenv("NLS_LANG");
    const TNlsLang chosen =
        ClientNlsLang(current ? std::optional<std::string_view>(current) : std::nullopt);
    SetEnvironmentValue("NLS_LANG", chosen.value);
    if (chosen.replacedCharacterSet.empty()) return {};
    return "NLS_LANG named the character set " + chosen.replacedCharacterSet + "; this run uses " +
           chosen.value + " so that no character of the dictionary is lost.";
}

}  // namespace fendrake
