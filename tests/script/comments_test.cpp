/*
 * Tests the table and column comment sections. Each test loads SQL rows into a temporary snapshot,
 * opens it, and writes both sections into one script, whose bytes are compared whole.
 */
#include "comments.h"

#include <gtest/gtest.h>

#include "snapshot.h"

namespace fendrake {
namespace {

using test::OpeningOf;
using test::ScriptLines;

// Both writers share Qry3 and run in this order, so the output is the table-comment opening and
// lines followed by the column-comment opening and lines.
std::string Sections(const std::string& sql) {
    test::TestSnapshot snapshot(sql);
    test::TestDatabase db(snapshot);
    return test::ScriptOutput([&](TScriptFile& file) {
        WriteTableComments(file, db.Qry3);
        WriteColumnComments(file, db.Qry3);
    });
}

// NULL comments are dropped (DEPT, NOTE, DEPTNO). CR LF, a lone CR and a lone LF each become one
// space. A quote is doubled, and views are listed. Column lines come out sorted by name (A_ID,
// B_NAME, C, EMPNO), although they were inserted as EMPNO, C, A_ID, B_NAME.
TEST(Comments, OneLinePerCommentQuotedAndFlattened) {
    const std::string sql =
        "INSERT INTO USER_TAB_COMMENTS VALUES ('EMP','TABLE','Staff''s list' || char(13,10) || "
        "'updated'),"
        "('DEPT','TABLE',NULL),('EMP_V','VIEW','社員ビュー'),('LOG','TABLE','a' || char(13) || 'b' "
        "|| char(10) || 'c');"
        "INSERT INTO USER_COL_COMMENTS VALUES "
        "('EMP','EMPNO','key'),('EMP','C','c'),('EMP','A_ID','a'),"
        "('EMP','B_NAME','b'),('EMP','NOTE',NULL),('DEPT','DEPTNO',NULL);";
    EXPECT_EQ(Sections(sql), OpeningOf(TSection::TableComments) +
                                 ScriptLines({"COMMENT ON TABLE EMP IS 'Staff''s list updated';",
                                              "COMMENT ON TABLE EMP_V IS '社員ビュー';",
                                              "COMMENT ON TABLE LOG IS 'a b c';"}) +
                                 OpeningOf(TSection::ColumnComments) +
                                 ScriptLines({"COMMENT ON COLUMN EMP.A_ID IS 'a';",
                                              "COMMENT ON COLUMN EMP.B_NAME IS 'b';",
                                              "COMMENT ON COLUMN EMP.C IS 'c';",
                                              "COMMENT ON COLUMN EMP.EMPNO IS 'key';"}));
}

// With only NULL comments, neither section writes a line, but each still writes its opening.
TEST(Comments, NoCommentsLeavesBothOpenings) {
    EXPECT_EQ(Sections("INSERT INTO USER_TAB_COMMENTS VALUES ('EMP','TABLE',NULL);"
                       "INSERT INTO USER_COL_COMMENTS VALUES ('EMP','ID',NULL);"),
              OpeningOf(TSection::TableComments) + OpeningOf(TSection::ColumnComments));
}

}  // namespace
}  // namespace fendrake
