#include "fact_rows.h"

#include "exception.h"
#include "query.h"
#include "script_format.h"

namespace fendrake {

bool ForEachFactRow(TADOQuery& query, TStatement statement, const std::function<void()>& row) {
    SetUpQuery(query, std::move(statement));
    try {
        query.Open();
    } catch (const EDatabaseError&) {
        // The statement could not be run at all: the dictionary lacks what it reads. A
        // database that went away fails the next described statement, which says so.
        query.Close();
        return false;
    }
    query.First();
    while (!query.Eof()) {
        row();
        query.Next();
    }
    query.Close();
    return true;
}

}  // namespace fendrake
