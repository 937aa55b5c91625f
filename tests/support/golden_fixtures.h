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

// A golden script other than the demo's: the one section it holds, the dictionary it is
// written from and the user whose run writes it.
struct GoldenFixture {
    const char* name;  // the golden file's name without ".sql"
    TSection section;
    std::string sql;
    const char* user;
};

inline std::vector<GoldenFixture> GoldenFixtures() {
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
    };
}

}  // namespace fendrake::test
