#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sections.h"
#include "statement_catalogue.h"

namespace fendrake {

class TADOQuery;
class TField;
class TScriptFile;

// Three blank lines and the banner, then one more blank line for the sections that have it.
void WriteSectionOpening(TScriptFile& file, TSection section);

// The set-up convention: close, put in the statement, mark prepared.
void SetUpQuery(TADOQuery& query, TStatement statement);

// Sets the statement up on the query, calls `row` on each of its rows and closes it.
void ForEachRow(TADOQuery& query, TStatement statement, const std::function<void()>& row);

std::string RemoveLineBreaks(std::string_view text);  // every CR and LF removed
std::string LineBreaksToSpaces(
    std::string_view text);  // CR LF -> one space, then CR or LF -> one space

// The storage line " STORAGE (...);" built from the current row's INITIAL, NEXT,
// MIN_EXTENTS, MAX_EXTENTS and PCT_INCREASE, or nullopt when all are empty.
// INITIAL and NEXT with a fraction are rounded up to whole kilobytes.
std::optional<std::string> StorageLine(TADOQuery& query);

// The exact decimal text of a whole number, whatever its size or the field's kind;
// NULL gives "0". A value that is not a whole number raises EDatabaseError.
std::string NumFieldToStr(const TField& field);

}  // namespace fendrake
