/*
 * Holds one table that describes every section and derives from it the script's order, the default
 * selection and the lookups by section and by command word. Each row gives the section, its
 * banner, whether a blank line follows the banner, and four more texts, the last being the command
 * word. Only the views, foreign keys and generated checks have a command word. SectionInfo indexes
 * the table by SectionIndex, so the rows must stay in that index's order.
 */
#include "sections.h"

namespace fendrake {

const std::array<TSectionInfo, kSectionCount>& Sections() {
    // Built once, on first use, and shared by every lookup; a new section needs a row here, an
    // entry in ScriptOrder and a case in WriteSection.
    static const std::array<TSectionInfo, kSectionCount> table = {{
        {TSection::Tables, "-- TABLES -----------------------------------------------------------",
         false, "ckbTable", "TABLE", "tables", ""},
        {TSection::TableComments,
         "-- COMMENTS(TABLES) -------------------------------------------------------", false,
         "ckbTableComment", "TABLE COMMENT", "table-comments", ""},
        {TSection::ColumnComments,
         "-- COMMENTS(COLUMNS) ------------------------------------------------------", false,
         "ckbColumnComment", "COLUMN COMMENT", "column-comments", ""},
        {TSection::PrimaryKeys,
         "-- PRIMARY KEYS -----------------------------------------------------------", false,
         "ckbPrimaryKey", "PRIMARY KEY", "primary-keys", ""},
        {TSection::Indexes,
         "-- INDEXES -----------------------------------------------------------", false,
         "ckbIndex", "INDEX", "indexes", ""},
        {TSection::CheckConstraints,
         "-- CHECK CONSTRAINTS (NOT GENERATED) ------------------------------------", true,
         "ckbCheck", "CHECK CONSTRAINT(NOT GENERATED)", "check-constraints", ""},
        {TSection::UniqueConstraints,
         "-- UNIQUE CONSTRAINTS (NOT GENERATED) ------------------------------------", true,
         "ckbUnique", "UNIQUE CONSTRAINT(NOT GENERATED)", "unique-constraints", ""},
        {TSection::Sequences,
         "-- SEQUENCES -----------------------------------------------------------", true,
         "ckbSequence", "SEQUENCE", "sequences", ""},
        {TSection::Types, "-- TYPES -------------------------------------------------------------",
         true, "ckbType", "TYPE", "types", ""},
        {TSection::TypeBodies,
         "-- TYPE BODIES -------------------------------------------------------", true,
         "ckbTypeBody", "TYPE BODY", "type-bodies", ""},
        {TSection::ProcAndFunc,
         "-- PROCEDURES AND FUNCTIONS ---------------------------------------------", true,
         "ckbProcAndFunc", "PROCEDURE AND FUNCTION", "procedures", ""},
        {TSection::Packages,
         "-- PACKAGES ----------------------------------------------------------", true,
         "ckbPackage", "PACKAGE", "packages", ""},
        {TSection::PackageBodies,
         "-- PACKAGE BODIES ---------------------------------------------------", true,
         "ckbPackageBody", "PACKAGE BODY", "package-bodies", ""},
        {TSection::Triggers,
         "-- TRIGGERS ------------------------------------------------------------", true,
         "ckbTrigger", "TRIGGER", "triggers", ""},
        {TSection::Synonyms,
         "-- SYNONYMS ----------------------------------------------------------", true,
         "ckbSynonym", "SYNONYM", "synonyms", ""},
        {TSection::Privileges,
         "-- PRIVILEGES --------------------------------------------------------", true,
         "ckbPrivilege", "PRIVILEGE", "privileges", ""},
        {TSection::Views, "-- VIEWS ------------------------------------------------------------",
         true, "ckbView", "ビュー(&V)", "views", "VIEWS"},
        {TSection::ForeignKeys,
         "-- FOREIGN KEYS ----------------------------------------------------------", true,
         "ckbForeignKey", "外部キー(&F)", "foreign-keys", "FOREIGNKEYS"},
        {TSection::GeneratedChecks,
         "-- CHECK CONSTRAINTS (GENERATED) ----------------------------------------", true,
         "ckbGeneratedCheck", "生成名のチェック制約(&G)", "generated-checks", "GENERATEDCHECKS"},
    }};
    return table;
}

// Sections run in this order, not in the table's order; each section must appear here exactly
// once, as the array holds kSectionCount entries.
const std::array<TSection, kSectionCount>& ScriptOrder() {
    // Views right after the tables, so that the comments on views find them; the checks
    // with system-made names beside the named ones; foreign keys once every key they may
    // reference exists.
    static const std::array<TSection, kSectionCount> order = {
        TSection::Tables,           TSection::Views,           TSection::TableComments,
        TSection::ColumnComments,   TSection::PrimaryKeys,     TSection::Indexes,
        TSection::CheckConstraints, TSection::GeneratedChecks, TSection::UniqueConstraints,
        TSection::ForeignKeys,      TSection::Sequences,       TSection::Types,
        TSection::TypeBodies,       TSection::ProcAndFunc,     TSection::Packages,
        TSection::PackageBodies,    TSection::Triggers,        TSection::Synonyms,
        TSection::Privileges,
    };
    return order;
}

TSectionSet DefaultSections() {
    TSectionSet set;
    // Each row sets its own bit, on exactly when IsExtra is false, so a section's default depends
    // only on its row.
    for (const TSectionInfo& info : Sections())
        set.set(SectionIndex(info.section), !info.IsExtra());
    return set;
}

// No search and no bounds check: the row returned is whatever sits at the section's index, so a
// table out of order would return another section's info.
const TSectionInfo& SectionInfo(TSection section) { return Sections()[SectionIndex(section)]; }

std::optional<TSection> SectionByCommandWord(std::string_view word) {
    for (const TSectionInfo& info : Sections()) {
        // The first row with an equal word wins; the comparison is exact, so case matters.
        if (info.commandWord == word) return info.section;
    }
    // A word that no row carries gives nullopt, which leaves the caller to reject it.
    return std::nullopt;
}

}  // namespace fendrake
