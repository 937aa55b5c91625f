#pragma once

#include <string_view>

namespace fendrake::bench {

// The PL/SQL the generator stores in USER_SOURCE, as text with {placeholders} (see
// fill_template.h). Each template is whole lines, every one ending in a line break; a
// unit's last line loses its own when it is stored. Upper-case placeholders take names as
// the dictionary holds them ({TABLE}), lower-case ones as the code spells them ({table}).

// A package: its header (the CREATE PACKAGE part) and its body, each around a list of subprograms.
extern const std::string_view kPackageSpec;
extern const std::string_view kPackageBody;
// One subprogram in the package header (comments and declaration) and in the body.
extern const std::string_view kSubprogramSpec;
extern const std::string_view kSubprogramBody;
// The line of the comments in kSubprogramSpec that says what the subprogram is for.
extern const std::string_view kAboutInJapanese;
extern const std::string_view kAboutTheRow;

// What differs between the subprograms of a package: the declaration ({end} is ";" in
// the header and " IS" in the body), the body before the shared exception
// handler, and a line about the p_value parameter for those that take one.
struct TSubprogramText {
    std::string_view declaration;
    std::string_view body;
    std::string_view valueComment = {};
};
extern const TSubprogramText kGetRow;
extern const TSubprogramText kRowExists;
extern const TSubprogramText kInsertRow;
extern const TSubprogramText kSetColumn;
extern const TSubprogramText kDeleteRow;
extern const TSubprogramText kLockRow;
extern const TSubprogramText kCountRows;
extern const TSubprogramText kCountRowsWhere;
extern const TSubprogramText kProcessBatch;
// One line of kInsertRow's column list and of its values; {after} closes the last.
extern const std::string_view kInsertColumn;
extern const std::string_view kInsertValue;

// Standalone units, each around a list of steps.
extern const std::string_view kFunction;
extern const std::string_view kFunctionStep;
extern const std::string_view kProcedure;
extern const std::string_view kProcedureStep;

// Triggers: a row trigger around a list of fields, and a statement trigger.
extern const std::string_view kRowTrigger;
extern const std::string_view kTriggerField;
extern const std::string_view kStatementTrigger;

// Object types: the type header around its attributes and getters, and the body.
extern const std::string_view kTypeSpec;
extern const std::string_view kTypeAttribute;
extern const std::string_view kTypeGetterSpec;
extern const std::string_view kTypeBody;
extern const std::string_view kTypeGetterBody;

}  // namespace fendrake::bench
