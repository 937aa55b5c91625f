#pragma once

#include <ctime>
#include <string>

namespace fendrake {

class TADOQuery;
class TScriptFile;

void SetInstanceSQL(TADOQuery& query);

// Runs the instance query on Qry3, then writes the nine header lines with the
// logon user name and the local time.
void WriteHeader(TScriptFile& file, TADOQuery& Qry3);

// The same with the user name and time given, for a reproducible header.
void WriteHeader(TScriptFile& file, TADOQuery& Qry3, const std::string& logonUserName,
                 const std::tm& localTime);

}  // namespace fendrake
