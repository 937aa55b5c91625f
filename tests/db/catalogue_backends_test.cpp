// Every catalogue statement on both backends: the SQLite backend on a snapshot, and the
// ODBC backend on the same snapshot through the SQLite ODBC driver. Each must open, give
// the columns the program reads and the same rows through either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "backend.h"
#include "case_name.h"
#include "exception.h"
#include "odbc_ini.h"
#include "snapshot.h"
#include "statement_catalogue.h"

namespace fendrake {
namespace {

// Runs during static initialisation, before main and every test. Nothing reads the value, so
// [[maybe_unused]] silences the warning.
[[maybe_unused]] const bool kOdbcIni = test::UseOdbcIni(FENDRAKE_SQLITE_ODBC_DRIVER);

// Data source name that SetUpTestSuite points at the snapshot file and that the ODBC session opens
// by.
constexpr const char* kDataSource = "FENDRAKE_CATALOGUE";

// The value of the statements that take one; its quote must reach the database doubled.
constexpr const char* kSampleName = "O'BRIEN";

// Rows for every view, each statement finding some and leaving some out.
std::string DictionaryRows() {
    // The ALTERs add DATA_DEFAULT_VC and DEFAULT_LENGTH before any insert. The UPDATE then copies
    // DATA_DEFAULT into DATA_DEFAULT_VC for EMP only. Every literal holding the sample name
    // doubles its quote. The closing UPDATEs run after all the INSERTs above them. So DESCEND =
    // 'ASC' reaches all four index columns. STATUS = 'ENABLED' reaches the four constraints
    // inserted without a status, and EMP_EMPNO_CK alone is then set to DISABLED.
    std::string sql = R"sql(
ALTER TABLE USER_TAB_COLUMNS ADD COLUMN DATA_DEFAULT_VC TEXT;
ALTER TABLE USER_TAB_COLUMNS ADD COLUMN DEFAULT_LENGTH;
INSERT INTO "V$INSTANCE" (INSTANCE_NAME, HOST_NAME, VERSION) VALUES ('ORCL', 'dbhost', '19.0.0.0.0');
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE, PCT_USED, INITIAL_EXTENT,
                         NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE) VALUES
  ('EMP', 'USERS', 10, 40, 65536, 1048576, 1, 2147483645, 0);
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION,
                              DATA_SCALE, NULLABLE, COLUMN_ID, DATA_DEFAULT) VALUES
  ('EMP', 'ENAME', 'VARCHAR2', 10, NULL, NULL, 'Y', 2, '''none'''),
  ('EMP', 'EMPNO', 'NUMBER', 22, 4, 0, 'N', 1, NULL);
UPDATE USER_TAB_COLUMNS SET DATA_DEFAULT_VC = DATA_DEFAULT, DEFAULT_LENGTH = 6 WHERE TABLE_NAME = 'EMP';
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, COLUMN_ID, DATA_DEFAULT,
                              DEFAULT_LENGTH, VECTOR_DIMENSION_COUNT, VECTOR_DIMENSION_FORMAT) VALUES
  ('DOCS', 'EMBEDDING', 'VECTOR', 8200, 1, NULL, NULL, 768, 'FLOAT32'),
  ('DOCS', 'ANY_VECTOR', 'VECTOR', 8200, 2, NULL, NULL, NULL, NULL),
  ('DOCS', 'NOTE', 'VARCHAR2', 4000, 3, 'x', 4500, NULL, NULL);
INSERT INTO USER_TAB_COMMENTS VALUES ('EMP', 'TABLE', 'Employees');
INSERT INTO USER_COL_COMMENTS VALUES ('EMP', 'ENAME', 'Name'), ('EMP', 'EMPNO', NULL);
INSERT INTO USER_INDEXES (INDEX_NAME, TABLE_NAME, UNIQUENESS, TABLESPACE_NAME, INITIAL_EXTENT,
                          NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE) VALUES
  ('EMP_PK', 'EMP', 'UNIQUE', 'USERS', 65536, 65536, 1, 2147483645, NULL),
  ('EMP_ENAME_UQ', 'EMP', 'UNIQUE', 'USERS', 65536, NULL, 1, 2147483645, NULL),
  ('EMP_NAME_IX', 'EMP', 'NONUNIQUE', NULL, 131072, 65536, 1, 2147483645, 0);
INSERT INTO USER_IND_COLUMNS (INDEX_NAME, TABLE_NAME, COLUMN_NAME, COLUMN_POSITION) VALUES
  ('EMP_PK', 'EMP', 'EMPNO', 1),
  ('EMP_ENAME_UQ', 'EMP', 'EMPNO', 2),
  ('EMP_ENAME_UQ', 'EMP', 'ENAME', 1),
  ('EMP_NAME_IX', 'EMP', 'ENAME', 1);
INSERT INTO USER_CONSTRAINTS (CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, SEARCH_CONDITION,
                              "DEFERRABLE", GENERATED, INDEX_NAME) VALUES
  ('EMP_PK', 'P', 'EMP', NULL, 'NOT DEFERRABLE', 'USER NAME', 'EMP_PK'),
  ('EMP_ENAME_UQ', 'U', 'EMP', NULL, 'DEFERRABLE', 'USER NAME', 'EMP_ENAME_UQ'),
  ('EMP_EMPNO_CK', 'C', 'EMP', 'EMPNO > 0', 'NOT DEFERRABLE', 'USER NAME', NULL),
  ('SYS_C0042', 'C', 'EMP', '"EMPNO" IS NOT NULL', 'NOT DEFERRABLE', 'GENERATED NAME', NULL);
INSERT INTO USER_VIEWS (VIEW_NAME, TEXT) VALUES
  ('EMP_V', 'SELECT empno' || char(10) || 'FROM emp'), ('DEPT_V', 'SELECT 1 x FROM dual');
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, COLUMN_ID) VALUES
  ('EMP_V', 'EMPNO', 'NUMBER', 22, 1), ('DEPT_V', 'X', 'NUMBER', 22, 1);
INSERT INTO USER_CONSTRAINTS (OWNER, CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, R_OWNER,
                              R_CONSTRAINT_NAME, DELETE_RULE, STATUS, "DEFERRABLE", DEFERRED,
                              VALIDATED, GENERATED) VALUES
  ('O''BRIEN', 'EMP_V_CK', 'V', 'EMP_V', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE',
   'IMMEDIATE', 'VALIDATED', 'USER NAME'),
  ('O''BRIEN', 'EMP_DEPT_FK', 'R', 'EMP', 'HR', 'DEPT_PK', 'CASCADE', 'ENABLED', 'DEFERRABLE',
   'DEFERRED', 'NOT VALIDATED', 'USER NAME'),
  ('O''BRIEN', 'EMP_MGR_FK', 'R', 'EMP', 'O''BRIEN', 'EMP_PK', 'NO ACTION', 'DISABLED',
   'NOT DEFERRABLE', 'IMMEDIATE', 'NOT VALIDATED', 'USER NAME');
INSERT INTO USER_CONS_COLUMNS (OWNER, CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, POSITION) VALUES
  ('O''BRIEN', 'EMP_DEPT_FK', 'EMP', 'DEPTNO', 1), ('O''BRIEN', 'EMP_MGR_FK', 'EMP', 'MGR', 1),
  ('O''BRIEN', 'EMP_PK', 'EMP', 'EMPNO', 1);
INSERT INTO ALL_CONS_COLUMNS (OWNER, CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, POSITION) VALUES
  ('HR', 'DEPT_PK', 'DEPT', 'DEPTNO', 1), ('O''BRIEN', 'EMP_PK', 'EMP', 'EMPNO', 1),
  ('HR', 'OTHER_PK', 'OTHER', 'ID', 1);
INSERT INTO USER_DEPENDENCIES (NAME, TYPE, REFERENCED_OWNER, REFERENCED_NAME, REFERENCED_TYPE) VALUES
  ('EMP_V', 'VIEW', 'O''BRIEN', 'DEPT_V', 'VIEW'), ('EMP_V', 'VIEW', 'HR', 'DEPT_V', 'VIEW'),
  ('EMP_V', 'VIEW', 'O''BRIEN', 'EMP', 'TABLE');
INSERT INTO USER_SEQUENCES VALUES ('EMP_SEQ', 1, '999999999999999999999999999', 1, 'N', 'N', 20, 1);
INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES ('O''BRIEN'), ('OTHER');
INSERT INTO USER_TRIGGERS (TRIGGER_NAME) VALUES ('O''BRIEN'), ('OTHER');
INSERT INTO ALL_SYNONYMS (OWNER, SYNONYM_NAME, TABLE_OWNER, TABLE_NAME) VALUES
  ('PUBLIC', 'OB_PUB', 'O''BRIEN', 'T1'), ('HR', 'JOBS', 'HR', 'JOBS');
INSERT INTO ALL_TAB_PRIVS (GRANTOR, GRANTEE, TABLE_SCHEMA, TABLE_NAME, PRIVILEGE, GRANTABLE) VALUES
  ('O''BRIEN', 'HR', 'O''BRIEN', 'T1', 'SELECT', 'YES'),
  ('SYS', 'O''BRIEN', 'SYS', 'DUAL', 'SELECT', 'NO');
INSERT INTO USER_TABLES (TABLE_NAME, TEMPORARY, DURATION, IOT_TYPE, IOT_NAME, PARTITIONED, NESTED,
                         SECONDARY, DROPPED) VALUES
  ('GTT', 'Y', 'SYS$SESSION', NULL, NULL, 'NO', 'NO', 'N', 'NO'),
  ('PT', 'N', NULL, NULL, NULL, 'YES', 'NO', 'N', NULL);
UPDATE USER_TABLES SET IOT_TYPE = 'IOT' WHERE TABLE_NAME = 'EMP';
INSERT INTO USER_TAB_COLS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_DEFAULT,
                           CHAR_LENGTH, CHAR_USED, VIRTUAL_COLUMN, HIDDEN_COLUMN, USER_GENERATED,
                           INTERNAL_COLUMN_ID, DEFAULT_ON_NULL) VALUES
  ('EMP', 'EMPNO', 'NUMBER', 22, '"O''BRIEN"."ISEQ$$_1".nextval', 0, NULL, 'NO', 'NO', 'YES', 1, 'YES'),
  ('EMP', 'ENAME', 'VARCHAR2', 40, NULL, 10, 'C', 'NO', 'NO', 'YES', 2, 'NO'),
  ('EMP', 'X2', 'NUMBER', 22, '"EMPNO"*2', 0, NULL, 'YES', 'NO', 'YES', 3, 'NO'),
  ('EMP', 'NOTE', 'NVARCHAR2', 20, NULL, 10, 'C', 'NO', 'NO', 'YES', 4, 'NO'),
  ('EMP', 'SYS_NC00005$', 'NUMBER', 22, NULL, 0, NULL, 'NO', 'YES', 'NO', 5, 'NO');
INSERT INTO USER_TAB_IDENTITY_COLS VALUES
  ('EMP', 'EMPNO', 'BY DEFAULT', 'ISEQ$$_1', 'START WITH: 1, INCREMENT BY: 1');
INSERT INTO USER_INDEXES (INDEX_NAME, TABLE_NAME, TABLESPACE_NAME) VALUES
  ('PT_IX', 'PT', NULL), ('PT_GIX', 'PT', NULL);
INSERT INTO USER_PART_TABLES (TABLE_NAME, PARTITIONING_TYPE, SUBPARTITIONING_TYPE, INTERVAL) VALUES
  ('PT', 'RANGE', 'NONE', 'NUMTOYMINTERVAL(1,''MONTH'')');
INSERT INTO USER_PART_KEY_COLUMNS VALUES
  ('PT', 'TABLE ', 'D', 1), ('PT_IX', 'INDEX', 'D', 1);
INSERT INTO USER_TAB_PARTITIONS (TABLE_NAME, PARTITION_NAME, HIGH_VALUE, PARTITION_POSITION,
                                 TABLESPACE_NAME, INTERVAL) VALUES
  ('PT', 'SYS_P2', 'TO_DATE('' 2024-03-01 00:00:00'', ''SYYYY-MM-DD HH24:MI:SS'')', 2, 'USERS', 'YES'),
  ('PT', 'P1', 'TO_DATE('' 2024-02-01 00:00:00'', ''SYYYY-MM-DD HH24:MI:SS'')', 1, 'USERS', 'NO');
INSERT INTO USER_PART_INDEXES (INDEX_NAME, TABLE_NAME, LOCALITY) VALUES
  ('PT_IX', 'PT', 'LOCAL'), ('PT_GIX', 'PT', 'GLOBAL');
-- Kinds and states: each statement that reads them finds some objects, not all.
INSERT INTO USER_TABLES (TABLE_NAME, LOGGING) VALUES ('EMP_LOAD', 'NO');
UPDATE USER_TABLES SET LOGGING = 'YES' WHERE TABLE_NAME = 'EMP';
UPDATE USER_INDEXES SET INDEX_TYPE = 'NORMAL', COMPRESSION = 'DISABLED', LOGGING = 'YES';
UPDATE USER_INDEXES SET INDEX_TYPE = 'FUNCTION-BASED NORMAL' WHERE INDEX_NAME = 'EMP_NAME_IX';
UPDATE USER_INDEXES SET LOGGING = 'NO' WHERE INDEX_NAME = 'EMP_PK';
INSERT INTO USER_IND_EXPRESSIONS (INDEX_NAME, TABLE_NAME, COLUMN_EXPRESSION, COLUMN_POSITION) VALUES
  ('EMP_NAME_IX', 'EMP', 'UPPER("ENAME")', 1), ('EMP_NAME_IX', 'EMP', '"EMPNO"', 2);
UPDATE USER_IND_COLUMNS SET DESCEND = 'ASC';
UPDATE USER_CONSTRAINTS SET STATUS = 'ENABLED', VALIDATED = 'VALIDATED' WHERE STATUS IS NULL;
UPDATE USER_CONSTRAINTS SET STATUS = 'DISABLED' WHERE CONSTRAINT_NAME = 'EMP_EMPNO_CK';
UPDATE USER_CONSTRAINTS SET RELY = 'RELY' WHERE CONSTRAINT_NAME = 'EMP_PK';
UPDATE USER_TRIGGERS SET STATUS = 'ENABLED';
UPDATE USER_TRIGGERS SET STATUS = 'DISABLED' WHERE TRIGGER_NAME = 'OTHER';
)sql";
    // Two lines of each kind of stored unit under the sample name, one under another name.
    for (const char* type :
         {"TYPE", "TYPE BODY", "PROCEDURE", "PACKAGE", "PACKAGE BODY", "TRIGGER"}) {
        const std::string kind = std::string("'") + type + "'";
        sql += "INSERT INTO USER_SOURCE VALUES ('O''BRIEN', " + kind +
               ", 2, 'END;'), ('O''BRIEN', " + kind + ", 1, '" + type + " x'), ('OTHER', " + kind +
               ", 1, 'x');\n";
    }
    return sql;
}

// Expectations for one catalogue statement. The entries of kCases must follow
// StatementCatalogue()'s order, which CoverTheWholeCatalogue checks.
struct TStatementCase {
    const char* name;
    TStatementId id;
    // Upper-cased. A statement naming its columns gives exactly these, in this order;
    // one that selects "*" gives at least these.
    std::vector<std::string> columns;
    // True picks the at-least check that the columns comment describes; false requires the exact
    // list in order.
    bool allColumns;
    // Counted from the DictionaryRows data. ColumnComments expects 2 because both EMP columns have
    // a comment row, and a row whose COMMENTS is NULL still counts.
    size_t rows;
    bool inTransaction = false;  // sent inside a read transaction (the statement that ends one)
};

// Lets gtest print a case by its name rather than its raw bytes.
std::ostream& operator<<(std::ostream& out, const TStatementCase& c) { return out << c.name; }

// The storage columns that several table and index statements select together, in this order.
const std::vector<std::string> kStorage = {"INITIAL", "NEXT", "MIN_EXTENTS", "MAX_EXTENTS",
                                           "PCT_INCREASE"};

// Returns a copy of columns with more inserted before index at. For Tables, at 4 puts the storage
// columns after TABLESPACE_NAME and before COLUMN_NAME. at must not exceed columns.size().
std::vector<std::string> With(std::vector<std::string> columns,
                              const std::vector<std::string>& more, size_t at) {
    // The cast gives the iterator arithmetic the signed type it expects.
    columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(at), more.begin(), more.end());
    return columns;
}

// The columns shared by every ...SourceLines statement. Those statements keep the OTHER line,
// unlike the ...Source ones.
const std::vector<std::string> kSourceLines = {"NAME", "TYPE", "LINE", "TEXT"};

// Only ReadTransaction and EndTransaction expect no columns and no rows. Tables expects 2: EMP has
// a USER_TABLES row and two columns, ENAME and EMPNO. DOCS, EMP_V and DEPT_V have columns but no
// USER_TABLES row, and GTT, PT and EMP_LOAD have no columns. Sequences, Synonyms and Privileges
// each select '*' and expect 1 row from the sample data.
const TStatementCase kCases[] = {
    {"ReadTransaction", TStatementId::ReadTransaction, {}, false, 0},
    {"Instance", TStatementId::Instance, {"INSTANCE_NAME", "HOST_NAME", "VERSION"}, true, 1},
    {"Tables", TStatementId::Tables,
     With({"TABLE_NAME", "PCT_FREE", "PCT_USED", "TABLESPACE_NAME", "COLUMN_NAME", "DATA_TYPE",
           "DATA_LENGTH", "DATA_PRECISION", "DATA_SCALE", "NULLABLE", "DATA_DEFAULT"},
          kStorage, 4),
     false, 2},
    {"TableLogging", TStatementId::TableLogging, {"TABLE_NAME"}, false, 1},
    {"ViewTexts", TStatementId::ViewTexts, {"VIEW_NAME", "TEXT"}, false, 2},
    {"ViewColumns", TStatementId::ViewColumns, {"TABLE_NAME", "COLUMN_NAME"}, false, 2},
    {"ViewConstraints",
     TStatementId::ViewConstraints,
     {"TABLE_NAME", "CONSTRAINT_NAME", "CONSTRAINT_TYPE", "GENERATED"},
     false,
     1},
    // Only the dependency on the user's own view.
    {"ViewDependencies", TStatementId::ViewDependencies, {"NAME", "REFERENCED_NAME"}, false, 1},
    {"TableComments", TStatementId::TableComments, {"TABLE_NAME", "COMMENTS"}, false, 1},
    {"ColumnComments",
     TStatementId::ColumnComments,
     {"TABLE_NAME", "COLUMN_NAME", "COMMENTS"},
     false,
     2},
    {"PrimaryKeys", TStatementId::PrimaryKeys,
     With({"TABLE_NAME", "CONSTRAINT_NAME", "COLUMN_NAME", "TABLESPACE_NAME"}, kStorage, 3), false,
     1},
    // Only the disabled check and the key relied on.
    {"ConstraintStates",
     TStatementId::ConstraintStates,
     {"CONSTRAINT_NAME", "STATUS", "VALIDATED", "RELY"},
     false,
     2},
    // Only the index that backs no constraint.
    {"Indexes", TStatementId::Indexes,
     With({"INDEX_NAME", "UNIQUENESS", "TABLE_NAME", "TABLESPACE_NAME", "COLUMN_NAME"}, kStorage,
          4),
     false, 1},
    // The function-based index and the index without logging.
    {"IndexKinds",
     TStatementId::IndexKinds,
     {"INDEX_NAME", "INDEX_TYPE", "ITYP_OWNER", "ITYP_NAME", "PARAMETERS", "COMPRESSION",
      "PREFIX_LENGTH", "LOGGING"},
     false,
     2},
    // Only the expression at a position the index has.
    {"IndexExpressions",
     TStatementId::IndexExpressions,
     {"INDEX_NAME", "COLUMN_POSITION", "COLUMN_EXPRESSION", "DESCEND"},
     false,
     1},
    {"CheckConstraints",
     TStatementId::CheckConstraints,
     {"CONSTRAINT_NAME", "TABLE_NAME", "SEARCH_CONDITION"},
     true,
     1},
    // Only the system-named check; its NOT NULL form is left out as it is read.
    {"GeneratedChecks",
     TStatementId::GeneratedChecks,
     {"TABLE_NAME", "CONSTRAINT_NAME", "SEARCH_CONDITION"},
     false,
     1},
    {"UniqueConstraints",
     TStatementId::UniqueConstraints,
     {"CONSTRAINT_NAME", "TABLE_NAME", "DEFERRABLE", "INDEX_NAME", "COLUMN_NAME"},
     false,
     2},
    {"ForeignKeys",
     TStatementId::ForeignKeys,
     {"OWNER", "TABLE_NAME", "CONSTRAINT_NAME", "R_OWNER", "R_CONSTRAINT_NAME", "DELETE_RULE",
      "DEFERRABLE", "DEFERRED", "STATUS", "VALIDATED"},
     false,
     2},
    {"ForeignKeyColumns",
     TStatementId::ForeignKeyColumns,
     {"CONSTRAINT_NAME", "COLUMN_NAME", "POSITION"},
     false,
     2},
    // Only the keys referenced, each once.
    {"ReferencedKeyColumns",
     TStatementId::ReferencedKeyColumns,
     {"OWNER", "CONSTRAINT_NAME", "TABLE_NAME", "COLUMN_NAME", "POSITION"},
     false,
     2},
    {"Sequences",
     TStatementId::Sequences,
     {"SEQUENCE_NAME", "MIN_VALUE", "MAX_VALUE", "INCREMENT_BY", "CYCLE_FLAG", "ORDER_FLAG",
      "CACHE_SIZE"},
     true,
     1},
    {"TypeList", TStatementId::TypeList, {"NAME"}, false, 2},
    {"TypeSource", TStatementId::TypeSource, {"TEXT"}, true, 2},
    {"TypeSourceLines", TStatementId::TypeSourceLines, kSourceLines, false, 3},
    {"TypeBodyList", TStatementId::TypeBodyList, {"NAME"}, false, 2},
    {"TypeBodySource", TStatementId::TypeBodySource, {"TEXT"}, true, 2},
    {"TypeBodySourceLines", TStatementId::TypeBodySourceLines, kSourceLines, false, 3},
    {"ProcList", TStatementId::ProcList, {"OBJECT_NAME"}, false, 2},
    {"ProcSource", TStatementId::ProcSource, {"TEXT"}, false, 2},
    {"ProcSourceLines", TStatementId::ProcSourceLines, kSourceLines, false, 3},
    {"PackageList", TStatementId::PackageList, {"NAME"}, false, 2},
    {"PackageSource", TStatementId::PackageSource, {"TEXT"}, true, 2},
    {"PackageSourceLines", TStatementId::PackageSourceLines, kSourceLines, false, 3},
    {"PackageBodyList", TStatementId::PackageBodyList, {"NAME"}, false, 2},
    {"PackageBodySource", TStatementId::PackageBodySource, {"TEXT"}, true, 2},
    {"PackageBodySourceLines", TStatementId::PackageBodySourceLines, kSourceLines, false, 3},
    {"TriggerList", TStatementId::TriggerList, {"TRIGGER_NAME"}, false, 2},
    {"TriggerStates", TStatementId::TriggerStates, {"TRIGGER_NAME"}, false, 1},
    {"TriggerSource", TStatementId::TriggerSource, {"TEXT"}, false, 2},
    {"TriggerSourceLines", TStatementId::TriggerSourceLines, kSourceLines, false, 3},
    {"Synonyms",
     TStatementId::Synonyms,
     {"OWNER", "SYNONYM_NAME", "TABLE_OWNER", "TABLE_NAME"},
     true,
     1},
    {"Privileges",
     TStatementId::Privileges,
     {"PRIVILEGE", "TABLE_SCHEMA", "TABLE_NAME", "GRANTEE", "GRANTABLE"},
     true,
     1},
    {"VectorColumns",
     TStatementId::VectorColumns,
     {"TABLE_NAME", "COLUMN_NAME", "VECTOR_DIMENSION_COUNT", "VECTOR_DIMENSION_FORMAT"},
     false,
     2},
    {"TablesWithTextDefaults", TStatementId::TablesWithTextDefaults,
     With({"TABLE_NAME", "PCT_FREE", "PCT_USED", "TABLESPACE_NAME", "COLUMN_NAME", "DATA_TYPE",
           "DATA_LENGTH", "DATA_PRECISION", "DATA_SCALE", "NULLABLE", "DATA_DEFAULT"},
          kStorage, 4),
     false, 2},
    {"LongDefaults",
     TStatementId::LongDefaults,
     {"TABLE_NAME", "COLUMN_NAME", "DATA_DEFAULT"},
     false,
     1},
    // Only the tables and columns that are not plain.
    {"TableKinds",
     TStatementId::TableKinds,
     {"TABLE_NAME", "TABLESPACE_NAME", "TEMPORARY", "DURATION", "IOT_TYPE", "IOT_NAME",
      "PARTITIONED", "NESTED", "SECONDARY", "DROPPED"},
     false,
     3},
    {"ColumnKinds",
     TStatementId::ColumnKinds,
     {"TABLE_NAME", "COLUMN_NAME", "DATA_TYPE", "DATA_LENGTH", "DATA_PRECISION", "DATA_SCALE",
      "NULLABLE", "DATA_DEFAULT", "CHAR_LENGTH", "CHAR_USED", "VIRTUAL_COLUMN", "HIDDEN_COLUMN",
      "USER_GENERATED"},
     false,
     3},
    {"IdentityColumns",
     TStatementId::IdentityColumns,
     {"TABLE_NAME", "COLUMN_NAME", "GENERATION_TYPE", "SEQUENCE_NAME", "IDENTITY_OPTIONS",
      "DEFAULT_ON_NULL"},
     false,
     1},
    {"IotKeys",
     TStatementId::IotKeys,
     {"TABLE_NAME", "CONSTRAINT_NAME", "INDEX_NAME", "TABLESPACE_NAME", "COLUMN_NAME"},
     false,
     1},
    {"PartitionedTables",
     TStatementId::PartitionedTables,
     {"TABLE_NAME", "PARTITIONING_TYPE", "SUBPARTITIONING_TYPE", "INTERVAL"},
     false,
     1},
    // The table's key, not the index's, even with the type padded.
    {"PartitionKeyColumns", TStatementId::PartitionKeyColumns, {"NAME", "COLUMN_NAME"}, false, 1},
    {"TablePartitions",
     TStatementId::TablePartitions,
     {"TABLE_NAME", "PARTITION_NAME", "HIGH_VALUE", "TABLESPACE_NAME", "INTERVAL"},
     false,
     2},
    {"LocalIndexes", TStatementId::LocalIndexes, {"INDEX_NAME", "TABLE_NAME"}, false, 1},
    {"EndTransaction", TStatementId::EndTransaction, {}, false, 0, true},
};

// Statements that take a value get kSampleName, so its quote has to pass through both backends'
// text. The others are built without one.
TStatement SampleStatement(TStatementId id) {
    return CatalogueEntry(id).TakesValue() ? CatalogueStatement(id, kSampleName)
                                           : CatalogueStatement(id);
}

using TRow = std::vector<std::optional<std::string>>;

// One statement's output, shaped so that the two backends can be compared directly.
struct TResult {
    // Upper-cased so that a backend reporting lower-case names still matches the case list.
    std::vector<std::string> columns;  // upper-cased
    std::vector<TRow> rows;
};

// Sends the text for the session's own dialect, then reads rows until Fetch returns false, each
// call refilling cells.
TResult RunOn(TSessionBackend& session, const TStatement& statement) {
    auto cursor = session.Execute(statement.Text(session.Dialect()));
    TResult result;
    for (const TColumnInfo& column : cursor->Columns()) {
        std::string name = column.name;
        // The unsigned char parameter keeps std::toupper defined for bytes above 0x7F.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        result.columns.push_back(name);
    }
    std::vector<TCellValue> cells;
    while (cursor->Fetch(cells)) {
        TRow row;
        for (const TCellValue& cell : cells)
            row.push_back(cell.isNull ? std::nullopt : std::optional(cell.text));
        result.rows.push_back(std::move(row));
    }
    return result;
}

// Parameterised over kCases. The snapshot is built once for the suite and shared by every case's
// sessions.
class CatalogueOnBackends : public ::testing::TestWithParam<TStatementCase> {
  protected:
    static void SetUpTestSuite() {
        // The snapshot must exist before its file is registered as the data source.
        snapshot_ = std::make_unique<test::TestSnapshot>(DictionaryRows());
        test::OdbcIniEnvironment::SetDataSource(kDataSource, snapshot_->File());
    }
    // Drops the snapshot once the last case of the suite is done.
    static void TearDownTestSuite() { snapshot_.reset(); }

    // Null outside the span between the suite's set-up and tear-down.
    static inline std::unique_ptr<test::TestSnapshot> snapshot_;
};

TEST_P(CatalogueOnBackends, OpensWithItsColumnsAndTheSameRowsOnBoth) {
    // Skipped rather than failed where no SQLite ODBC driver is present, since the ODBC session
    // cannot open.
    if (!test::HasOdbcDriver()) GTEST_SKIP() << test::kNoOdbcDriver;
    const TStatementCase& c = GetParam();
    const TStatement statement = SampleStatement(c.id);
    auto sqlite = OpenSqliteSession(snapshot_->File().string());
    // Reaches the same snapshot file as the SQLite session, through kDataSource.
    auto odbc = OpenOdbcSession({"SCOTT", "tiger", kDataSource});
    // Neither database is Oracle: both run the portable text.
    ASSERT_EQ(sqlite->Dialect(), TSqlDialect::Portable);
    ASSERT_EQ(odbc->Dialect(), TSqlDialect::Portable);

    // EndTransaction is sent only after a read transaction has begun on both sessions, each with
    // its own dialect's text.
    if (c.inTransaction) {
        const TStatement begin = CatalogueStatement(TStatementId::ReadTransaction);
        for (TSessionBackend* session : {sqlite.get(), odbc.get()})
            session->Execute(begin.Text(session->Dialect()));
    }
    // SQLite is the reference. Its columns are checked against the case, and ODBC must then match
    // it exactly: names, rows and row order.
    const TResult onSqlite = RunOn(*sqlite, statement);
    const TResult onOdbc = RunOn(*odbc, statement);
    // For '*' statements the listed columns may appear anywhere among more.
    if (c.allColumns) {
        for (const std::string& column : c.columns) {
            EXPECT_NE(std::find(onSqlite.columns.begin(), onSqlite.columns.end(), column),
                      onSqlite.columns.end())
                << column;
        }
    } else {
        EXPECT_EQ(onSqlite.columns, c.columns);
    }
    EXPECT_EQ(onOdbc.columns, onSqlite.columns);
    // Only SQLite's count is checked against the case; equal rows make the ODBC count the same.
    EXPECT_EQ(onSqlite.rows.size(), c.rows);
    EXPECT_EQ(onOdbc.rows, onSqlite.rows);
}

// A portable text is there exactly where SQLite cannot run the Oracle text.
TEST_P(CatalogueOnBackends, OracleTextRunsOnSqliteUnlessThereIsAPortableOne) {
    // Needs only SQLite, so this test runs even without the ODBC driver.
    const TStatementCase& c = GetParam();
    const TStatement statement = SampleStatement(c.id);
    auto sqlite = OpenSqliteSession(snapshot_->File().string());
    // A transaction is opened first with the portable text, so that EndTransaction has one to end.
    if (c.inTransaction)
        sqlite->Execute(
            CatalogueStatement(TStatementId::ReadTransaction).Text(TSqlDialect::Portable));
    const std::string& oracle = statement.Text(TSqlDialect::Oracle);
    // Equal texts mean the statement has no separate portable form, so SQLite must accept the
    // Oracle text as written. Different texts mean SQLite has to reject the Oracle one.
    if (statement.Text(TSqlDialect::Portable) == oracle) {
        EXPECT_NO_THROW(sqlite->Execute(oracle));
    } else {
        EXPECT_THROW(sqlite->Execute(oracle), EDatabaseError);
    }
}

// One instance of both tests above per kCases entry, named by test::CaseName.
INSTANTIATE_TEST_SUITE_P(EveryStatement, CatalogueOnBackends, ::testing::ValuesIn(kCases),
                         test::CaseName());

// A statement added to the catalogue, or moved within it, fails here until a case is added at the
// same position.
TEST(CatalogueCases, CoverTheWholeCatalogue) {
    ASSERT_EQ(std::size(kCases), StatementCatalogue().size());
    for (size_t i = 0; i < std::size(kCases); ++i)
        EXPECT_EQ(kCases[i].id, StatementCatalogue()[i].id) << kCases[i].name;
}

}  // namespace
}  // namespace fendrake
