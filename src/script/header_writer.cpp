/*
 * Writes the script's header: the instance row is fetched on Qry3 first, then the title, user and
 * time lines, a blank line and the target database box. Both WriteHeader overloads share
 * WriteHeaderLines, which takes the user name and time from the pointers when they are given and
 * from the process otherwise.
 */
#include "header_writer.h"

#include "exception.h"
#include "process_environment.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"
#include "utils.h"

namespace fendrake {
namespace {

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    // localtime_r writes into this local struct rather than into shared static storage.
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void WriteHeaderLines(TScriptFile& file, TADOQuery& Qry3, const std::string* logonUserName,
                      const std::tm* localTime) {
    // The instance is read before any line is written, so a refused query leaves the file empty.
    SetInstanceSQL(Qry3);
    Qry3.Open();
    Qry3.First();
    file.WriteLine("-- Script To Create Database Objects");
    const std::string user = logonUserName != nullptr ? *logonUserName : GetLogonUserName();
    file.WriteLine("-- Created by " + user + "(with Fendrake.exe)");
    const std::tm now = localTime != nullptr ? *localTime : LocalTimeNow();
    // tm_year counts years from 1900 and tm_mon counts months from 0, hence the two offsets.
    file.WriteLine(Format("-- at %04d/%02d/%02d %02d:%02d:%02d", now.tm_year + 1900, now.tm_mon + 1,
                          now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec));
    file.WriteBlankLine();
    file.WriteLine("-- Target Database Info. --------------------------------------------");
    file.WriteLine("--   Instance Name  : " + Qry3.FieldByName("INSTANCE_NAME").AsString());
    file.WriteLine("--   Host Name      : " + Qry3.FieldByName("HOST_NAME").AsString());
    file.WriteLine("--   Oracle Version : " + Qry3.FieldByName("VERSION").AsString());
    file.WriteLine("-- ------------------------------------------------------------------");
    // The instance fields are read while the lines above are written, so the query stays open
    // until here.
    Qry3.Close();
}

}  // namespace

void SetInstanceSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::Instance));
}

void WriteHeader(TScriptFile& file, TADOQuery& Qry3) {
    WriteHeaderLines(file, Qry3, nullptr, nullptr);
}

void WriteHeader(TScriptFile& file, TADOQuery& Qry3, const std::string& logonUserName,
                 const std::tm& localTime) {
    WriteHeaderLines(file, Qry3, &logonUserName, &localTime);
}

}  // namespace fendrake
