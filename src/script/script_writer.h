#pragma once

#include <cstddef>
#include <string>

#include "sections.h"

namespace fendrake {

class TDictionarySession;
class TScriptFile;

// Writes one section, its opening included, with the session's queries; returns the
// number of objects written.
size_t WriteSection(TScriptFile& file, TSection section, TDictionarySession& session);

}  // namespace fendrake
