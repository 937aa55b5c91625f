/*
 * Holds the PL/SQL text of each generated unit as constant views with {placeholders}, which Fill
 * replaces before StoreSource splits the result into USER_SOURCE lines. Lines drops the leading
 * line break of each raw string, so every template starts on its first real line and ends with one
 * line break. Outer templates hold a list placeholder ({subprograms}, {steps}, {fields},
 * {attributes}, {getters}, {columns}, {values}) that takes repeated copies of an inner template.
 * The package subprograms share kSubprogramSpec and kSubprogramBody and differ only in their
 * TSubprogramText.
 */
#include "plsql_templates.h"

namespace fendrake::bench {
namespace {

// The raw strings open with a line break so that their first line lines up with the
// rest; it is not part of the template.
constexpr std::string_view Lines(std::string_view raw) { return raw.substr(1); }

}  // namespace

// Packages ----------------------------------------------------------------------------

constexpr std::string_view kPackageSpec = Lines(R"(
PACKAGE {package}{authid} AS
  /* $Header: {package}.pls 120.{version} {module} $ */
  -- Table handler for {TABLE}.

  g_package CONSTANT VARCHAR2(30) := '{PACKAGE}';

{subprograms}
END {package};
)");

// The body repeats the package name from kPackageSpec but not its authid or g_package constant;
// its {subprograms} are copies of kSubprogramBody, whose declarations end in " IS" rather than
// ";".
constexpr std::string_view kPackageBody = Lines(R"(
PACKAGE BODY {package} AS
  /* $Header: {package}b.pls 120.{version} {module} $ */

{subprograms}
END {package};
)");

// One subprogram in the header: a comment block, then the declaration. {value_comment} takes the
// TSubprogramText's valueComment, which only kSetColumn sets here. The history line puts fixed
// digits before {month} and {day}, so each needs a single digit: 3 and 7 give the fields 03 and
// 17.
constexpr std::string_view kSubprogramSpec = Lines(R"(
  -- ----------------------------------------------------------------------
  -- {name}
  --   {about}
  --   Parameters:
  --     p_id     the {key} of the row
{value_comment}
  --   Raises NO_DATA_FOUND when the row does not exist.
  --   History: {year}-0{month}-1{day}  created
  -- ----------------------------------------------------------------------
{declaration}

)");

// The subprogram's declaration and its locals and statements from TSubprogramText::body, then a
// handler shared by all of them that logs SQLERRM under package.name and re-raises. Callers
// therefore still see NO_DATA_FOUND and other errors. A body must not close its own block, because
// END {name} here does.
constexpr std::string_view kSubprogramBody = Lines(R"(
{declaration}
{body}
  EXCEPTION
    WHEN OTHERS THEN
      fnd_log.string(fnd_log.level_error, g_package || '.{name}', SQLERRM);
      RAISE;
  END {name};

)");

// One form of the {about} line in kSubprogramSpec; it takes a {comment} text instead of the table.
constexpr std::string_view kAboutInJapanese = "{comment}を処理する";
// The other {about} form, naming the table as the dictionary holds it, with the module's purpose.
constexpr std::string_view kAboutTheRow = "Works on one row of {TABLE} ({purpose}).";

// SELECT INTO raises NO_DATA_FOUND for a missing key; the shared handler logs it and re-raises, as
// the header comment promises.
constexpr TSubprogramText kGetRow = {
    .declaration = Lines(R"(
  FUNCTION {name} (p_id IN {table}.{key}%TYPE)
      RETURN {table}%ROWTYPE{end}
)"),
    .body = Lines(R"(
    l_row {table}%ROWTYPE;
  BEGIN
    SELECT *
      INTO l_row
      FROM {table}
     WHERE {key} = p_id;
    RETURN l_row;
)"),
};

// Tests for the row without raising: ROWNUM = 1 stops at the first match, so COUNT(*) is 0 or 1,
// and a missing key returns FALSE instead of NO_DATA_FOUND.
constexpr TSubprogramText kRowExists = {
    .declaration = Lines(R"(
  FUNCTION {name} (p_id IN {table}.{key}%TYPE) RETURN BOOLEAN{end}
)"),
    .body = Lines(R"(
    l_count PLS_INTEGER;
  BEGIN
    SELECT COUNT(*) INTO l_count FROM {table} WHERE {key} = p_id AND ROWNUM = 1;
    RETURN l_count > 0;
)"),
};

// A null key is taken from the {table}_s sequence and goes back to the caller through the IN OUT
// row. {columns} and {values} are kInsertColumn and kInsertValue lines in the same column order.
constexpr TSubprogramText kInsertRow = {
    .declaration = Lines(R"(
  PROCEDURE {name} (p_row IN OUT NOCOPY {table}%ROWTYPE){end}
)"),
    .body = Lines(R"(
  BEGIN
    IF p_row.{key} IS NULL THEN
      SELECT {table}_s.NEXTVAL INTO p_row.{key} FROM dual;
    END IF;
    INSERT INTO {table} (
{columns}
    VALUES (
{values}
)"),
};

// One line of the INSERT column list; {after} closes the last line of the list.
constexpr std::string_view kInsertColumn = Lines(R"(
      {column}{after}
)");

// The matching line of the VALUES list, read from the row parameter.
constexpr std::string_view kInsertValue = Lines(R"(
      p_row.{column}{after}
)");

// Also sets the who-columns. UPDATE of a missing key changes nothing without an error, so
// SQL%ROWCOUNT = 0 raises NO_DATA_FOUND by hand. Its valueComment fills the header's p_value line.
constexpr TSubprogramText kSetColumn = {
    .declaration = Lines(R"(
  PROCEDURE {name} (p_id IN {table}.{key}%TYPE,
        p_value IN {table}.{column}%TYPE){end}
)"),
    .body = Lines(R"(
  BEGIN
    UPDATE {table}
       SET {column} = p_value,
           last_update_date = SYSDATE,
           last_updated_by = fnd_global.user_id
     WHERE {key} = p_id;
    IF SQL%ROWCOUNT = 0 THEN
      RAISE NO_DATA_FOUND;
    END IF;
)"),
    .valueComment = Lines(R"(
  --     p_value  the new {column}
)"),
};

// DELETE of a missing key succeeds silently, so the row count check raises NO_DATA_FOUND as the
// header comment promises.
constexpr TSubprogramText kDeleteRow = {
    .declaration = Lines(R"(
  PROCEDURE {name} (p_id IN {table}.{key}%TYPE){end}
)"),
    .body = Lines(R"(
  BEGIN
    DELETE FROM {table} WHERE {key} = p_id;
    IF SQL%ROWCOUNT = 0 THEN
      RAISE NO_DATA_FOUND;
    END IF;
)"),
};

// FOR UPDATE NOWAIT fails at once when another session holds the row. When the fetch finds
// nothing, the cursor is closed before raising so that it is not left open.
constexpr TSubprogramText kLockRow = {
    .declaration = Lines(R"(
  PROCEDURE {name} (p_id IN {table}.{key}%TYPE, p_nowait IN BOOLEAN DEFAULT TRUE){end}
)"),
    .body = Lines(R"(
    CURSOR c_lock IS
      SELECT {key} FROM {table} WHERE {key} = p_id FOR UPDATE NOWAIT;
    l_id {table}.{key}%TYPE;
  BEGIN
    OPEN c_lock;
    FETCH c_lock INTO l_id;
    IF c_lock%NOTFOUND THEN
      CLOSE c_lock;
      RAISE NO_DATA_FOUND;
    END IF;
    CLOSE c_lock;
)"),
};

// Takes no parameters, so its declaration has no parenthesised list.
constexpr TSubprogramText kCountRows = {
    .declaration = Lines(R"(
  FUNCTION {name} RETURN NUMBER{end}
)"),
    .body = Lines(R"(
    l_count NUMBER := 0;
  BEGIN
    SELECT COUNT(*) INTO l_count FROM {table};
    RETURN l_count;
)"),
};

// Counts the rows whose {column} equals a VARCHAR2 value.
constexpr TSubprogramText kCountRowsWhere = {
    .declaration = Lines(R"(
  FUNCTION {name} (p_value IN VARCHAR2) RETURN NUMBER{end}
)"),
    .body = Lines(R"(
    l_count NUMBER := 0;
  BEGIN
    SELECT COUNT(*)
      INTO l_count
      FROM {table}
     WHERE {column} = p_value;
    RETURN l_count;
)"),
};

// Commits every p_commit_size rows and once more after the loop for the remainder. With the
// default of 500 and 1,234 rows, it commits at 500, at 1,000 and at the end.
constexpr TSubprogramText kProcessBatch = {
    .declaration = Lines(R"(
  PROCEDURE {name} (p_request_id IN NUMBER,
        p_commit_size IN PLS_INTEGER DEFAULT 500){end}
)"),
    .body = Lines(R"(
    CURSOR c_rows IS
      SELECT {key}
        FROM {table}
       WHERE request_id = p_request_id
       ORDER BY {key};
    l_done PLS_INTEGER := 0;
  BEGIN
    FOR r IN c_rows LOOP
      -- one row at a time keeps the undo small
      UPDATE {table} SET last_update_date = SYSDATE WHERE {key} = r.{key};
      l_done := l_done + 1;
      IF MOD(l_done, p_commit_size) = 0 THEN
        COMMIT;
      END IF;
    END LOOP;
    COMMIT;
)"),
};

// Standalone procedures and functions -------------------------------------------------

constexpr std::string_view kFunction = Lines(R"(
FUNCTION {function} (
  p_from IN DATE,
  p_to   IN DATE DEFAULT SYSDATE
) RETURN NUMBER
AS
  -- {purpose}: sums {table}
  l_total NUMBER := 0;
BEGIN
{steps}
  RETURN l_total;
EXCEPTION
  WHEN NO_DATA_FOUND THEN
    RETURN 0;
END {function};
)");

// One {steps} entry of kFunction: it adds one column's non-null count within the date range to
// l_total, so n steps sum n counts.
constexpr std::string_view kFunctionStep = Lines(R"(
  -- step {step}
  SELECT l_total + COUNT({column})
    INTO l_total
    FROM {table}
   WHERE creation_date BETWEEN p_from AND p_to;
)");

// Deletes rows older than p_before and commits only when p_commit is 'Y'. The {steps} before the
// DELETE are kProcedureStep copies that count with the same cutoff.
constexpr std::string_view kProcedure = Lines(R"(
PROCEDURE {procedure} (
  p_before IN DATE,
  p_commit IN VARCHAR2 DEFAULT 'Y'
)
AS
  -- {purpose}: purges {table}
  l_total NUMBER := 0;
BEGIN
{steps}
  DELETE FROM {table} WHERE creation_date < p_before;
  IF p_commit = 'Y' THEN
    COMMIT;
  END IF;
EXCEPTION
  WHEN NO_DATA_FOUND THEN
    NULL;
END {procedure};
)");

// One {steps} entry of kProcedure, using the same creation_date cutoff as its DELETE.
constexpr std::string_view kProcedureStep = Lines(R"(
  -- step {step}
  SELECT l_total + COUNT({column})
    INTO l_total
    FROM {table}
   WHERE creation_date < p_before;
)");

// Triggers ----------------------------------------------------------------------------

constexpr std::string_view kRowTrigger = Lines(R"(
TRIGGER {trigger}
{timing} {event} ON {table}
FOR EACH ROW
DECLARE
  l_user NUMBER := fnd_global.user_id;
BEGIN
  IF INSERTING AND :NEW.{key} IS NULL THEN
    SELECT {table}_s.NEXTVAL INTO :NEW.{key} FROM dual;
  END IF;
{fields}
END;
)");

// One {fields} entry of kRowTrigger. NVL keeps the old value when the new one is null; on an
// insert :OLD is all null, so the column stays null there.
constexpr std::string_view kTriggerField = Lines(R"(
  -- keep {column} as given unless empty
  :NEW.{column} := NVL(:NEW.{column}, :OLD.{column});
)");

// With no FOR EACH ROW it fires once per statement and writes one audit row that names the table
// as the dictionary holds it.
constexpr std::string_view kStatementTrigger = Lines(R"(
TRIGGER {trigger}
{timing} {event} ON {table}
DECLARE
  l_user NUMBER := fnd_global.user_id;
BEGIN
  INSERT INTO xla_audit_events (table_name, changed_by, changed_at)
  VALUES ('{TABLE}', l_user, SYSTIMESTAMP);
END;
)");

// Object types ------------------------------------------------------------------------

constexpr std::string_view kTypeSpec = Lines(R"(
TYPE {type} AS OBJECT (
{attributes}
{getters}
  MEMBER FUNCTION to_string RETURN VARCHAR2,
  MEMBER PROCEDURE validate
);
)");

// Each attribute line ends in a comma because the getters and member functions of kTypeSpec follow
// it.
constexpr std::string_view kTypeAttribute = Lines(R"(
  {attribute} {datatype},
)");

// {n} numbers the getter copies so that their names differ. The trailing comma leads into
// to_string.
constexpr std::string_view kTypeGetterSpec = Lines(R"(
  MEMBER FUNCTION get_{key}_{n} RETURN NUMBER,
)");

// {getters} takes kTypeGetterBody copies, one per getter in the spec, with the same {n} values.
// validate raises -20001 when the key attribute is null.
constexpr std::string_view kTypeBody = Lines(R"(
TYPE BODY {type} AS
{getters}
  MEMBER FUNCTION to_string RETURN VARCHAR2 IS
  BEGIN
    RETURN '{TABLE}(' || {key} || ')';
  END to_string;

  MEMBER PROCEDURE validate IS
  BEGIN
    IF {key} IS NULL THEN
      RAISE_APPLICATION_ERROR(-20001, 'Missing key');
    END IF;
  END validate;
END;
)");

// Returns the key plus {n}: with {n} = 2 and a key of 40 it returns 42.
constexpr std::string_view kTypeGetterBody = Lines(R"(
  MEMBER FUNCTION get_{key}_{n} RETURN NUMBER IS
  BEGIN
    -- the key, offset for the {n}. view of it
    RETURN {key} + {n};
  END get_{key}_{n};

)");

}  // namespace fendrake::bench
