#include "oracle_session.h"

#include <memory>
#include <vector>

#include "exception.h"

namespace fendrake {

void CheckNumberTexts(const std::string& half, const std::string& large) {
    if (half == kNumberCheckHalf && large == kNumberCheckLarge) return;
    throw EDatabaseError(
        "The ODBC driver does not give numbers as this program reads them: " +
        std::string(kNumberCheckHalf) + " came back as \"" + half + "\" and " + kNumberCheckLarge +
        " as \"" + large +
        "\". Check NLS_LANG (its territory chooses the decimal character) and the data "
        "source's numeric setting (NumericSetting in odbc.ini: NLS or US give a period).");
}

void PrepareOracleSession(TSessionBackend& session) {
    // Numbers arrive as text; a session whose decimal separator is a comma would garble them.
    session.Execute("ALTER SESSION SET NLS_NUMERIC_CHARACTERS = '.,'");
    // A driver may still turn numbers into binary floating point or its own format on the
    // way; sizes and sequence limits would then be written wrong without a word.
    const std::unique_ptr<TCursorBackend> cursor = session.Execute(kNumberCheckStatement);
    std::vector<TCellValue> row;
    if (!cursor->Fetch(row) || row.size() != 2) {
        throw EDatabaseError(std::string("The number check gave no row of two values: ") +
                             kNumberCheckStatement);
    }
    CheckNumberTexts(row[0].text, row[1].text);
}

}  // namespace fendrake
