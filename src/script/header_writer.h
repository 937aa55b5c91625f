#pragma once

namespace fendrake {

class TADOQuery;
class TScriptFile;

void SetInstanceSQL(TADOQuery& query);

// Runs the instance query on Qry3, then writes the nine header lines.
void WriteHeader(TScriptFile& file, TADOQuery& Qry3);

}  // namespace fendrake
