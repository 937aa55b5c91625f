/*
 * Holds the fixed list of dictionary statements and turns an entry into a TStatement ready to
 * send. Each entry has Oracle lines and, where the databases differ, portable lines for the SQLite
 * snapshot. An entry whose Oracle lines carry the value marker must be built with a value: the
 * value is quoted as a SQL literal and placed at the marker in both texts. The list is built once,
 * on first use, and looked up by the numeric value of TStatementId, so its entries must stay in
 * the enum's order. A TStatement keeps the placed Oracle lines as well as the joined texts.
 */
#include "statement_catalogue.h"

#include <stdexcept>

#include "sql_literal.h"

namespace fendrake {
namespace {

// Entries are {id, name, Oracle lines, portable lines}. Their order must match TStatementId
// exactly, because CatalogueEntry indexes by the id's value and throws logic_error on any
// mismatch; adding a statement means putting its entry where its id falls in the enum. The name
// appears in CatalogueStatement's invalid_argument messages. An empty portable list makes Text
// return the Oracle text for every dialect, so such a statement has to run unchanged on SQLite as
// well.
std::vector<TCatalogueEntry> MakeCatalogue() {
    using enum TStatementId;
    // Lines are joined by CR LF, so the split "SELECT " line gives "SELECT \r\nCONSTRAINT_NAME,
    // ...". Privileges calls NotInSystemUsers while the list is built, so its exclusion list is
    // part of the stored line.
    return {
        // The run reads at one point in time. SQLite takes no SET TRANSACTION: its BEGIN
        // opens a read transaction at the first read.
        {ReadTransaction, "read transaction", {"SET TRANSACTION READ ONLY"}, {"BEGIN"}},
        {Instance, "instance", {"select * from V$INSTANCE"}, {}},
        {Tables,
         "tables",
         {"select t.table_name,t.pct_free,t.pct_used,t.tablespace_name,t.initial_extent/1024 "
          "\"INITIAL\","
          "t.next_extent/1024 \"NEXT\",t.min_extents,",
          "t.max_extents,t.pct_increase,c.column_name,c.data_type,c.data_length,c.data_precision,"
          "c.data_scale,c.nullable,c.data_default ",
          "from user_tables t,user_tab_columns c", "where t.table_name=c.table_name",
          "order by t.table_name,c.column_id"},
         {}},
        // The statements below that read what the described ones leave out (index kinds,
        // logging, object states) list only the objects that have something to add.
        {TableLogging,
         "table logging",
         {"SELECT TABLE_NAME FROM USER_TABLES WHERE LOGGING = 'NO' ORDER BY TABLE_NAME"},
         {}},
        // The extra sections' statements run as written on Oracle and elsewhere. TEXT is a
        // LONG in Oracle: it appears only in a select list, never in a condition or order.
        {ViewTexts,
         "view texts",
         {"SELECT VIEW_NAME, TEXT FROM USER_VIEWS ORDER BY VIEW_NAME"},
         {}},
        {ViewColumns,
         "view columns",
         {"SELECT TABLE_NAME, COLUMN_NAME FROM USER_TAB_COLUMNS",
          "WHERE TABLE_NAME IN (SELECT VIEW_NAME FROM USER_VIEWS)",
          "ORDER BY TABLE_NAME, COLUMN_ID"},
         {}},
        {ViewConstraints,
         "view constraints",
         {"SELECT TABLE_NAME, CONSTRAINT_NAME, CONSTRAINT_TYPE, GENERATED FROM USER_CONSTRAINTS",
          "WHERE CONSTRAINT_TYPE IN ('V', 'O') ORDER BY TABLE_NAME, CONSTRAINT_NAME"},
         {}},
        {ViewDependencies,
         "view dependencies",
         {"SELECT NAME, REFERENCED_NAME FROM USER_DEPENDENCIES",
          "WHERE TYPE = 'VIEW' AND REFERENCED_TYPE = 'VIEW' AND REFERENCED_OWNER = ?",
          "ORDER BY NAME, REFERENCED_NAME"},
         {}},
        {TableComments,
         "table comments",
         {"select TABLE_NAME,COMMENTS from user_tab_comments order by table_name"},
         {}},
        {ColumnComments,
         "column comments",
         {"select TABLE_NAME,COLUMN_NAME,COMMENTS from USER_COL_COMMENTS order by "
          "table_name,column_name"},
         {}},
        {PrimaryKeys,
         "primary keys",
         {"select i.table_name,c.constraint_name,ic.column_name,i.initial_extent/1024 \"INITIAL\",",
          "i.next_extent/1024 "
          "\"NEXT\",i.min_extents,i.max_extents,i.pct_increase,i.tablespace_name "
          " ",
          "from user_indexes i,user_constraints c,user_ind_columns ic  ",
          "where i.index_name=c.constraint_name and i.index_name=ic.index_name and "
          "c.constraint_type='P' order by c.table_name,ic.column_position"},
         {}},
        // For the keys, checks and system-named checks alike.
        {ConstraintStates,
         "constraint states",
         {"SELECT CONSTRAINT_NAME, STATUS, VALIDATED, RELY FROM USER_CONSTRAINTS",
          "WHERE CONSTRAINT_TYPE IN ('P', 'U', 'C')",
          "AND (STATUS = 'DISABLED' OR VALIDATED = 'NOT VALIDATED' OR RELY = 'RELY')",
          "ORDER BY CONSTRAINT_NAME"},
         {}},
        // Indexes that back no constraint: Oracle's outer-join mark, elsewhere a LEFT JOIN.
        {Indexes,
         "indexes",
         {"select i.index_name,i.uniqueness,i.table_name,i.tablespace_name,i.initial_extent/1024 "
          "\"INITIAL\",i.next_extent/1024 \"NEXT\",",
          "i.min_extents,i.max_extents,i.pct_increase,ic.column_name",
          "from user_indexes i,user_constraints c,user_ind_columns ic",
          "where i.index_name=c.constraint_name(+) and i.index_name=ic.index_name and "
          "c.constraint_name is null",
          "order by i.index_name,ic.column_position"},
         {"select i.index_name,i.uniqueness,i.table_name,i.tablespace_name,i.initial_extent/1024 "
          "\"INITIAL\",i.next_extent/1024 \"NEXT\",",
          "i.min_extents,i.max_extents,i.pct_increase,ic.column_name",
          "from user_indexes i LEFT JOIN user_constraints c ON i.index_name=c.constraint_name, "
          "user_ind_columns ic",
          "where i.index_name=ic.index_name and c.constraint_name is null",
          "order by i.index_name,ic.column_position"}},
        {IndexKinds,
         "index kinds",
         {"SELECT INDEX_NAME, INDEX_TYPE, ITYP_OWNER, ITYP_NAME, PARAMETERS, COMPRESSION, "
          "PREFIX_LENGTH, LOGGING",
          "FROM USER_INDEXES",
          "WHERE INDEX_TYPE <> 'NORMAL' OR COMPRESSION <> 'DISABLED' OR LOGGING = 'NO'",
          "ORDER BY INDEX_NAME"},
         {}},
        // COLUMN_EXPRESSION is a LONG: in the select list only. A descending column is an
        // expression too (the column's quoted name).
        {IndexExpressions,
         "index expressions",
         {"SELECT E.INDEX_NAME, E.COLUMN_POSITION, E.COLUMN_EXPRESSION, C.DESCEND",
          "FROM USER_IND_EXPRESSIONS E, USER_IND_COLUMNS C",
          "WHERE C.INDEX_NAME = E.INDEX_NAME AND C.COLUMN_POSITION = E.COLUMN_POSITION",
          "ORDER BY E.INDEX_NAME, E.COLUMN_POSITION"},
         {}},
        {CheckConstraints,
         "check constraints",
         {"select * from USER_CONSTRAINTS where CONSTRAINT_TYPE = 'C' and GENERATED = 'USER NAME' "
          "ORDER BY CONSTRAINT_NAME"},
         {}},
        // SEARCH_CONDITION is a LONG: the NOT NULL checks are left out as they are read.
        {GeneratedChecks,
         "generated checks",
         {"SELECT TABLE_NAME, CONSTRAINT_NAME, SEARCH_CONDITION FROM USER_CONSTRAINTS",
          "WHERE CONSTRAINT_TYPE = 'C' AND GENERATED = 'GENERATED NAME'",
          "ORDER BY TABLE_NAME, CONSTRAINT_NAME"},
         {}},
        // DEFERRABLE is a keyword that SQLite does not take as a bare column name.
        {UniqueConstraints,
         "unique constraints",
         {"SELECT ", "CONSTRAINT_NAME, C.TABLE_NAME, DEFERRABLE, C.INDEX_NAME, COLUMN_NAME",
          "FROM USER_CONSTRAINTS C, USER_IND_COLUMNS I", "WHERE C.INDEX_NAME = I.INDEX_NAME",
          "AND CONSTRAINT_TYPE = 'U'", "ORDER BY CONSTRAINT_NAME, COLUMN_POSITION"},
         {"SELECT ", "CONSTRAINT_NAME, C.TABLE_NAME, \"DEFERRABLE\", C.INDEX_NAME, COLUMN_NAME",
          "FROM USER_CONSTRAINTS C, USER_IND_COLUMNS I", "WHERE C.INDEX_NAME = I.INDEX_NAME",
          "AND CONSTRAINT_TYPE = 'U'", "ORDER BY CONSTRAINT_NAME, COLUMN_POSITION"}},
        // "DEFERRABLE" quoted: a keyword in SQLite, the column's own name in Oracle.
        {ForeignKeys,
         "foreign keys",
         {"SELECT OWNER, TABLE_NAME, CONSTRAINT_NAME, R_OWNER, R_CONSTRAINT_NAME, DELETE_RULE,",
          "\"DEFERRABLE\", DEFERRED, STATUS, VALIDATED",
          "FROM USER_CONSTRAINTS WHERE CONSTRAINT_TYPE = 'R' ORDER BY TABLE_NAME, CONSTRAINT_NAME"},
         {}},
        {ForeignKeyColumns,
         "foreign key columns",
         {"SELECT C.CONSTRAINT_NAME, C.COLUMN_NAME, C.POSITION",
          "FROM USER_CONS_COLUMNS C, USER_CONSTRAINTS K",
          "WHERE K.CONSTRAINT_NAME = C.CONSTRAINT_NAME AND K.CONSTRAINT_TYPE = 'R'",
          "ORDER BY C.CONSTRAINT_NAME, C.POSITION"},
         {}},
        // The referenced keys may be another user's.
        {ReferencedKeyColumns,
         "referenced key columns",
         {"SELECT DISTINCT R.OWNER, R.CONSTRAINT_NAME, R.TABLE_NAME, R.COLUMN_NAME, R.POSITION",
          "FROM ALL_CONS_COLUMNS R, USER_CONSTRAINTS K",
          "WHERE K.CONSTRAINT_TYPE = 'R' AND R.OWNER = K.R_OWNER AND R.CONSTRAINT_NAME = "
          "K.R_CONSTRAINT_NAME",
          "ORDER BY R.OWNER, R.CONSTRAINT_NAME, R.POSITION"},
         {}},
        {Sequences, "sequences", {"SELECT * FROM USER_SEQUENCES order by SEQUENCE_NAME"}, {}},
        {TypeList,
         "type list",
         {"select DISTINCT NAME from USER_SOURCE WHERE TYPE = 'TYPE' ORDER BY NAME"},
         {}},
        {TypeSource,
         "type source",
         {"select * from USER_SOURCE WHERE TYPE = 'TYPE'", "AND NAME = ?", "ORDER BY LINE"},
         {}},
        // Every line of the kind in one statement, beside the list: each object takes its
        // lines as the rows stream past.
        {TypeSourceLines,
         "type source lines",
         {"select NAME, TYPE, LINE, TEXT from USER_SOURCE WHERE TYPE = 'TYPE'",
          "ORDER BY NAME, LINE"},
         {}},
        {TypeBodyList,
         "type body list",
         {"select DISTINCT NAME from USER_SOURCE WHERE TYPE = 'TYPE BODY' ORDER BY NAME"},
         {}},
        {TypeBodySource,
         "type body source",
         {"select * from USER_SOURCE WHERE TYPE = 'TYPE BODY'", "AND NAME = ?", "ORDER BY LINE"},
         {}},
        {TypeBodySourceLines,
         "type body source lines",
         {"select NAME, TYPE, LINE, TEXT from USER_SOURCE WHERE TYPE = 'TYPE BODY'",
          "ORDER BY NAME, LINE"},
         {}},
        {ProcList,
         "procedure list",
         {"select DISTINCT OBJECT_NAME from USER_PROCEDURES ORDER BY OBJECT_NAME"},
         {}},
        {ProcSource,
         "procedure source",
         {"select TEXT from USER_SOURCE", "where NAME = ? and TYPE IN ('PROCEDURE','FUNCTION')",
          "order by LINE"},
         {}},
        // Procedures and triggers are listed from views of their own: each listed name comes
        // with its lines, or once with TYPE NULL when it has none.
        {ProcSourceLines,
         "procedure source lines",
         {"select L.OBJECT_NAME AS NAME, S.TYPE, S.LINE, S.TEXT",
          "from (select DISTINCT OBJECT_NAME from USER_PROCEDURES) L LEFT JOIN USER_SOURCE S",
          "ON S.NAME = L.OBJECT_NAME and S.TYPE IN ('PROCEDURE','FUNCTION')",
          "ORDER BY L.OBJECT_NAME, S.LINE"},
         {}},
        {PackageList,
         "package list",
         {"select DISTINCT NAME from USER_SOURCE WHERE TYPE = 'PACKAGE' ORDER BY NAME"},
         {}},
        {PackageSource,
         "package source",
         {"select * from USER_SOURCE WHERE TYPE = 'PACKAGE'", "AND NAME = ?", "ORDER BY LINE"},
         {}},
        {PackageSourceLines,
         "package source lines",
         {"select NAME, TYPE, LINE, TEXT from USER_SOURCE WHERE TYPE = 'PACKAGE'",
          "ORDER BY NAME, LINE"},
         {}},
        {PackageBodyList,
         "package body list",
         {"select DISTINCT NAME from USER_SOURCE WHERE TYPE = 'PACKAGE BODY' ORDER BY NAME"},
         {}},
        {PackageBodySource,
         "package body source",
         {"select * from USER_SOURCE WHERE TYPE = 'PACKAGE BODY'", "AND NAME = ?", "ORDER BY LINE"},
         {}},
        {PackageBodySourceLines,
         "package body source lines",
         {"select NAME, TYPE, LINE, TEXT from USER_SOURCE WHERE TYPE = 'PACKAGE BODY'",
          "ORDER BY NAME, LINE"},
         {}},
        {TriggerList,
         "trigger list",
         {"select TRIGGER_NAME from USER_TRIGGERS ORDER BY TRIGGER_NAME"},
         {}},
        {TriggerStates,
         "trigger states",
         {"SELECT TRIGGER_NAME FROM USER_TRIGGERS WHERE STATUS = 'DISABLED' ORDER BY TRIGGER_NAME"},
         {}},
        {TriggerSource,
         "trigger source",
         {"select TEXT from USER_SOURCE", "where NAME = ? and TYPE = 'TRIGGER'", "order by LINE"},
         {}},
        {TriggerSourceLines,
         "trigger source lines",
         {"select L.TRIGGER_NAME AS NAME, S.TYPE, S.LINE, S.TEXT",
          "from (select DISTINCT TRIGGER_NAME from USER_TRIGGERS) L LEFT JOIN USER_SOURCE S",
          "ON S.NAME = L.TRIGGER_NAME and S.TYPE = 'TRIGGER'", "ORDER BY L.TRIGGER_NAME, S.LINE"},
         {}},
        {Synonyms,
         "synonyms",
         {"SELECT * FROM ALL_SYNONYMS WHERE TABLE_OWNER = ?", "ORDER BY SYNONYM_NAME"},
         {}},
        {Privileges,
         "privileges",
         {"select * from all_tab_privs where", NotInSystemUsers("GRANTOR"),
          "ORDER BY TABLE_SCHEMA,TABLE_NAME"},
         {}},
        // 23ai: a VECTOR column's declared dimension count and format (NULL: flexible).
        {VectorColumns,
         "vector columns",
         {"SELECT TABLE_NAME, COLUMN_NAME, VECTOR_DIMENSION_COUNT, VECTOR_DIMENSION_FORMAT",
          "FROM USER_TAB_COLUMNS WHERE DATA_TYPE = 'VECTOR'"},
         {}},
        // The tables statement with the default as VARCHAR2 (12.2+): without a LONG in the
        // select list Oracle's driver fetches many rows a round trip instead of one.
        {TablesWithTextDefaults,
         "tables with text defaults",
         {"select t.table_name,t.pct_free,t.pct_used,t.tablespace_name,t.initial_extent/1024 "
          "\"INITIAL\","
          "t.next_extent/1024 \"NEXT\",t.min_extents,",
          "t.max_extents,t.pct_increase,c.column_name,c.data_type,c.data_length,c.data_precision,"
          "c.data_scale,c.nullable,c.data_default_vc data_default ",
          "from user_tables t,user_tab_columns c", "where t.table_name=c.table_name",
          "order by t.table_name,c.column_id"},
         {}},
        // The defaults too long for their VARCHAR2 form, read whole from the LONG.
        {LongDefaults,
         "long defaults",
         {"SELECT TABLE_NAME, COLUMN_NAME, DATA_DEFAULT FROM USER_TAB_COLUMNS",
          "WHERE DEFAULT_LENGTH >= 4000"},
         {}},
        // Only the tables and columns that are not plain, so that the facts stay few.
        // DATA_DEFAULT and HIGH_VALUE are LONGs in Oracle: named in select lists only.
        {TableKinds,
         "table kinds",
         {"SELECT TABLE_NAME, TABLESPACE_NAME, TEMPORARY, DURATION, IOT_TYPE, IOT_NAME, "
          "PARTITIONED, NESTED, SECONDARY, DROPPED",
          "FROM USER_TABLES WHERE TEMPORARY = 'Y' OR IOT_TYPE IS NOT NULL OR PARTITIONED = 'YES'",
          "OR NESTED = 'YES' OR SECONDARY = 'Y' OR DROPPED = 'YES'"},
         {}},
        {ColumnKinds,
         "column kinds",
         {"SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, "
          "NULLABLE, DATA_DEFAULT,",
          "CHAR_LENGTH, CHAR_USED, VIRTUAL_COLUMN, HIDDEN_COLUMN, USER_GENERATED FROM "
          "USER_TAB_COLS",
          "WHERE VIRTUAL_COLUMN = 'YES' OR HIDDEN_COLUMN = 'YES'",
          "OR (CHAR_USED = 'C' AND DATA_TYPE IN ('CHAR', 'VARCHAR2'))",
          "ORDER BY TABLE_NAME, INTERNAL_COLUMN_ID"},
         {}},
        {IdentityColumns,
         "identity columns",
         {"SELECT I.TABLE_NAME, I.COLUMN_NAME, I.GENERATION_TYPE, I.SEQUENCE_NAME, "
          "I.IDENTITY_OPTIONS, C.DEFAULT_ON_NULL",
          "FROM USER_TAB_IDENTITY_COLS I, USER_TAB_COLS C",
          "WHERE C.TABLE_NAME = I.TABLE_NAME AND C.COLUMN_NAME = I.COLUMN_NAME"},
         {}},
        {IotKeys,
         "index-organised table keys",
         {"SELECT C.TABLE_NAME, C.CONSTRAINT_NAME, C.INDEX_NAME, I.TABLESPACE_NAME, IC.COLUMN_NAME",
          "FROM USER_TABLES T, USER_CONSTRAINTS C, USER_INDEXES I, USER_IND_COLUMNS IC",
          "WHERE T.IOT_TYPE = 'IOT' AND C.TABLE_NAME = T.TABLE_NAME AND C.CONSTRAINT_TYPE = 'P'",
          "AND I.INDEX_NAME = C.INDEX_NAME AND IC.INDEX_NAME = C.INDEX_NAME",
          "ORDER BY C.TABLE_NAME, IC.COLUMN_POSITION"},
         {}},
        // INTERVAL named through its table: a keyword in other databases.
        {PartitionedTables,
         "partitioned tables",
         {"SELECT P.TABLE_NAME, P.PARTITIONING_TYPE, P.SUBPARTITIONING_TYPE, P.INTERVAL",
          "FROM USER_PART_TABLES P"},
         {}},
        // Some releases pad OBJECT_TYPE with blanks.
        {PartitionKeyColumns,
         "partition key columns",
         {"SELECT NAME, COLUMN_NAME FROM USER_PART_KEY_COLUMNS WHERE TRIM(OBJECT_TYPE) = 'TABLE'",
          "ORDER BY NAME, COLUMN_POSITION"},
         {}},
        {TablePartitions,
         "table partitions",
         {"SELECT P.TABLE_NAME, P.PARTITION_NAME, P.HIGH_VALUE, P.TABLESPACE_NAME, P.INTERVAL",
          "FROM USER_TAB_PARTITIONS P ORDER BY P.TABLE_NAME, P.PARTITION_POSITION"},
         {}},
        {LocalIndexes,
         "local indexes",
         {"SELECT INDEX_NAME, TABLE_NAME FROM USER_PART_INDEXES WHERE LOCALITY = 'LOCAL'"},
         {}},
        // Ends the read transaction (through ODBC, the driver's own commit call).
        {EndTransaction, "end of transaction", {"COMMIT"}, {}},
    };
}

// The lines with the literal in place of the marker, joined by CR LF.
std::string JoinPlaced(const std::vector<std::string>& lines, const std::string* literal,
                       std::vector<std::string>* placedLines) {
    // With literal null, lines are copied unchanged, marker included. Otherwise the marker, one
    // character wide, is replaced by the whole literal; for example, a line ending in the marker,
    // given the value it's, ends in 'it''s'.
    std::string text;
    for (const std::string& line : lines) {
        std::string placed = line;
        // Only the first marker of a line is looked for and replaced.
        const size_t marker = line.find(kValueMarker);
        if (literal != nullptr && marker != std::string::npos) placed.replace(marker, 1, *literal);
        // A separator comes before each line after the first, so the text has no CR LF at its end.
        if (!text.empty()) text += "\r\n";
        text += placed;
        // placedLines gets each line after placement, appended in order; the portable text passes
        // nullptr, so only the Oracle lines are kept.
        if (placedLines != nullptr) placedLines->push_back(std::move(placed));
    }
    return text;
}

}  // namespace

bool TCatalogueEntry::TakesValue() const {
    // Decided from the Oracle lines alone: true as soon as any of them holds the marker.
    for (const std::string& line : oracleLines) {
        if (line.find(kValueMarker) != std::string::npos) return true;
    }
    return false;
}

// Both texts get the same literal, so a value-taking entry is placed identically in its Oracle and
// portable forms.
TStatement::TStatement(const TCatalogueEntry& entry, const std::string* literal)
    : id_(entry.id), oracleText_(JoinPlaced(entry.oracleLines, literal, &oracleLines_)) {
    // portableText_ stays empty when the entry has no portable lines, and Text then falls back to
    // the Oracle text.
    if (!entry.portableLines.empty())
        portableText_ = JoinPlaced(entry.portableLines, literal, nullptr);
}

const std::string& TStatement::Text(TSqlDialect dialect) const {
    // Example: Indexes under the portable dialect gives the LEFT JOIN form, ReadTransaction gives
    // BEGIN, and Tables gives its Oracle text for every dialect.
    return dialect == TSqlDialect::Portable && portableText_ ? *portableText_ : oracleText_;
}

std::span<const TCatalogueEntry> StatementCatalogue() {
    // The vector is built on the first call and kept for the rest of the program; C++ runs that
    // first initialisation once, even when threads call at the same time. The returned span refers
    // into this static vector, so it stays valid.
    static const std::vector<TCatalogueEntry> catalogue = MakeCatalogue();
    return catalogue;
}

const TCatalogueEntry& CatalogueEntry(TStatementId id) {
    // The lookup goes by the id's numeric value: the entry at index N must carry the id whose
    // value is N.
    const TCatalogueEntry& entry = StatementCatalogue()[static_cast<size_t>(id)];
    // Catches an entry that has been moved, removed or added out of place, rather than returning a
    // different statement.
    if (entry.id != id) throw std::logic_error("the statement catalogue is out of order");
    return entry;
}

TStatement CatalogueStatement(TStatementId id) {
    const TCatalogueEntry& entry = CatalogueEntry(id);
    // A statement holding a marker cannot be sent as it stands, so asking for it without a value
    // is refused.
    if (entry.TakesValue())
        throw std::invalid_argument("the " + std::string(entry.name) + " statement takes a value");
    return TStatement(entry, nullptr);
}

TStatement CatalogueStatement(TStatementId id, std::string_view value) {
    const TCatalogueEntry& entry = CatalogueEntry(id);
    // The reverse case is refused too: a value given to a statement without a marker would
    // otherwise be dropped without notice.
    if (!entry.TakesValue())
        throw std::invalid_argument("the " + std::string(entry.name) + " statement takes no value");
    // Example: the value it's becomes the literal 'it''s', which then replaces the marker in the
    // Oracle and portable lines.
    const std::string literal = "'" + QuoteLiteral(value) + "'";
    return TStatement(entry, &literal);
}

std::string NotInSystemUsers(const std::string& columnName) {
    // Example: GRANTOR gives GRANTOR not in ('OUTLN','SYS','SYSTEM','WMSYS'); the column name is
    // inserted as given, without quoting.
    return columnName + " not in (" + "'OUTLN','SYS','SYSTEM','WMSYS'" + ")";
}

}  // namespace fendrake
