#pragma once

#include "generation.h"
#include "model.h"
#include "storage.h"

namespace fendrake::bench {

// The table numbered `index`: its name, its key and the columns it draws from the pool.
TTable MakeTable(TGeneration& g, int index);

// View `index`: the leading columns of one table among the mix's tablesPerView from
// `index` * tablesPerView on. Views show in USER_TAB_COLUMNS and the comments, never in
// USER_TABLES.
TTable MakeView(TGeneration& g, int index);

// The USER_TABLES row; returns the storage the table's indexes follow.
TTableStorage WriteTable(TGeneration& g, const TTable& table);

// USER_TAB_COLUMNS: a table's columns take a default now and then, a view's never.
void WriteTableColumns(TGeneration& g, const TTable& table);
void WriteViewColumns(TGeneration& g, const TTable& view);

}  // namespace fendrake::bench
