#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fendrake {

// Every statement the program sends to the dictionary, in the order of the script's parts.
enum class TStatementId {
    ReadTransaction,
    Instance,
    Tables,
    TableLogging,
    ViewTexts,
    ViewColumns,
    ViewConstraints,
    ViewDependencies,
    TableComments,
    ColumnComments,
    PrimaryKeys,
    ConstraintStates,
    Indexes,
    IndexKinds,
    IndexExpressions,
    CheckConstraints,
    GeneratedChecks,
    UniqueConstraints,
    ForeignKeys,
    ForeignKeyColumns,
    ReferencedKeyColumns,
    Sequences,
    TypeList,
    TypeSource,
    TypeSourceLines,
    TypeBodyList,
    TypeBodySource,
    TypeBodySourceLines,
    ProcList,
    ProcSource,
    ProcSourceLines,
    PackageList,
    PackageSource,
    PackageSourceLines,
    PackageBodyList,
    PackageBodySource,
    PackageBodySourceLines,
    TriggerList,
    TriggerStates,
    TriggerSource,
    TriggerSourceLines,
    Synonyms,
    Privileges,
    // Extra statements, each sent at most once a run and only where its facts are needed.
    VectorColumns,
    TablesWithTextDefaults,
    LongDefaults,
    // Facts of later releases the tables statement does not read. A database that lacks
    // a view or column one of them names gives no rows from it, not an error.
    TableKinds,
    ColumnKinds,
    IdentityColumns,
    IotKeys,
    PartitionedTables,
    PartitionKeyColumns,
    TablePartitions,
    LocalIndexes,
    EndTransaction,
};

// Which of a statement's texts a database runs: Oracle's own, or the portable one in
// standard SQL (SQLite snapshots, and ODBC sources whose DBMS is not Oracle).
enum class TSqlDialect { Oracle, Portable };

// Where a value goes in an entry's lines: there it is placed as one SQL literal.
inline constexpr char kValueMarker = '?';

// One statement as the catalogue holds it. The statement sent is the lines joined by CR LF.
struct TCatalogueEntry {
    TStatementId id;
    std::string_view name;
    std::vector<std::string> oracleLines;
    // Only where another database cannot run the Oracle text; the same result columns.
    std::vector<std::string> portableLines;

    bool TakesValue() const;
};

// A catalogue statement ready to send, its value placed.
class TStatement {
  public:
    TStatementId Id() const { return id_; }
    // The lines as written for Oracle: what a query's SQL holds.
    const std::vector<std::string>& OracleLines() const { return oracleLines_; }
    // The text sent to a database of the dialect.
    const std::string& Text(TSqlDialect dialect) const;

  private:
    friend TStatement CatalogueStatement(TStatementId id);
    friend TStatement CatalogueStatement(TStatementId id, std::string_view value);
    // literal: the value as a quoted literal, for an entry that takes one.
    TStatement(const TCatalogueEntry& entry, const std::string* literal);

    TStatementId id_;
    std::vector<std::string> oracleLines_;
    std::string oracleText_;
    std::optional<std::string> portableText_;
};

// Every entry, in the order of TStatementId.
std::span<const TCatalogueEntry> StatementCatalogue();
const TCatalogueEntry& CatalogueEntry(TStatementId id);

// The entry's statement; std::invalid_argument when a value is missing or not taken.
TStatement CatalogueStatement(TStatementId id);
TStatement CatalogueStatement(TStatementId id, std::string_view value);

// The condition that leaves out grants made by Oracle's own users.
std::string NotInSystemUsers(const std::string& columnName);

}  // namespace fendrake
