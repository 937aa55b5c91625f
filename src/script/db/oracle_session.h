#pragma once

#include <string>

#include "backend.h"

namespace fendrake {

// The statement that shows how the driver hands over numbers, and what it must give.
inline constexpr char kNumberCheckStatement[] =
    "SELECT 0.5 A, -999999999999999999999999999 B FROM DUAL";
inline constexpr char kNumberCheckHalf[] = "0.5";
inline constexpr char kNumberCheckLarge[] = "-999999999999999999999999999";

// Raises EDatabaseError, naming NLS_LANG and the data source's numeric setting, unless
// the two values of the number check arrived exactly as the program reads numbers.
void CheckNumberTexts(const std::string& half, const std::string& large);

// The session settings an Oracle session gets before any dictionary statement, then the
// number check. Raises EDatabaseError when either fails.
void PrepareOracleSession(TSessionBackend& session);

}  // namespace fendrake
