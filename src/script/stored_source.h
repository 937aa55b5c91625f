#pragma once

#include <cstddef>
#include <string>

#include "sections.h"

namespace fendrake {

class TADOQuery;
class TScriptFile;

void SetTypeListSQL(TADOQuery& query);
void SetTypeSourceSQL(TADOQuery& query, const std::string& name);
void SetTypeSourceLinesSQL(TADOQuery& query);
void SetTypeBodyListSQL(TADOQuery& query);
void SetTypeBodySourceSQL(TADOQuery& query, const std::string& name);
void SetTypeBodySourceLinesSQL(TADOQuery& query);
void SetProcListSQL(TADOQuery& query);
void SetProcSourceSQL(TADOQuery& query, const std::string& name);
void SetProcSourceLinesSQL(TADOQuery& query);
void SetPackageListSQL(TADOQuery& query);
void SetPackageSourceSQL(TADOQuery& query, const std::string& name);
void SetPackageSourceLinesSQL(TADOQuery& query);
void SetPackageBodyListSQL(TADOQuery& query);
void SetPackageBodySourceSQL(TADOQuery& query, const std::string& name);
void SetPackageBodySourceLinesSQL(TADOQuery& query);
void SetTriggerListSQL(TADOQuery& query);
void SetTriggerSourceSQL(TADOQuery& query, const std::string& name);
void SetTriggerSourceLinesSQL(TADOQuery& query);

// One of the six stored-source sections (Types ... Triggers): the list query runs on
// Qry3, the section's source lines beside it on Qry. Returns the number of objects written.
size_t WriteStoredSource(TScriptFile& file, TSection section, TADOQuery& Qry, TADOQuery& Qry3);

}  // namespace fendrake
