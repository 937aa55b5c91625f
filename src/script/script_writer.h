#pragma once

#include <cstddef>
#include <string>

#include "sections.h"

namespace fendrake {

class TADOQuery;
class TScriptFile;

// The query objects the section writers share, and the run's user name.
struct TScriptQueries {
    TADOQuery& Qry;
    TADOQuery& Qry2;
    TADOQuery& Qry3;
    const std::string& FUserName;
};

// Writes one section, its opening included; returns the number of objects written.
size_t WriteSection(TScriptFile& file, TSection section, TScriptQueries& queries);

}  // namespace fendrake
