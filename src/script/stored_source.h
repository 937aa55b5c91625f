#pragma once

#include <cstddef>
#include <string>

#include "sections.h"

namespace fendrake {

class TADOQuery;
class TScriptFile;

void SetTypeListSQL(TADOQuery& query);
void SetTypeSourceSQL(TADOQuery& query, const std::string& name);
void SetTypeBodyListSQL(TADOQuery& query);
void SetTypeBodySourceSQL(TADOQuery& query, const std::string& name);
void SetProcListSQL(TADOQuery& query);
void SetProcSourceSQL(TADOQuery& query, const std::string& name);
void SetPackageListSQL(TADOQuery& query);
void SetPackageSourceSQL(TADOQuery& query, const std::string& name);
void SetPackageBodyListSQL(TADOQuery& query);
void SetPackageBodySourceSQL(TADOQuery& query, const std::string& name);
void SetTriggerListSQL(TADOQuery& query);
void SetTriggerSourceSQL(TADOQuery& query, const std::string& name);

// One of the six stored-source sections (Types ... Triggers): the list query runs
// on Qry3, each object's source query on Qry. Returns the number of objects written.
size_t WriteStoredSource(TScriptFile& file, TSection section, TADOQuery& Qry, TADOQuery& Qry3);

}  // namespace fendrake
