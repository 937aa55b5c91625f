#include "stored_source.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "codepage.h"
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

void SetTypeSourceLinesSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TypeSourceLines));
}

void SetTypeBodyListSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TypeBodyList));
}

void SetTypeBodySourceSQL(TADOQuery& query, const std::string& name) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TypeBodySource, name));
}

void SetTypeBodySourceLinesSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TypeBodySourceLines));
}

void SetProcListSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::ProcList));
}

void SetProcSourceSQL(TADOQuery& query, const std::string& name) {
    SetUpQuery(query, CatalogueStatement(TStatementId::ProcSource, name));
}

void SetProcSourceLinesSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::ProcSourceLines));
}

void SetPackageListSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::PackageList));
}

void SetPackageSourceSQL(TADOQuery& query, const std::string& name) {
    SetUpQuery(query, CatalogueStatement(TStatementId::PackageSource, name));
}

void SetPackageSourceLinesSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::PackageSourceLines));
}

void SetPackageBodyListSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::PackageBodyList));
}

void SetPackageBodySourceSQL(TADOQuery& query, const std::string& name) {
    SetUpQuery(query, CatalogueStatement(TStatementId::PackageBodySource, name));
}

void SetPackageBodySourceLinesSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::PackageBodySourceLines));
}

void SetTriggerListSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TriggerList));
}

void SetTriggerSourceSQL(TADOQuery& query, const std::string& name) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TriggerSource, name));
}

void SetTriggerSourceLinesSQL(TADOQuery& query) {
    SetUpQuery(query, CatalogueStatement(TStatementId::TriggerSourceLines));
}

namespace {

// What sets one stored-source section apart from the others.
struct TStoredSourceMember {
    TSection section;
    const char* nameField;
    void (*setListSQL)(TADOQuery&);
    void (*setSourceSQL)(TADOQuery&, const std::string&);
    void (*setSourceLinesSQL)(TADOQuery&);
    bool terminatorForEmptySource;  // types keep the "/" even when no source line is found
};

constexpr TStoredSourceMember kMembers[] = {
    {TSection::Types, "NAME", SetTypeListSQL, SetTypeSourceSQL, SetTypeSourceLinesSQL, true},
    {TSection::TypeBodies, "NAME", SetTypeBodyListSQL, SetTypeBodySourceSQL,
     SetTypeBodySourceLinesSQL, true},
    {TSection::ProcAndFunc, "OBJECT_NAME", SetProcListSQL, SetProcSourceSQL, SetProcSourceLinesSQL,
     false},
    {TSection::Packages, "NAME", SetPackageListSQL, SetPackageSourceSQL, SetPackageSourceLinesSQL,
     false},
    {TSection::PackageBodies, "NAME", SetPackageBodyListSQL, SetPackageBodySourceSQL,
     SetPackageBodySourceLinesSQL, false},
    {TSection::Triggers, "TRIGGER_NAME", SetTriggerListSQL, SetTriggerSourceSQL,
     SetTriggerSourceLinesSQL, false},
};

const TStoredSourceMember& MemberOf(TSection section) {
    for (const TStoredSourceMember& member : kMembers) {
        if (member.section == section) return member;
    }
    throw std::invalid_argument("not a stored-source section");
}

// Writes what follows an object's terminator (a disabled trigger's state), given its name.
using TAfterTerminator = std::function<void(TScriptFile&, const std::string&)>;

// Writes one object from the source rows while `inObject` holds: the first line after
// "CREATE OR REPLACE ", each without its line breaks, then the terminator.
template <class TInObject>
void WriteObjectLines(TScriptFile& file, TADOQuery& source, TInObject inObject,
                      const std::string& name, const TAfterTerminator& after) {
    std::string line = "CREATE OR REPLACE ";
    while (!source.Eof() && inObject()) {
        line += source.FieldByName("TEXT").AsString();
        source.Next();
        std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
        file.WriteLine(line);
        line.clear();  // keeps its buffer for the next line
    }
    file.WriteLine("/");
    after(file, name);
    file.WriteEmptyLine();
}

// The source lines of one section, read once in name order beside its list. Each listed
// name takes the lines of the group of rows under it as they stream past. A name whose
// rows cannot be told apart that way (empty, listed twice, a text the code page made of
// more than one name, or a group met out of the list's order) reads its lines with a
// statement of its own, as each name once did: the script never depends on the two
// statements agreeing.
class TSourceLines {
  public:
    TSourceLines(const TStoredSourceMember& member, TADOQuery& lines, TAfterTerminator after)
        : member_(member), lines_(lines), after_(std::move(after)) {
        member.setSourceLinesSQL(lines_);
        lines_.Open();
        lines_.First();
    }

    // Writes the object of the listed name; returns the number written (0 or 1).
    size_t WriteObject(TScriptFile& file, const std::string& name) {
        const bool apart =
            !name.empty() && !MayStandForOtherText(name) && !(listedBefore_ && name == lastListed_);
        lastListed_ = name;
        listedBefore_ = true;
        if (apart && AtGroupOf(name)) {
            // A listed name without any line comes once with TYPE NULL.
            const bool empty = lines_.FieldByName("TYPE").IsNull();
            if (empty) {
                lines_.Next();
                return WriteEmpty(file, name);
            }
            WriteObjectLines(
                file, lines_, [&] { return AtGroupOf(name); }, name, after_);
            return 1;
        }
        // The group the name's text stands for is not this object's lines: passed over.
        while (AtGroupOf(name)) lines_.Next();
        return WriteFromOwnStatement(file, name);
    }

  private:
    bool AtGroupOf(const std::string& name) {
        return !lines_.Eof() && lines_.FieldByName("NAME").AsString() == name;
    }

    size_t WriteEmpty(TScriptFile& file, const std::string& name) {
        if (!member_.terminatorForEmptySource) return 0;
        file.WriteLine("/");
        after_(file, name);
        file.WriteEmptyLine();
        return 0;
    }

    size_t WriteFromOwnStatement(TScriptFile& file, const std::string& name) {
        if (!own_) own_.emplace(lines_.Connection());
        member_.setSourceSQL(*own_, name);
        own_->Open();
        own_->First();
        if (own_->IsEmpty()) return WriteEmpty(file, name);
        WriteObjectLines(
            file, *own_, [] { return true; }, name, after_);
        return 1;
    }

    const TStoredSourceMember& member_;
    TADOQuery& lines_;
    TAfterTerminator after_;
    std::optional<TADOQuery> own_;  // made only when a name needs it
    std::string lastListed_;
    bool listedBefore_ = false;
};

}  // namespace

size_t WriteStoredSource(TScriptFile& file, TSection section, TADOQuery& Qry, TADOQuery& Qry3) {
    const TStoredSourceMember& member = MemberOf(section);
    WriteSectionOpening(file, member.section);
    const std::set<std::string> disabled =
        section == TSection::Triggers ? ReadDisabledTriggers(Qry3) : std::set<std::string>{};
    member.setListSQL(Qry3);
    Qry3.Open();
    Qry3.First();
    if (Qry3.Eof()) return 0;
    TSourceLines lines(member, Qry, [&disabled](TScriptFile& out, const std::string& name) {
        WriteTriggerState(out, disabled, name);
    });
    size_t written = 0;
    for (; !Qry3.Eof(); Qry3.Next()) {
        // Copied: the list row changes when Qry3 moves on.
        const std::string name = Qry3.FieldByName(member.nameField).AsString();
        written += lines.WriteObject(file, name);
    }
    // Both queries stay open; the next set-up closes them.
    return written;
}

}  // namespace fendrake
