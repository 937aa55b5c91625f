/*
 * Holds the snapshot dictionaries, as SQL inserts, that the golden scripts are written from, and
 * the list that pairs each golden file with its section, dictionary and user. Each dictionary aims
 * at a section's edge cases: quoted and Japanese names, owners and grant flags in lower case, text
 * with CR LF inside, numbers too wide for 64 bits, and index kinds and constraint states beside
 * plain rows. The constants are inline constexpr, so every test file that includes the header
 * shares one definition. GoldenFixtures builds the list afresh on each call.
 */
#pragma once

#include <string>
#include <vector>

#include "sections.h"

// The dictionaries the golden scripts in tests/data/golden/ are written from, shared by
// the section tests and the tests that serve them from a database server.
namespace fendrake::test {

// Two objects of every kind, one of each with a quote in its name; types and
// packages share names with their bodies, and a package is listed in USER_PROCEDURES.
// Rows are inserted out of order so that the ORDER BY clauses matter.
inline constexpr const char* kSchemaObjects = R"sql(
INSERT INTO USER_SOURCE VALUES ('TRG_O''X', 'TRIGGER', 1, 'TRIGGER "TRG_O''X" AFTER DELETE ON DEPT BEGIN NULL; END;');
INSERT INTO USER_SOURCE VALUES ('TRG_EMP', 'TRIGGER', 5, 'END;');
INSERT INTO USER_SOURCE VALUES ('TRG_EMP', 'TRIGGER', 4, '  :NEW.ID := 1;' || char(10));
INSERT INTO USER_SOURCE VALUES ('TRG_EMP', 'TRIGGER', 3, 'BEGIN' || char(10));
INSERT INTO USER_SOURCE VALUES ('TRG_EMP', 'TRIGGER', 2, 'FOR EACH ROW' || char(10));
INSERT INTO USER_SOURCE VALUES ('TRG_EMP', 'TRIGGER', 1, 'TRIGGER TRG_EMP BEFORE INSERT ON EMP' || char(10));
INSERT INTO USER_SOURCE VALUES ('PKG_O''K', 'PACKAGE BODY', 1, 'PACKAGE BODY "PKG_O''K" IS BEGIN X := 1; END;');
INSERT INTO USER_SOURCE VALUES ('PKG_O''K', 'PACKAGE', 1, 'PACKAGE "PKG_O''K" IS X NUMBER; END;');
INSERT INTO USER_SOURCE VALUES ('PKG_A', 'PACKAGE BODY', 3, 'END;');
INSERT INTO USER_SOURCE VALUES ('PKG_A', 'PACKAGE BODY', 2, '  PROCEDURE DO_IT IS BEGIN NULL; END;' || char(10));
INSERT INTO USER_SOURCE VALUES ('PKG_A', 'PACKAGE BODY', 1, 'PACKAGE BODY PKG_A IS' || char(10));
INSERT INTO USER_SOURCE VALUES ('PKG_A', 'PACKAGE', 3, 'END;');
INSERT INTO USER_SOURCE VALUES ('PKG_A', 'PACKAGE', 2, '  PROCEDURE DO_IT;' || char(10));
INSERT INTO USER_SOURCE VALUES ('PKG_A', 'PACKAGE', 1, 'PACKAGE PKG_A IS' || char(10));
INSERT INTO USER_SOURCE VALUES ('P_HELLO', 'PROCEDURE', 4, 'END;');
INSERT INTO USER_SOURCE VALUES ('P_HELLO', 'PROCEDURE', 3, '  NULL;' || char(10));
INSERT INTO USER_SOURCE VALUES ('P_HELLO', 'PROCEDURE', 2, 'BEGIN' || char(10));
INSERT INTO USER_SOURCE VALUES ('P_HELLO', 'PROCEDURE', 1, 'PROCEDURE P_HELLO IS' || char(10));
INSERT INTO USER_SOURCE VALUES ('F_O''NE', 'FUNCTION', 4, 'END;');
INSERT INTO USER_SOURCE VALUES ('F_O''NE', 'FUNCTION', 3, '  RETURN 1;' || char(10));
INSERT INTO USER_SOURCE VALUES ('F_O''NE', 'FUNCTION', 2, 'BEGIN' || char(10));
INSERT INTO USER_SOURCE VALUES ('F_O''NE', 'FUNCTION', 1, 'FUNCTION "F_O''NE" RETURN NUMBER IS' || char(10));
INSERT INTO USER_SOURCE VALUES ('T_O''NEIL', 'TYPE BODY', 1,
  'TYPE BODY "T_O''NEIL" AS MEMBER PROCEDURE P IS BEGIN NULL; END; END;');
INSERT INTO USER_SOURCE VALUES ('T_O''NEIL', 'TYPE', 1, 'TYPE "T_O''NEIL" AS OBJECT (N NUMBER);' || char(10));
INSERT INTO USER_SOURCE VALUES ('T_ADDR', 'TYPE BODY', 6, 'END;');
INSERT INTO USER_SOURCE VALUES ('T_ADDR', 'TYPE BODY', 5, '  END;' || char(10));
INSERT INTO USER_SOURCE VALUES ('T_ADDR', 'TYPE BODY', 4, '    RETURN CITY;' || char(10));
INSERT INTO USER_SOURCE VALUES ('T_ADDR', 'TYPE BODY', 3, '  BEGIN' || char(10));
INSERT INTO USER_SOURCE VALUES ('T_ADDR', 'TYPE BODY', 2, '  MEMBER FUNCTION LABEL RETURN VARCHAR2 IS' || char(10));
INSERT INTO USER_SOURCE VALUES ('T_ADDR', 'TYPE BODY', 1, 'TYPE BODY T_ADDR AS' || char(10));
INSERT INTO USER_SOURCE VALUES ('T_ADDR', 'TYPE', 4, ');');
INSERT INTO USER_SOURCE VALUES ('T_ADDR', 'TYPE', 3, '  MEMBER FUNCTION LABEL RETURN VARCHAR2' || char(10));
INSERT INTO USER_SOURCE VALUES ('T_ADDR', 'TYPE', 2, '  CITY VARCHAR2(30),' || char(10));
INSERT INTO USER_SOURCE VALUES ('T_ADDR', 'TYPE', 1, 'TYPE T_ADDR AS OBJECT (' || char(10));
INSERT INTO USER_PROCEDURES (OBJECT_NAME, PROCEDURE_NAME, OBJECT_TYPE) VALUES ('P_HELLO', NULL, 'PROCEDURE');
INSERT INTO USER_PROCEDURES (OBJECT_NAME, PROCEDURE_NAME, OBJECT_TYPE) VALUES ('PKG_A', 'DO_IT', 'PACKAGE');
INSERT INTO USER_PROCEDURES (OBJECT_NAME, PROCEDURE_NAME, OBJECT_TYPE) VALUES ('PKG_A', NULL, 'PACKAGE');
INSERT INTO USER_PROCEDURES (OBJECT_NAME, PROCEDURE_NAME, OBJECT_TYPE) VALUES ('F_O''NE', NULL, 'FUNCTION');
INSERT INTO USER_TRIGGERS (TRIGGER_NAME, TABLE_NAME) VALUES ('TRG_O''X', 'DEPT');
INSERT INTO USER_TRIGGERS (TRIGGER_NAME, TABLE_NAME) VALUES ('TRG_EMP', 'EMP');
)sql";

// Public and private synonyms on SCOTT's objects, owned by SCOTT and by others,
// and synonyms on other users' objects that must not be picked up.
inline constexpr const char* kSynonyms = R"sql(
INSERT INTO ALL_SYNONYMS (OWNER, SYNONYM_NAME, TABLE_OWNER, TABLE_NAME) VALUES
  ('HR', 'EMP_OF_SCOTT', 'SCOTT', 'EMP'),
  ('PUBLIC', 'DUAL', 'SYS', 'DUAL'),
  ('PUBLIC', 'EMP', 'SCOTT', 'EMP'),
  ('HR', 'JOBS', 'HR', 'JOBS'),
  ('SCOTT', 'DEPT_S', 'SCOTT', 'DEPT'),
  ('public', 'BONUS_P', 'SCOTT', 'BONUS'),
  ('HR', 'Z' || char(13, 10) || 'Z', 'SCOTT', 'EMP');
)sql";

// One grant from each system account, on the user's objects and on their own.
inline constexpr const char* kSystemGrants = R"sql(
INSERT INTO ALL_TAB_PRIVS (GRANTOR, GRANTEE, TABLE_SCHEMA, TABLE_NAME, PRIVILEGE, GRANTABLE) VALUES
  ('SYS', 'SCOTT', 'SYS', 'DBMS_LOCK', 'EXECUTE', 'NO'),
  ('SYSTEM', 'SCOTT', 'SYSTEM', 'HELP', 'SELECT', 'NO'),
  ('OUTLN', 'SCOTT', 'OUTLN', 'OL$', 'SELECT', 'NO'),
  ('WMSYS', 'SCOTT', 'WMSYS', 'WM$VERSION', 'SELECT', 'NO'),
  ('SYS', 'HR', 'SCOTT', 'EMP_HIST', 'SELECT', 'YES');
)sql";

// The user's own grants, beside the system accounts' ones.
inline constexpr const char* kUserGrants = R"sql(
INSERT INTO ALL_TAB_PRIVS (GRANTOR, GRANTEE, TABLE_SCHEMA, TABLE_NAME, PRIVILEGE, GRANTABLE) VALUES
  ('SCOTT', 'HR', 'SCOTT', 'EMP', 'SELECT', 'YES'),
  ('SCOTT', 'HR', 'SCOTT', 'DEPT', 'INSERT', 'NO'),
  ('SCOTT', 'PUBLIC', 'SCOTT', 'BONUS', 'UPDATE', 'yes'),
  ('SCOTT', 'BLAKE', 'SCOTT', 'SALGRADE', 'DELETE', NULL),
  ('HR', 'SCOTT', 'HR', 'JOBS', 'SELECT', 'NO'),
  ('SCOTT', 'HR', 'SCOTT', 'V_' || char(10) || 'EMP', 'SELECT', ' YES');
)sql";

// Three sequences out of name order, with limits beyond 64 bits.
inline constexpr const char* kSequencesOutOfOrder =
    "INSERT INTO USER_SEQUENCES VALUES ('SEQ_C', 1, '999999999999999999999999999', 1, 'N', "
    "'N', 20, 41);"
    "INSERT INTO USER_SEQUENCES VALUES ('SEQ_A', 1, 500, 1, 'N', 'N', 0, 1);"
    "INSERT INTO USER_SEQUENCES VALUES ('SEQ_B', '-99999999999999999999999999', -1, -1, 'Y', "
    "'N', 20, -1);";

// A procedure whose name and source are Japanese, with LF and CR LF line ends.
inline constexpr const char* kJapaneseProcedure = R"sql(
INSERT INTO USER_PROCEDURES (OBJECT_NAME) VALUES ('P_表示');
INSERT INTO USER_SOURCE VALUES ('P_表示', 'PROCEDURE', 1, 'PROCEDURE P_表示 IS' || char(10));
INSERT INTO USER_SOURCE VALUES ('P_表示', 'PROCEDURE', 2, '  -- 社員表をソートする' || char(13, 10));
INSERT INTO USER_SOURCE VALUES ('P_表示', 'PROCEDURE', 3, 'BEGIN' || char(10));
INSERT INTO USER_SOURCE VALUES ('P_表示', 'PROCEDURE', 4, '  DBMS_OUTPUT.PUT_LINE(''完了：ソート'');' || char(10));
INSERT INTO USER_SOURCE VALUES ('P_表示', 'PROCEDURE', 5, 'END;');
)sql";

// Index kinds and object states beside plain ones that must come out as before: a
// bitmap, a function-based index with two expressions, a descending one, a reverse, a
// compressed and a domain index; tables and indexes without logging; disabled and not
// validated keys and checks, some relied on; system-named checks beside NOT NULL checks;
// disabled triggers.
inline constexpr const char* kKindsAndStates = R"sql(
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE, PCT_USED, INITIAL_EXTENT,
  NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE, LOGGING) VALUES
  ('EMP', 'USERS', 10, 40, 65536, 65536, 1, 505, 0, 'YES'),
  ('EMP_STAGE', 'USERS', 10, 40, 65536, 65536, 1, 505, 0, 'NO'),
  ('EMP_LOAD', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'NO');
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH,
  DATA_PRECISION, DATA_SCALE, NULLABLE) VALUES
  ('EMP', 'EMPNO', 1, 'NUMBER', 22, 4, 0, 'N'),
  ('EMP', 'ENAME', 2, 'VARCHAR2', 10, NULL, NULL, 'Y'),
  ('EMP', 'JOB', 3, 'VARCHAR2', 9, NULL, NULL, 'Y'),
  ('EMP', 'HIREDATE', 4, 'DATE', 7, NULL, NULL, 'Y'),
  ('EMP', 'SAL', 5, 'NUMBER', 22, 7, 2, 'Y'),
  ('EMP', 'NOTES', 6, 'CLOB', 4000, NULL, NULL, 'Y'),
  ('EMP_STAGE', 'EMPNO', 1, 'NUMBER', 22, 4, 0, 'N'),
  ('EMP_STAGE', 'ENAME', 2, 'VARCHAR2', 10, NULL, NULL, 'Y'),
  ('EMP_STAGE', 'SAL', 3, 'NUMBER', 22, 7, 2, 'Y'),
  ('EMP_LOAD', 'LOAD_ID', 1, 'NUMBER', 22, 10, 0, 'N'),
  ('EMP_LOAD', 'LOADED', 2, 'DATE', 7, NULL, NULL, 'Y');
INSERT INTO USER_INDEXES (INDEX_NAME, INDEX_TYPE, TABLE_NAME, UNIQUENESS, TABLESPACE_NAME,
  INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE, ITYP_OWNER, ITYP_NAME,
  PARAMETERS, COMPRESSION, PREFIX_LENGTH, LOGGING) VALUES
  ('PK_EMP', 'NORMAL', 'EMP', 'UNIQUE', 'USERS', 65536, 65536, 1, 505, 0, NULL, NULL, NULL, 'DISABLED', NULL, 'YES'),
  ('PK_EMP_STAGE', 'NORMAL', 'EMP_STAGE', 'UNIQUE', 'USERS', 65536, 65536, 1, 505, 0, NULL, NULL, NULL, 'DISABLED', NULL, 'YES'),
  ('PK_EMP_LOAD', 'NORMAL/REV', 'EMP_LOAD', 'UNIQUE', 'USERS', 65536, 65536, 1, 505, 0, NULL, NULL, NULL, 'DISABLED', NULL, 'NO'),
  ('UK_EMP_ENAME', 'NORMAL', 'EMP', 'UNIQUE', 'USERS', 65536, 65536, 1, 505, 0, NULL, NULL, NULL, 'DISABLED', NULL, 'YES'),
  ('UK_STAGE_ENAME', 'NORMAL', 'EMP_STAGE', 'UNIQUE', 'USERS', 65536, 65536, 1, 505, 0, NULL, NULL, NULL, 'DISABLED', NULL, 'YES'),
  ('UK_LOAD_LOADED', 'NORMAL', 'EMP_LOAD', 'NONUNIQUE', 'USERS', 65536, 65536, 1, 505, 0, NULL, NULL, NULL, 'DISABLED', NULL, 'YES'),
  ('EMP_SAL_IX', 'NORMAL', 'EMP', 'NONUNIQUE', 'USERS', 65536, 65536, 1, 505, 0, NULL, NULL, NULL, 'DISABLED', NULL, 'YES'),
  ('EMP_JOB_BIX', 'BITMAP', 'EMP', 'NONUNIQUE', 'USERS', 65536, 65536, 1, 505, 0, NULL, NULL, NULL, 'DISABLED', NULL, 'YES'),
  ('EMP_UPPER_FIX', 'FUNCTION-BASED NORMAL', 'EMP', 'NONUNIQUE', 'USERS', 65536, 65536, 1, 505, 0, NULL, NULL, NULL, 'DISABLED', NULL, 'YES'),
  ('EMP_HIRED_DESC_IX', 'FUNCTION-BASED NORMAL', 'EMP', 'UNIQUE', 'USERS', 65536, 65536, 1, 505, 0, NULL, NULL, NULL, 'DISABLED', NULL, 'YES'),
  ('EMP_ENAME_REV_IX', 'NORMAL/REV', 'EMP', 'NONUNIQUE', 'USERS', 65536, 65536, 1, 505, 0, NULL, NULL, NULL, 'DISABLED', NULL, 'YES'),
  ('EMP_JOB_SAL_CIX', 'NORMAL', 'EMP', 'NONUNIQUE', 'USERS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'ENABLED', 1, 'YES'),
  ('EMP_NOTES_CTX', 'DOMAIN', 'EMP', 'NONUNIQUE', NULL, NULL, NULL, NULL, NULL, NULL, 'CTXSYS', 'CONTEXT', 'SYNC (ON COMMIT) STOPLIST CTXSYS.EMPTY_STOPLIST', 'DISABLED', NULL, NULL),
  ('EMP_STAGE_NAME_IX', 'NORMAL', 'EMP_STAGE', 'NONUNIQUE', 'USERS', 65536, 65536, 1, 505, 0, NULL, NULL, NULL, 'DISABLED', NULL, 'NO'),
  ('EMP_STAGE_SAL_IX', 'NORMAL', 'EMP_STAGE', 'NONUNIQUE', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'DISABLED', NULL, 'NO');
INSERT INTO USER_IND_COLUMNS (INDEX_NAME, TABLE_NAME, COLUMN_NAME, COLUMN_POSITION, DESCEND) VALUES
  ('PK_EMP', 'EMP', 'EMPNO', 1, 'ASC'),
  ('PK_EMP_STAGE', 'EMP_STAGE', 'EMPNO', 1, 'ASC'),
  ('PK_EMP_LOAD', 'EMP_LOAD', 'LOAD_ID', 1, 'ASC'),
  ('UK_EMP_ENAME', 'EMP', 'ENAME', 1, 'ASC'),
  ('UK_STAGE_ENAME', 'EMP_STAGE', 'ENAME', 1, 'ASC'),
  ('UK_LOAD_LOADED', 'EMP_LOAD', 'LOADED', 1, 'ASC'),
  ('EMP_SAL_IX', 'EMP', 'SAL', 1, 'ASC'),
  ('EMP_JOB_BIX', 'EMP', 'JOB', 1, 'ASC'),
  ('EMP_UPPER_FIX', 'EMP', 'SYS_NC00008$', 2, 'ASC'),
  ('EMP_UPPER_FIX', 'EMP', 'SYS_NC00007$', 1, 'ASC'),
  ('EMP_HIRED_DESC_IX', 'EMP', 'SYS_NC00009$', 1, 'DESC'),
  ('EMP_HIRED_DESC_IX', 'EMP', 'EMPNO', 2, 'ASC'),
  ('EMP_ENAME_REV_IX', 'EMP', 'ENAME', 1, 'ASC'),
  ('EMP_JOB_SAL_CIX', 'EMP', 'JOB', 1, 'ASC'),
  ('EMP_JOB_SAL_CIX', 'EMP', 'SAL', 2, 'ASC'),
  ('EMP_NOTES_CTX', 'EMP', 'NOTES', 1, 'ASC'),
  ('EMP_STAGE_NAME_IX', 'EMP_STAGE', 'ENAME', 1, 'ASC'),
  ('EMP_STAGE_SAL_IX', 'EMP_STAGE', 'SAL', 1, 'ASC');
INSERT INTO USER_IND_EXPRESSIONS (INDEX_NAME, TABLE_NAME, COLUMN_EXPRESSION, COLUMN_POSITION) VALUES
  ('EMP_UPPER_FIX', 'EMP', 'TRUNC("HIREDATE")', 2),
  ('EMP_UPPER_FIX', 'EMP', 'UPPER("ENAME")', 1),
  ('EMP_HIRED_DESC_IX', 'EMP', '"HIREDATE"', 1);
INSERT INTO USER_CONSTRAINTS (CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, SEARCH_CONDITION,
  STATUS, "DEFERRABLE", VALIDATED, GENERATED, RELY, INDEX_NAME) VALUES
  ('PK_EMP', 'P', 'EMP', NULL, 'ENABLED', 'NOT DEFERRABLE', 'VALIDATED', 'USER NAME', NULL, 'PK_EMP'),
  ('PK_EMP_STAGE', 'P', 'EMP_STAGE', NULL, 'DISABLED', 'NOT DEFERRABLE', 'NOT VALIDATED', 'USER NAME', 'RELY', 'PK_EMP_STAGE'),
  ('PK_EMP_LOAD', 'P', 'EMP_LOAD', NULL, 'ENABLED', 'NOT DEFERRABLE', 'NOT VALIDATED', 'USER NAME', NULL, 'PK_EMP_LOAD'),
  ('UK_EMP_ENAME', 'U', 'EMP', NULL, 'ENABLED', 'NOT DEFERRABLE', 'VALIDATED', 'USER NAME', NULL, 'UK_EMP_ENAME'),
  ('UK_STAGE_ENAME', 'U', 'EMP_STAGE', NULL, 'DISABLED', 'NOT DEFERRABLE', 'VALIDATED', 'USER NAME', NULL, 'UK_STAGE_ENAME'),
  ('UK_LOAD_LOADED', 'U', 'EMP_LOAD', NULL, 'ENABLED', 'DEFERRABLE', 'NOT VALIDATED', 'USER NAME', 'RELY', 'UK_LOAD_LOADED'),
  ('CK_EMP_SAL', 'C', 'EMP', 'sal > 0', 'ENABLED', 'NOT DEFERRABLE', 'VALIDATED', 'USER NAME', NULL, NULL),
  ('CK_STAGE_SAL', 'C', 'EMP_STAGE', 'sal > 0', 'DISABLED', 'NOT DEFERRABLE', 'NOT VALIDATED', 'USER NAME', NULL, NULL),
  ('CK_LOAD_LOADED', 'C', 'EMP_LOAD', 'loaded >= DATE ''2020-01-01''', 'ENABLED', 'NOT DEFERRABLE', 'NOT VALIDATED', 'USER NAME', 'RELY', NULL),
  ('SYS_C0010001', 'C', 'EMP', '"EMPNO" IS NOT NULL', 'ENABLED', 'NOT DEFERRABLE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('SYS_C0010002', 'C', 'EMP', 'notes IS JSON', 'ENABLED', 'NOT DEFERRABLE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('SYS_C0010003', 'C', 'EMP', '"ENAME" IS NOT NULL OR "JOB" IS NOT NULL', 'ENABLED', 'NOT DEFERRABLE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('SYS_C0010004', 'C', 'EMP_STAGE', '"EMPNO" IS NOT NULL', 'ENABLED', 'NOT DEFERRABLE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('SYS_C0010005', 'C', 'EMP_STAGE', 'ename IN (''KING'',' || char(13, 10) || ' ''BLAKE'')', 'DISABLED', 'NOT DEFERRABLE', 'NOT VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('SYS_C0010006', 'C', 'EMP_LOAD', '"LOAD_ID" IS NOT NULL', 'ENABLED', 'NOT DEFERRABLE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('SYS_C0010007', 'C', 'EMP_LOAD', 'load_id > 0', 'ENABLED', 'NOT DEFERRABLE', 'NOT VALIDATED', 'GENERATED NAME', NULL, NULL);
INSERT INTO USER_SOURCE VALUES ('TRG_EMP', 'TRIGGER', 2, 'BEGIN :NEW.SAL := 0; END;');
INSERT INTO USER_SOURCE VALUES ('TRG_EMP', 'TRIGGER', 1, 'TRIGGER TRG_EMP BEFORE INSERT ON EMP FOR EACH ROW' || char(10));
INSERT INTO USER_SOURCE VALUES ('TRG_STAGE', 'TRIGGER', 2, 'BEGIN :NEW.SAL := 0; END;');
INSERT INTO USER_SOURCE VALUES ('TRG_STAGE', 'TRIGGER', 1, 'TRIGGER TRG_STAGE BEFORE INSERT ON EMP_STAGE FOR EACH ROW' || char(10));
INSERT INTO USER_SOURCE VALUES ('trg_load', 'TRIGGER', 1, 'TRIGGER "trg_load" AFTER INSERT ON EMP_LOAD BEGIN NULL; END;');
INSERT INTO USER_TRIGGERS (TRIGGER_NAME, TABLE_NAME, STATUS) VALUES
  ('TRG_STAGE', 'EMP_STAGE', 'DISABLED'), ('TRG_EMP', 'EMP', 'ENABLED'), ('trg_load', 'EMP_LOAD', 'DISABLED');
)sql";

// A golden script other than the demo's: the one section it holds, the dictionary it is
// written from and the user whose run writes it.
struct GoldenFixture {
    // Names the golden file under tests/data/golden/. Names are unique within the list, though
    // entries share sections and dictionaries. The six stored_source entries other than the
    // Japanese one all read kSchemaObjects and differ only in section.
    const char* name;  // the golden file's name without ".sql"
    // The one section the run writes for this fixture. Triggers appears twice, once for the
    // trigger sources of kSchemaObjects and once for the trigger states of kKindsAndStates.
    // ProcAndFunc also appears twice, for the Japanese procedure and for the schema's procedure
    // and function.
    TSection section;
    // The whole dictionary as one string. The grants entry joins the system accounts' grants and
    // the user's own, so the privileges golden file shows both side by side. The user's rows give
    // GRANTABLE as 'YES', 'yes', NULL and ' YES' and include an object name holding a line break.
    // kSynonyms likewise holds an owner spelled 'public' and a synonym name with CR LF inside.
    std::string sql;
    // The user whose run writes the golden file. Each entry names SCOTT, the schema that owns the
    // objects, synonym targets and granted tables of these dictionaries.
    const char* user;
};

// Returns a new vector by value on each call, so a test that changes its copy leaves every other
// test's list alone. Being inline, the function can be defined in a header included by several
// test files. kSchemaObjects' names with a doubled quote, such as 'TRG_O''X', are stored as
// TRG_O'X. kJapaneseProcedure's source lines end in LF and in CR LF, and kSequencesOutOfOrder
// pairs 27-digit limits with a descending sequence.
inline std::vector<GoldenFixture> GoldenFixtures() {
    // kKindsAndStates feeds seven entries, each showing one section of the same three tables. EMP
    // carries the bitmap, function-based, reverse, compressed and domain indexes beside enabled,
    // validated constraints. EMP_STAGE has logging off and a disabled, not validated primary key
    // that is relied on. EMP_LOAD has logging off, no storage values, a reverse-key primary key
    // and a deferrable unique key. Its function-based indexes list SYS_NC columns, whose
    // expressions USER_IND_EXPRESSIONS gives by column position.
    return {
        {"privileges_grants", TSection::Privileges, std::string(kSystemGrants) + kUserGrants,
         "SCOTT"},
        {"sequences_name_order", TSection::Sequences, kSequencesOutOfOrder, "SCOTT"},
        {"stored_source_japanese", TSection::ProcAndFunc, kJapaneseProcedure, "SCOTT"},
        {"stored_source_package_bodies", TSection::PackageBodies, kSchemaObjects, "SCOTT"},
        {"stored_source_packages", TSection::Packages, kSchemaObjects, "SCOTT"},
        {"stored_source_procedures", TSection::ProcAndFunc, kSchemaObjects, "SCOTT"},
        {"stored_source_triggers", TSection::Triggers, kSchemaObjects, "SCOTT"},
        {"stored_source_type_bodies", TSection::TypeBodies, kSchemaObjects, "SCOTT"},
        {"stored_source_types", TSection::Types, kSchemaObjects, "SCOTT"},
        {"synonyms_scott", TSection::Synonyms, kSynonyms, "SCOTT"},
        {"index_kinds", TSection::Indexes, kKindsAndStates, "SCOTT"},
        {"tables_nologging", TSection::Tables, kKindsAndStates, "SCOTT"},
        {"primary_key_states", TSection::PrimaryKeys, kKindsAndStates, "SCOTT"},
        {"check_constraint_states", TSection::CheckConstraints, kKindsAndStates, "SCOTT"},
        {"unique_constraint_states", TSection::UniqueConstraints, kKindsAndStates, "SCOTT"},
        {"trigger_states", TSection::Triggers, kKindsAndStates, "SCOTT"},
        {"generated_checks", TSection::GeneratedChecks, kKindsAndStates, "SCOTT"},
    };
}

}  // namespace fendrake::test
