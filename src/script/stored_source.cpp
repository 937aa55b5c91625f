#include "stored_source.h"

#include <stdexcept>
#include <string>

#include "field.h"
#include "object_states.h"
#include "query.h"
#include "script_file.h"
#include "script_format.h"

namespace fendrake {

void SetTypeListSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TypeList));
}

void SetTypeSourceSQL(TADOQuery& query, const std::string& name) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TypeSource, name));
}

void SetTypeBodyListSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TypeBodyList));
}

void SetTypeBodySourceSQL(TADOQuery& query, const std::string& name) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TypeBodySource, name));
}

void SetProcListSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::ProcList));
}

void SetProcSourceSQL(TADOQuery& query, const std::string& name) {
    SetUpQuery(query, CatalogueStatement(TStatementId::ProcSource, name));
}

void SetPackageListSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::PackageList));
}

void SetPackageSourceSQL(TADOQuery& query, const std::string& name) {
    SetUpQuery(query, CatalogueStatement(TStatementId::PackageSource, name));
}

void SetPackageBodyListSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::PackageBodyList));
}

void SetPackageBodySourceSQL(TADOQuery& query, const std::string& name) {
    SetUpQuery(query, CatalogueStatement(TStatementId::PackageBodySource, name));
}

void SetTriggerListSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TriggerList));
}

void SetTriggerSourceSQL(TADOQuery& query, const std::string& name) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TriggerSource, name));
}

namespace {

// What sets one stored-source section apart from the others.
struct TStoredSourceMember {
    TSection section;
    const char* nameField;
    void (*setListSQL)(TADOQuery&);
    void (*setSourceSQL)(TADOQuery&, const std::string&);
    bool terminatorForEmptySource;  // types keep the "/" even when no source line is found
};

constexpr TStoredSourceMember kMembers[] = {
    {TSection::Types, "NAME", SetTypeListSQL, SetTypeSourceSQL, true},
    {TSection::TypeBodies, "NAME", SetTypeBodyListSQL, SetTypeBodySourceSQL, true},
    {TSection::ProcAndFunc, "OBJECT_NAME", SetProcListSQL, SetProcSourceSQL, false},
    {TSection::Packages, "NAME", SetPackageListSQL, SetPackageSourceSQL, false},
    {TSection::PackageBodies, "NAME", SetPackageBodyListSQL, SetPackageBodySourceSQL, false},
    {TSection::Triggers, "TRIGGER_NAME", SetTriggerListSQL, SetTriggerSourceSQL, false},
};

const TStoredSourceMember& MemberOf(TSection section) {
    for (const TStoredSourceMember& member : kMembers) {
        if (member.section == section) return member;
    }
    throw std::invalid_argument("not a stored-source section");
}

}  // namespace

size_t WriteStoredSource(TScriptFile& file, TSection section, TADOQuery& Qry, TADOQuery& Qry3) {
    const TStoredSourceMember& member = MemberOf(section);
    WriteSectionOpening(file, member.section);
    const std::set<std::string> disabled =
        section == TSection::Triggers ? ReadDisabledTriggers(Qry3) : std::set<std::string>{};
    member.setListSQL(Qry3);
    Qry3.Open();
    Qry3.First();
    size_t written = 0;
    for (; !Qry3.Eof(); Qry3.Next()) {
        // Copied: the list row changes when Qry3 moves on.
        const std::string name = Qry3.FieldByName(member.nameField).AsString();
        member.setSourceSQL(Qry, name);
        Qry.Open();
        Qry.First();
        if (Qry.IsEmpty() && !member.terminatorForEmptySource) continue;
        if (!Qry.IsEmpty()) ++written;
        std::string line = "CREATE OR REPLACE ";
        while (!Qry.Eof()) {
            line += Qry.FieldByName("TEXT").AsString();
            Qry.Next();
            std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
            file.WriteLine(line);
            line.clear();  // keeps its buffer for the next line
        }
        file.WriteLine("/");
        WriteTriggerState(file, disabled, name);
        file.WriteEmptyLine();
    }
    // Both queries stay open; the next set-up closes them.
    return written;
}

}  // namespace fendrake
