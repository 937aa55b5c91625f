-- Schema user DEMO, whose objects were created with names in double quotes: lower and
-- mixed case, a blank inside, a leading digit, reserved words, a single quote inside,
-- beside names that need no quotes (upper case, "$" and "#", a keyword that is not
-- reserved, Japanese). The columns of "Orders" and the sequences each run through the
-- whole list; every other kind of statement meets some of it. The script written from
-- it (every section) is tests/data/golden/quoted_names.sql.

INSERT INTO "V$INSTANCE" VALUES
  (1, 'orcl', 'dbhost01', '19.0.0.0.0', '2024-04-01 06:12:45', 'OPEN', 'ACTIVE', 'PRIMARY_INSTANCE');

INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE, PCT_USED, INI_TRANS, MAX_TRANS,
  INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE,
  LOGGING, TEMPORARY, IOT_TYPE, PARTITIONED) VALUES
  ('ORDERS',       'USERS',   10, NULL, 1, 255, 65536, 1048576, 1, 2147483645, NULL, 'YES', 'N', NULL, 'NO'),
  ('Orders',       'AppData', 10, NULL, 1, 255, 65536, 1048576, 1, 2147483645, NULL, 'YES', 'N', NULL, 'NO'),
  ('order lines',  'USERS',   10, NULL, 1, 255, 65536, 1048576, 1, 2147483645, NULL, 'YES', 'N', NULL, 'NO'),
  ('2024_ARCHIVE', 'USERS',   10, NULL, 1, 255, 65536, 1048576, 1, 2147483645, NULL, 'YES', 'N', NULL, 'NO'),
  ('COMMENT',      'USERS',   10, NULL, 1, 255, 65536, 1048576, 1, 2147483645, NULL, 'YES', 'N', NULL, 'NO'),
  ('受注',         'USERS',   10, NULL, 1, 255, 65536, 1048576, 1, 2147483645, NULL, 'YES', 'N', NULL, 'NO');

INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION,
  DATA_SCALE, NULLABLE, COLUMN_ID, DATA_DEFAULT, CHAR_LENGTH, CHAR_USED) VALUES
  ('ORDERS',       'ORDER_NO',  'NUMBER',   22, 10,   0,    'N', 1, NULL, 0, NULL),
  ('ORDERS',       'STATUS',    'VARCHAR2', 10, NULL, NULL, 'Y', 2, NULL, 10, 'B'),
  ('Orders',       'ORDER_NO',  'NUMBER',   22, 10,   0,    'N', 1, NULL, 0, NULL),
  ('Orders',       'note',      'VARCHAR2', 100, NULL, NULL, 'Y', 2, NULL, 100, 'B'),
  ('Orders',       'ShipTo',    'VARCHAR2', 60, NULL, NULL, 'Y', 3, NULL, 60, 'B'),
  ('Orders',       'SHIP DATE', 'DATE',     7,  NULL, NULL, 'Y', 4, 'SYSDATE ', 0, NULL),
  ('Orders',       '2ND_LINE',  'VARCHAR2', 60, NULL, NULL, 'Y', 5, NULL, 60, 'B'),
  ('Orders',       'PAY$#NO',   'NUMBER',   22, NULL, NULL, 'Y', 6, NULL, 0, NULL),
  ('Orders',       'LEVEL',     'NUMBER',   22, 2,    0,    'N', 7, '1', 0, NULL),
  ('Orders',       'TYPE',      'VARCHAR2', 10, NULL, NULL, 'Y', 8, '''NEW''', 10, 'B'),
  ('Orders',       '数量',      'NUMBER',   22, 5,    0,    'Y', 9, NULL, 0, NULL),
  ('Orders',       'O''HARA',   'VARCHAR2', 30, NULL, NULL, 'Y', 10, NULL, 30, 'B'),
  ('order lines',  'ORDER_NO',  'NUMBER',   22, 10,   0,    'N', 1, NULL, 0, NULL),
  ('order lines',  'LEVEL',     'NUMBER',   22, 2,    0,    'N', 2, NULL, 0, NULL),
  ('2024_ARCHIVE', 'ORDER_NO',  'NUMBER',   22, 10,   0,    'N', 1, NULL, 0, NULL),
  ('COMMENT',      'DATE',      'DATE',     7,  NULL, NULL, 'Y', 1, NULL, 0, NULL),
  ('COMMENT',      'TEXT',      'VARCHAR2', 200, NULL, NULL, 'Y', 2, NULL, 200, 'B'),
  ('受注',         '受注番号',  'NUMBER',   22, 10,   0,    'N', 1, NULL, 0, NULL),
  ('受注',         '受注日',    'DATE',     7,  NULL, NULL, 'Y', 2, NULL, 0, NULL),
  ('Order View',   'ORDER_NO',  'NUMBER',   22, 10,   0,    'N', 1, NULL, 0, NULL),
  ('Order View',   'ShipTo',    'VARCHAR2', 60, NULL, NULL, 'Y', 2, NULL, 60, 'B'),
  ('Order View',   'LEVEL',     'NUMBER',   22, 2,    0,    'N', 3, NULL, 0, NULL),
  ('Order View',   '数量',      'NUMBER',   22, 5,    0,    'Y', 4, NULL, 0, NULL);

INSERT INTO USER_TAB_COMMENTS (TABLE_NAME, TABLE_TYPE, COMMENTS) VALUES
  ('ORDERS',     'TABLE', NULL),
  ('Orders',     'TABLE', 'Orders, as typed'),
  ('COMMENT',    'TABLE', 'It''s a reserved word'),
  ('受注',       'TABLE', '受注ヘッダ'),
  ('Order View', 'VIEW',  'One line per order');

INSERT INTO USER_COL_COMMENTS (TABLE_NAME, COLUMN_NAME, COMMENTS) VALUES
  ('Orders', 'ORDER_NO',  'upper case'),
  ('Orders', 'note',      'lower case'),
  ('Orders', 'ShipTo',    'mixed case'),
  ('Orders', 'SHIP DATE', 'a blank inside'),
  ('Orders', '2ND_LINE',  'a leading digit'),
  ('Orders', 'PAY$#NO',   '$ and #'),
  ('Orders', 'LEVEL',     'a reserved word'),
  ('Orders', 'TYPE',      'a keyword, not reserved'),
  ('Orders', '数量',      '日本語'),
  ('Orders', 'O''HARA',   'a single quote inside'),
  ('COMMENT', 'DATE',     NULL);

INSERT INTO USER_INDEXES (INDEX_NAME, INDEX_TYPE, TABLE_OWNER, TABLE_NAME, TABLE_TYPE, UNIQUENESS,
  TABLESPACE_NAME, INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE, STATUS) VALUES
  ('PK_ORDERS',     'NORMAL', 'DEMO', 'ORDERS',       'TABLE', 'UNIQUE',    'USERS',   65536, 1048576, 1, 2147483645, NULL, 'VALID'),
  ('pk Orders',     'NORMAL', 'DEMO', 'Orders',       'TABLE', 'UNIQUE',    'AppData', 65536, 1048576, 1, 2147483645, NULL, 'VALID'),
  ('受注_PK',       'NORMAL', 'DEMO', '受注',         'TABLE', 'UNIQUE',    'USERS',   65536, 1048576, 1, 2147483645, NULL, 'VALID'),
  ('uq_Orders',     'NORMAL', 'DEMO', 'Orders',       'TABLE', 'UNIQUE',    'USERS',   65536, 1048576, 1, 2147483645, NULL, 'VALID'),
  ('Orders_ShipTo', 'NORMAL', 'DEMO', 'Orders',       'TABLE', 'NONUNIQUE', 'AppData', 65536, 1048576, 1, 2147483645, NULL, 'VALID'),
  ('IX$#TYPE',      'NORMAL', 'DEMO', 'Orders',       'TABLE', 'NONUNIQUE', 'USERS',   65536, 1048576, 1, 2147483645, NULL, 'VALID'),
  ('2024_IDX',      'NORMAL', 'DEMO', '2024_ARCHIVE', 'TABLE', 'NONUNIQUE', 'USERS',   65536, 1048576, 1, 2147483645, NULL, 'VALID'),
  ('INDEX',         'NORMAL', 'DEMO', 'COMMENT',      'TABLE', 'NONUNIQUE', 'USERS',   65536, 1048576, 1, 2147483645, NULL, 'VALID');

INSERT INTO USER_IND_COLUMNS (INDEX_NAME, TABLE_NAME, COLUMN_NAME, COLUMN_POSITION, COLUMN_LENGTH, DESCEND) VALUES
  ('PK_ORDERS',     'ORDERS',       'ORDER_NO',  1, 22, 'ASC'),
  ('pk Orders',     'Orders',       'ORDER_NO',  1, 22, 'ASC'),
  ('pk Orders',     'Orders',       'LEVEL',     2, 22, 'ASC'),
  ('受注_PK',       '受注',         '受注番号',  1, 22, 'ASC'),
  ('uq_Orders',     'Orders',       'O''HARA',   1, 30, 'ASC'),
  ('uq_Orders',     'Orders',       'PAY$#NO',   2, 22, 'ASC'),
  ('Orders_ShipTo', 'Orders',       'ShipTo',    1, 60, 'ASC'),
  ('Orders_ShipTo', 'Orders',       'SHIP DATE', 2, 7,  'ASC'),
  ('IX$#TYPE',      'Orders',       'TYPE',      1, 10, 'ASC'),
  ('IX$#TYPE',      'Orders',       '数量',      2, 22, 'ASC'),
  ('IX$#TYPE',      'Orders',       'note',      3, 100, 'ASC'),
  ('2024_IDX',      '2024_ARCHIVE', 'ORDER_NO',  1, 22, 'ASC'),
  ('INDEX',         'COMMENT',      'DATE',      1, 7,  'ASC');

INSERT INTO USER_CONSTRAINTS (OWNER, CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, SEARCH_CONDITION,
  R_OWNER, R_CONSTRAINT_NAME, DELETE_RULE, STATUS, "DEFERRABLE", DEFERRED, VALIDATED, GENERATED,
  INDEX_OWNER, INDEX_NAME) VALUES
  ('DEMO', 'PK_ORDERS',   'P', 'ORDERS',       NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'PK_ORDERS'),
  ('DEMO', 'pk Orders',   'P', 'Orders',       NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'pk Orders'),
  ('DEMO', '受注_PK',     'P', '受注',         NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', '受注_PK'),
  ('DEMO', 'uq_Orders',   'U', 'Orders',       NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'uq_Orders'),
  ('DEMO', 'SYS_C0020001', 'C', 'Orders',      '"ORDER_NO" IS NOT NULL', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'ck level',    'C', 'Orders',       '"LEVEL" BETWEEN 1 AND 9', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),
  ('DEMO', 'CHECK',       'C', 'COMMENT',      '"DATE" > DATE ''2000-01-01''', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),
  ('DEMO', '受注_CK',     'C', '受注',         '受注番号 > 0', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),
  ('DEMO', 'fk lines',    'R', 'order lines',  NULL, 'DEMO', 'pk Orders', 'CASCADE', 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),
  ('DEMO', 'FK$#ARCH',    'R', '2024_ARCHIVE', NULL, 'HrAdmin', 'PK_Jobs', 'NO ACTION', 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),
  ('DEMO', 'ck View',     'V', 'Order View',   NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL);

INSERT INTO USER_CONS_COLUMNS (OWNER, CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, POSITION) VALUES
  ('DEMO', 'fk lines', 'order lines',  'ORDER_NO', 1),
  ('DEMO', 'fk lines', 'order lines',  'LEVEL',    2),
  ('DEMO', 'FK$#ARCH', '2024_ARCHIVE', 'ORDER_NO', 1);

INSERT INTO ALL_CONS_COLUMNS (OWNER, CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, POSITION) VALUES
  ('DEMO',     'pk Orders', 'Orders', 'ORDER_NO', 1),
  ('DEMO',     'pk Orders', 'Orders', 'LEVEL',    2),
  ('HrAdmin', 'PK_Jobs',   'Jobs',   'JOB ID',   1);

INSERT INTO USER_VIEWS (VIEW_NAME, TEXT_LENGTH, TEXT) VALUES
  ('Order View', 62, 'SELECT ORDER_NO, "ShipTo", "LEVEL", 数量 FROM "Orders" WHERE "LEVEL" > 1');

INSERT INTO USER_SEQUENCES VALUES
  ('ORDER_SEQ',    1, 999999999999, 1, 'N', 'N', 20, 1),
  ('order_seq',    1, 999999999999, 1, 'N', 'N', 20, 1),
  ('Order_Seq',    1, 999999999999, 1, 'N', 'N', 20, 1),
  ('ORDER SEQ',    1, 999999999999, 1, 'N', 'N', 20, 1),
  ('2024_SEQ',     1, 999999999999, 1, 'N', 'N', 20, 1),
  ('SEQ$#1',       1, 999999999999, 1, 'N', 'N', 20, 1),
  ('ORDER',        1, 999999999999, 1, 'N', 'N', 20, 1),
  ('SEQUENCE',     1, 999999999999, 1, 'N', 'N', 20, 1),
  ('受注番号_SEQ', 1, 999999999999, 1, 'N', 'N', 20, 1),
  ('O''HARA_SEQ',  1, 999999999999, 1, 'N', 'N', 20, 1);

-- Stored source carries its own quotes: it is written as Oracle keeps it.
INSERT INTO USER_SOURCE VALUES
  ('Point',      'TYPE',      1, 'TYPE "Point" AS OBJECT ("X" NUMBER, "LEVEL" NUMBER);'),
  ('MyProc',     'PROCEDURE', 1, 'PROCEDURE "MyProc" (p_level IN NUMBER) IS' || char(10)),
  ('MyProc',     'PROCEDURE', 2, 'BEGIN' || char(10)),
  ('MyProc',     'PROCEDURE', 3, '  UPDATE "Orders" SET "LEVEL" = p_level;' || char(10)),
  ('MyProc',     'PROCEDURE', 4, 'END;'),
  ('trg Orders', 'TRIGGER',   1, 'TRIGGER "trg Orders" BEFORE INSERT ON "Orders"' || char(10)),
  ('trg Orders', 'TRIGGER',   2, 'FOR EACH ROW' || char(10)),
  ('trg Orders', 'TRIGGER',   3, 'BEGIN' || char(10)),
  ('trg Orders', 'TRIGGER',   4, '  :NEW."LEVEL" := 1;' || char(10)),
  ('trg Orders', 'TRIGGER',   5, 'END;');
INSERT INTO USER_PROCEDURES (OBJECT_NAME, PROCEDURE_NAME, OBJECT_TYPE) VALUES
  ('MyProc', NULL, 'PROCEDURE');
INSERT INTO USER_TRIGGERS (TRIGGER_NAME, TABLE_NAME) VALUES ('trg Orders', 'Orders');

INSERT INTO ALL_SYNONYMS (OWNER, SYNONYM_NAME, TABLE_OWNER, TABLE_NAME, DB_LINK) VALUES
  ('DEMO',    'Orders_Syn', 'DEMO', 'Orders',       NULL),
  ('PUBLIC', '受注',       'DEMO', '受注',         NULL),
  ('HR',     '2024',       'DEMO', '2024_ARCHIVE', NULL),
  ('HR',     'COMMENTS',   'DEMO', 'COMMENT',      NULL),
  ('HR',     'O''HARA',    'DEMO', 'ORDERS',       NULL);

INSERT INTO ALL_TAB_PRIVS (GRANTOR, GRANTEE, TABLE_SCHEMA, TABLE_NAME, PRIVILEGE, GRANTABLE, HIERARCHY) VALUES
  ('DEMO',     'AppReader', 'DEMO',     'Orders',      'SELECT', 'NO',  'NO'),
  ('DEMO',     'PUBLIC',    'DEMO',     '受注',        'SELECT', 'NO',  'NO'),
  ('DEMO',     '2024_ROLE', 'DEMO',     'order lines', 'INSERT', 'NO',  'NO'),
  ('DEMO',     'O''HARA',   'DEMO',     'ORDERS',      'SELECT', 'YES', 'NO'),
  ('DEMO',     'HR',        'DEMO',     'COMMENT',     'UPDATE', 'NO',  'NO'),
  ('HrAdmin', 'DEMO',       'HrAdmin', 'Jobs',        'SELECT', 'NO',  'NO');
