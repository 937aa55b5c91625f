#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fendrake {

class TTableFacts;

// The lines of a CREATE TABLE that the later dictionary views call for, around what
// the tables statement gives. A plain table gets none of them.

// Comment lines before the statement, for what a table has that the script leaves out
// (subpartitions).
std::vector<std::string> TableComments(const std::string& table, const TTableFacts& facts);

// "CREATE TABLE name (" or, for a global temporary table, "CREATE GLOBAL TEMPORARY TABLE name (".
std::string CreateTableLine(const std::string& table, const TTableFacts& facts);

// The lines after the last column of the tables statement: the user's invisible columns
// and the primary key of an index-organised table. An invisible column of a type the
// script cannot write raises "データ型が推測できません！".
std::vector<std::string> ClosingColumnLines(const std::string& table, const TTableFacts& facts);

// What follows the closing parenthesis of a temporary, index-organised or partitioned
// table (ON COMMIT, ORGANIZATION INDEX, PARTITION BY) in place of the tablespace, PCT and
// storage lines; nullopt for any other table.
std::optional<std::vector<std::string>> TableKindClauses(const std::string& table,
                                                         const TTableFacts& facts);

}  // namespace fendrake
