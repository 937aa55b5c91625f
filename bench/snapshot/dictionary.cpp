/*
 * Binds each data dictionary view the generator fills to a prepared INSERT over that view's
 * columns, and sums what was written into the snapshot counts. Writers elsewhere reach these
 * inserts through TGeneration::dictionary and pass their values by position, so each column list
 * here fixes the order of the values every writer of that view must supply. Two totals that no
 * view's row count gives are kept as plain counters beside the inserts.
 */
#include "dictionary.h"

namespace fendrake::bench {

// Each list is the column order its Row calls must follow: WriteIndex, for one, passes thirteen
// values lining up with USER_INDEXES below, from INDEX_NAME to STATUS. Adding or moving a column
// here means changing every writer of that view the same way.
TDictionary::TDictionary(sqlite3* db)
    : instance(db, "V$INSTANCE",
               {"INSTANCE_NUMBER", "INSTANCE_NAME", "HOST_NAME", "VERSION", "STARTUP_TIME",
                "STATUS", "DATABASE_STATUS", "INSTANCE_ROLE"}),
      tables(db, "USER_TABLES",
             {"TABLE_NAME", "TABLESPACE_NAME", "PCT_FREE", "PCT_USED", "INI_TRANS", "MAX_TRANS",
              "INITIAL_EXTENT", "NEXT_EXTENT", "MIN_EXTENTS", "MAX_EXTENTS", "PCT_INCREASE",
              "LOGGING", "TEMPORARY", "IOT_TYPE", "PARTITIONED"}),
      columns(db, "USER_TAB_COLUMNS",
              {"TABLE_NAME", "COLUMN_NAME", "DATA_TYPE", "DATA_LENGTH", "DATA_PRECISION",
               "DATA_SCALE", "NULLABLE", "COLUMN_ID", "DATA_DEFAULT", "CHAR_LENGTH", "CHAR_USED"}),
      tableComments(db, "USER_TAB_COMMENTS", {"TABLE_NAME", "TABLE_TYPE", "COMMENTS"}),
      columnComments(db, "USER_COL_COMMENTS", {"TABLE_NAME", "COLUMN_NAME", "COMMENTS"}),
      indexes(db, "USER_INDEXES",
              {"INDEX_NAME", "INDEX_TYPE", "TABLE_OWNER", "TABLE_NAME", "TABLE_TYPE", "UNIQUENESS",
               "TABLESPACE_NAME", "INITIAL_EXTENT", "NEXT_EXTENT", "MIN_EXTENTS", "MAX_EXTENTS",
               "PCT_INCREASE", "STATUS"}),
      indexColumns(db, "USER_IND_COLUMNS",
                   {"INDEX_NAME", "TABLE_NAME", "COLUMN_NAME", "COLUMN_POSITION", "COLUMN_LENGTH",
                    "DESCEND"}),
      constraints(db, "USER_CONSTRAINTS",
                  {"OWNER", "CONSTRAINT_NAME", "CONSTRAINT_TYPE", "TABLE_NAME", "SEARCH_CONDITION",
                   "R_OWNER", "R_CONSTRAINT_NAME", "DELETE_RULE", "STATUS", "DEFERRABLE",
                   "DEFERRED", "VALIDATED", "GENERATED", "INDEX_OWNER", "INDEX_NAME"}),
      sequences(db, "USER_SEQUENCES",
                {"SEQUENCE_NAME", "MIN_VALUE", "MAX_VALUE", "INCREMENT_BY", "CYCLE_FLAG",
                 "ORDER_FLAG", "CACHE_SIZE", "LAST_NUMBER"}),
      source(db, "USER_SOURCE", {"NAME", "TYPE", "LINE", "TEXT"}),
      procedures(db, "USER_PROCEDURES",
                 {"OBJECT_NAME", "PROCEDURE_NAME", "OBJECT_ID", "SUBPROGRAM_ID", "OVERLOAD",
                  "OBJECT_TYPE", "AUTHID"}),
      triggers(db, "USER_TRIGGERS",
               {"TRIGGER_NAME", "TRIGGER_TYPE", "TRIGGERING_EVENT", "TABLE_OWNER",
                "BASE_OBJECT_TYPE", "TABLE_NAME", "STATUS", "ACTION_TYPE"}),
      synonyms(db, "ALL_SYNONYMS",
               {"OWNER", "SYNONYM_NAME", "TABLE_OWNER", "TABLE_NAME", "DB_LINK"}),
      grants(db, "ALL_TAB_PRIVS",
             {"GRANTOR", "GRANTEE", "TABLE_SCHEMA", "TABLE_NAME", "PRIVILEGE", "GRANTABLE",
              "HIERARCHY"}) {}

TSnapshotCounts TDictionary::Counts() const {
    // Row totals come from the inserts themselves; V$INSTANCE is left out of the counts.
    TSnapshotCounts counts;
    counts.tables = tables.Rows();
    // Views are tallied by Generate as objects, since no insert here holds exactly one row per
    // view.
    counts.views = views;
    counts.columns = columns.Rows();
    counts.tableComments = tableComments.Rows();
    counts.columnComments = columnComments.Rows();
    counts.indexes = indexes.Rows();
    counts.indexColumns = indexColumns.Rows();
    counts.constraints = constraints.Rows();
    counts.sequences = sequences.Rows();
    counts.sourceLines = source.Rows();
    // sourceLines takes USER_SOURCE's row count, so units are tallied by hand apart from it.
    counts.sourceUnits = sourceUnits;
    counts.procedures = procedures.Rows();
    counts.triggers = triggers.Rows();
    counts.synonyms = synonyms.Rows();
    counts.grants = grants.Rows();
    return counts;
}

}  // namespace fendrake::bench
