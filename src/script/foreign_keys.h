#pragma once

#include <cstddef>

namespace fendrake {

class TADOQuery;
class TScriptFile;

// The FOREIGN KEYS section: one ALTER TABLE ... ADD CONSTRAINT ... FOREIGN KEY per
// referential constraint, by table and then name, in the state the constraint is in.
// Reads the constraints, their columns and the referenced keys' columns, one statement
// each, on Qry3.
size_t WriteForeignKeys(TScriptFile& file, TADOQuery& Qry3);

}  // namespace fendrake
