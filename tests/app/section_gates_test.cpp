// For each section chosen alone: what the script must and must not hold, on a
// dictionary with one object of every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace fendrake {
namespace {

// Holds one object of each kind the sections write. It also includes a generated NOT NULL check
// beside the generated CODE <> NAME check. The foreign key's referenced column ID comes from the
// ALL_CONS_COLUMNS row for EMP_PK.
const char* kOneOfEverything = R"sql(
INSERT INTO "V$INSTANCE" (INSTANCE_NAME, HOST_NAME, VERSION) VALUES ('orcl','dbhost01','19.0.0.0.0');
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE) VALUES ('EMP','USERS',10);
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, NULLABLE) VALUES
  ('EMP','ID',1,'NUMBER',22,'N'), ('EMP','CODE',2,'VARCHAR2',10,'Y'), ('EMP','NAME',3,'VARCHAR2',40,'Y');
INSERT INTO USER_TAB_COMMENTS VALUES ('EMP','TABLE','employees');
INSERT INTO USER_COL_COMMENTS VALUES ('EMP','NAME','full name');
INSERT INTO USER_INDEXES (INDEX_NAME, TABLE_NAME, UNIQUENESS, TABLESPACE_NAME) VALUES
  ('EMP_PK','EMP','UNIQUE','USERS'), ('EMP_CODE_UQ','EMP','UNIQUE','USERS'), ('EMP_NAME_IX','EMP','NONUNIQUE','USERS');
INSERT INTO USER_IND_COLUMNS (INDEX_NAME, TABLE_NAME, COLUMN_NAME, COLUMN_POSITION) VALUES
  ('EMP_PK','EMP','ID',1), ('EMP_CODE_UQ','EMP','CODE',1), ('EMP_NAME_IX','EMP','NAME',1);
INSERT INTO USER_CONSTRAINTS (CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, SEARCH_CONDITION, "DEFERRABLE", GENERATED, INDEX_NAME) VALUES
  ('EMP_PK','P','EMP',NULL,'NOT DEFERRABLE','USER NAME','EMP_PK'),
  ('EMP_CODE_UQ','U','EMP',NULL,'NOT DEFERRABLE','USER NAME','EMP_CODE_UQ'),
  ('EMP_ID_CK','C','EMP','ID > 0','NOT DEFERRABLE','USER NAME',NULL),
  ('SYS_C0012','C','EMP','"ID" IS NOT NULL','NOT DEFERRABLE','GENERATED NAME',NULL),
  ('SYS_C0013','C','EMP','CODE <> NAME','NOT DEFERRABLE','GENERATED NAME',NULL);
INSERT INTO USER_CONSTRAINTS (OWNER, CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, R_OWNER, R_CONSTRAINT_NAME, DELETE_RULE, STATUS, "DEFERRABLE", DEFERRED, VALIDATED, GENERATED) VALUES
  ('DEMO','EMP_SELF_FK','R','EMP','DEMO','EMP_PK','NO ACTION','ENABLED','NOT DEFERRABLE','IMMEDIATE','VALIDATED','USER NAME');
INSERT INTO USER_CONS_COLUMNS VALUES ('DEMO','EMP_SELF_FK','EMP','CODE',1);
INSERT INTO ALL_CONS_COLUMNS VALUES ('DEMO','EMP_PK','EMP','ID',1);
INSERT INTO USER_VIEWS (VIEW_NAME, TEXT) VALUES ('EMP_V','SELECT id FROM emp');
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, COLUMN_ID, DATA_TYPE, DATA_LENGTH, NULLABLE) VALUES
  ('EMP_V','ID',1,'NUMBER',22,'N');
INSERT INTO USER_SEQUENCES VALUES ('EMP_SEQ',1,'999999999999999999999999999',1,'N','N',20,21);
INSERT INTO USER_SOURCE VALUES
  ('ADDR_T','TYPE',1,'TYPE ADDR_T AS OBJECT (CITY VARCHAR2(20));'),
  ('ADDR_T','TYPE BODY',1,'TYPE BODY ADDR_T AS END;'),
  ('RAISE_PAY','PROCEDURE',1,'PROCEDURE RAISE_PAY IS BEGIN NULL; END;'),
  ('PAY_PKG','PACKAGE',1,'PACKAGE PAY_PKG IS END;'),
  ('PAY_PKG','PACKAGE BODY',1,'PACKAGE BODY PAY_PKG IS END;'),
  ('EMP_TRG','TRIGGER',1,'TRIGGER EMP_TRG BEFORE INSERT ON EMP BEGIN NULL; END;');
INSERT INTO USER_PROCEDURES (OBJECT_NAME, OBJECT_TYPE) VALUES ('RAISE_PAY','PROCEDURE');
INSERT INTO USER_TRIGGERS (TRIGGER_NAME, TABLE_NAME) VALUES ('EMP_TRG','EMP');
INSERT INTO ALL_SYNONYMS VALUES ('PUBLIC','EMPLOYEES','DEMO','EMP',NULL);
INSERT INTO ALL_TAB_PRIVS VALUES ('DEMO','CLERK','DEMO','EMP','SELECT','NO','NO');
)sql";

// Each case pairs a section with a statement expected directly after that section's opening.
struct GateCase {
    TSection section;
    std::string statement;  // a line only this section writes for the fixture
};

// Every statement must differ from every other section's output, because each test checks that the
// others' statements are absent. For example, the Types line "TYPE ADDR_T AS OBJECT" must not
// occur within "TYPE BODY ADDR_T". The Views entry spans lines with CRLF and ends with the "/"
// line.
const std::vector<GateCase> kGates = {
    {TSection::Tables, "CREATE TABLE EMP ("},
    {TSection::TableComments, "COMMENT ON TABLE EMP IS 'employees';"},
    {TSection::ColumnComments, "COMMENT ON COLUMN EMP.NAME IS 'full name';"},
    {TSection::PrimaryKeys, "ALTER TABLE EMP ADD CONSTRAINT EMP_PK PRIMARY KEY ("},
    {TSection::Indexes, "CREATE INDEX EMP_NAME_IX ON EMP("},
    {TSection::CheckConstraints, "ALTER TABLE EMP ADD CONSTRAINT EMP_ID_CK CHECK (ID > 0);"},
    {TSection::UniqueConstraints,
     "ALTER TABLE EMP ADD CONSTRAINT EMP_CODE_UQ UNIQUE (CODE) NOT DEFERRABLE;"},
    {TSection::Sequences, "CREATE SEQUENCE EMP_SEQ INCREMENT BY 1"},
    {TSection::Types, "CREATE OR REPLACE TYPE ADDR_T AS OBJECT"},
    {TSection::TypeBodies, "CREATE OR REPLACE TYPE BODY ADDR_T AS END;"},
    {TSection::ProcAndFunc, "CREATE OR REPLACE PROCEDURE RAISE_PAY IS"},
    {TSection::Packages, "CREATE OR REPLACE PACKAGE PAY_PKG IS END;"},
    {TSection::PackageBodies, "CREATE OR REPLACE PACKAGE BODY PAY_PKG IS END;"},
    {TSection::Triggers, "CREATE OR REPLACE TRIGGER EMP_TRG"},
    {TSection::Synonyms, "CREATE PUBLIC SYNONYM EMPLOYEES FOR DEMO.EMP;"},
    {TSection::Privileges, "GRANT SELECT ON DEMO.EMP TO CLERK;"},
    {TSection::Views, "CREATE OR REPLACE FORCE VIEW EMP_V (ID) AS\r\nSELECT id FROM emp\r\n/"},
    {TSection::ForeignKeys,
     "ALTER TABLE EMP ADD CONSTRAINT EMP_SELF_FK FOREIGN KEY (CODE) REFERENCES EMP (ID);"},
    {TSection::GeneratedChecks, "ALTER TABLE EMP ADD CHECK (CODE <> NAME);"},
};

class SectionGateTest : public test::RunFixture, public ::testing::WithParamInterface<GateCase> {
  protected:
    SectionGateTest() : RunFixture(kOneOfEverything) {}
};

// Only the chosen bit is set, so the script must hold that section's opening with its statement
// right after it. No other section's banner or statement may appear.
TEST_P(SectionGateTest, TheSectionAloneIsWritten) {
    const TSection chosen = GetParam().section;
    ui.files = {dir_ / "out.sql"};
    ui.wantsSelection = true;
    ui.selection = TSectionSet().set(SectionIndex(chosen));
    ASSERT_EQ(Run(), TRunEnd::Completed);
    const std::string script = test::ReadFileBytes(dir_ / "out.sql");

    EXPECT_NE(script.find(test::OpeningOf(chosen) + GetParam().statement), std::string::npos)
        << script;
    for (const GateCase& other : kGates) {
        if (other.section == chosen) continue;
        const std::string_view banner = SectionInfo(other.section).banner;
        EXPECT_EQ(script.find(banner), std::string::npos) << banner;
        EXPECT_EQ(script.find(other.statement), std::string::npos) << other.statement;
    }
}

// Each instance is named after the section's commandWord. Its '-' characters become '_' because
// gtest test names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EverySection, SectionGateTest, ::testing::ValuesIn(kGates),
                         [](const ::testing::TestParamInfo<GateCase>& info) {
                             std::string name(SectionInfo(info.param.section).commandWord);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// all() holds only when every index of the set was set. So a section added without a kGates entry
// fails here.
TEST(SectionGateTable, CoversEverySection) {
    TSectionSet covered;
    for (const GateCase& gate : kGates) covered.set(SectionIndex(gate.section));
    EXPECT_TRUE(covered.all());
}

}  // namespace
}  // namespace fendrake
