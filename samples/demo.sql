-- Demo dictionary of schema user DEMO: a small HR and sales application.
-- Loaded after schema.sql. Values are what Oracle 19c shows in these views
-- for such a schema, including its quirks (trailing blanks in defaults,
-- NULL storage values, system-generated constraint names).

-- V$INSTANCE
INSERT INTO "V$INSTANCE" VALUES
  (1, 'orcl', 'dbhost01', '19.0.0.0.0', '2024-04-01 06:12:45', 'OPEN', 'ACTIVE', 'PRIMARY_INSTANCE');

-- USER_TABLES: ASSM tablespace USERS, manual-segment APP_DATA (PRODUCTS),
-- deferred segment with no storage yet (AUDIT_LOG)
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE, PCT_USED, INI_TRANS, MAX_TRANS,
  INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE,
  LOGGING, TEMPORARY, IOT_TYPE, PARTITIONED) VALUES
  ('DEPARTMENTS',  'USERS',    10, NULL, 1, 255, 65536,  1048576, 1,    2147483645, NULL, 'YES', 'N', NULL, 'NO'),
  ('EMPLOYEES',    'USERS',    10, NULL, 1, 255, 65536,  1048576, 1,    2147483645, NULL, 'YES', 'N', NULL, 'NO'),
  ('PRODUCTS',     'APP_DATA', 10, 40,   1, 255, 131072, 131072,  1,    2147483645, 0,    'YES', 'N', NULL, 'NO'),
  ('SALES_ORDERS', 'USERS',    10, NULL, 1, 255, 65536,  1048576, 1,    2147483645, NULL, 'YES', 'N', NULL, 'NO'),
  ('ORDER_LINES',  'USERS',    10, NULL, 1, 255, 65536,  1048576, 1,    2147483645, NULL, 'YES', 'N', NULL, 'NO'),
  ('AUDIT_LOG',    'USERS',    10, NULL, 1, 255, NULL,   NULL,    NULL, NULL,       NULL, 'YES', 'N', NULL, 'NO'),
  ('SHIPMENTS',    'USERS',    10, NULL, 1, 255, 65536,  1048576, 1,    2147483645, NULL, 'YES', 'N', NULL, 'NO');

-- USER_TAB_COLUMNS: tables, then the views' columns (Oracle lists both)
INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION,
  DATA_SCALE, NULLABLE, COLUMN_ID, DATA_DEFAULT, CHAR_LENGTH, CHAR_USED) VALUES
  ('DEPARTMENTS', 'DEPT_NO',        'NUMBER',    22,   4,    0,    'N', 1, NULL, 0, NULL),
  ('DEPARTMENTS', 'DEPT_NAME',      'VARCHAR2',  60,   NULL, NULL, 'N', 2, NULL, 60, 'B'),
  ('DEPARTMENTS', 'DEPT_NAME_KANA', 'NVARCHAR2', 80,   NULL, NULL, 'Y', 3, NULL, 40, 'C'),
  ('DEPARTMENTS', 'LOCATION_CODE',  'CHAR',      3,    NULL, NULL, 'Y', 4, NULL, 3, 'B'),
  ('DEPARTMENTS', 'BUDGET',         'NUMBER',    22,   12,   2,    'Y', 5, NULL, 0, NULL),
  ('DEPARTMENTS', 'CREATED_AT',     'DATE',      7,    NULL, NULL, 'N', 6, 'SYSDATE ', 0, NULL),

  ('EMPLOYEES', 'EMP_NO',         'NUMBER',       22,   6,    0,    'N', 1,  NULL, 0, NULL),
  ('EMPLOYEES', 'EMP_NAME',       'VARCHAR2',     80,   NULL, NULL, 'N', 2,  NULL, 80, 'B'),
  ('EMPLOYEES', 'EMP_NAME_KANJI', 'NVARCHAR2',    60,   NULL, NULL, 'Y', 3,  NULL, 30, 'C'),
  ('EMPLOYEES', 'GENDER',         'NCHAR',        2,    NULL, NULL, 'Y', 4,  NULL, 1, 'C'),
  ('EMPLOYEES', 'EMAIL',          'VARCHAR2',     120,  NULL, NULL, 'Y', 5,  NULL, 120, 'B'),
  ('EMPLOYEES', 'HIRE_DATE',      'DATE',         7,    NULL, NULL, 'N', 6,  'TRUNC(SYSDATE) ', 0, NULL),
  ('EMPLOYEES', 'SALARY',         'NUMBER',       22,   9,    2,    'N', 7,  NULL, 0, NULL),
  ('EMPLOYEES', 'COMMISSION_PCT', 'NUMBER',       22,   3,    2,    'Y', 8,  '0', 0, NULL),
  ('EMPLOYEES', 'DEPT_NO',        'NUMBER',       22,   4,    0,    'Y', 9,  NULL, 0, NULL),
  ('EMPLOYEES', 'MANAGER_NO',     'NUMBER',       22,   6,    0,    'Y', 10, NULL, 0, NULL),
  ('EMPLOYEES', 'ACTIVE_FLAG',    'CHAR',         1,    NULL, NULL, 'N', 11, '''Y''', 1, 'B'),
  ('EMPLOYEES', 'PHOTO',          'BLOB',         4000, NULL, NULL, 'Y', 12, NULL, 0, NULL),
  ('EMPLOYEES', 'RESUME_TEXT',    'CLOB',         4000, NULL, NULL, 'Y', 13, NULL, 0, NULL),
  ('EMPLOYEES', 'UPDATED_AT',     'TIMESTAMP(6)', 11,   NULL, 6,    'Y', 14, 'SYSTIMESTAMP' || char(10), 0, NULL),

  ('PRODUCTS', 'PRODUCT_ID',   'NUMBER',        22,   NULL, 0,    'N', 1,  NULL, 0, NULL),
  ('PRODUCTS', 'PRODUCT_CODE', 'CHAR',          8,    NULL, NULL, 'N', 2,  NULL, 8, 'B'),
  ('PRODUCTS', 'PRODUCT_NAME', 'VARCHAR2',      100,  NULL, NULL, 'N', 3,  NULL, 100, 'B'),
  ('PRODUCTS', 'UNIT_PRICE',   'NUMBER',        22,   10,   2,    'Y', 4,  NULL, 0, NULL),
  ('PRODUCTS', 'WEIGHT_KG',    'BINARY_FLOAT',  4,    NULL, NULL, 'Y', 5,  NULL, 0, NULL),
  ('PRODUCTS', 'DENSITY',      'BINARY_DOUBLE', 8,    NULL, NULL, 'Y', 6,  NULL, 0, NULL),
  ('PRODUCTS', 'RATING',       'FLOAT',         22,   126,  NULL, 'Y', 7,  NULL, 0, NULL),
  ('PRODUCTS', 'STATUS',       'VARCHAR2',      12,   NULL, NULL, 'N', 8,  '''ACTIVE'' ', 12, 'B'),
  ('PRODUCTS', 'DISCONTINUED', 'CHAR',          1,    NULL, NULL, 'Y', 9,  '''N''', 1, 'B'),
  ('PRODUCTS', 'GUID',         'RAW',           16,   NULL, NULL, 'N', 10, 'SYS_GUID() ', 0, NULL),
  ('PRODUCTS', 'DESCRIPTION',  'NCLOB',         4000, NULL, NULL, 'Y', 11, NULL, 0, NULL),
  ('PRODUCTS', 'SPEC_SHEET',   'BFILE',         530,  NULL, NULL, 'Y', 12, NULL, 0, NULL),

  ('SALES_ORDERS', 'ORDER_NO',        'NUMBER',                       22,  10,   0,    'N', 1, NULL, 0, NULL),
  ('SALES_ORDERS', 'ORDER_DATE',      'DATE',                         7,   NULL, NULL, 'N', 2, 'SYSDATE', 0, NULL),
  ('SALES_ORDERS', 'ORDERED_AT',      'TIMESTAMP(6) WITH TIME ZONE',  13,  NULL, 6,    'Y', 3, NULL, 0, NULL),
  ('SALES_ORDERS', 'CUSTOMER_NAME',   'NVARCHAR2',                    200, NULL, NULL, 'N', 4, NULL, 100, 'C'),
  ('SALES_ORDERS', 'EMP_NO',          'NUMBER',                       22,  6,    0,    'Y', 5, NULL, 0, NULL),
  ('SALES_ORDERS', 'TOTAL_AMOUNT',    'NUMBER',                       22,  NULL, NULL, 'Y', 6, NULL, 0, NULL),
  ('SALES_ORDERS', 'DELIVERY_WINDOW', 'INTERVAL DAY(2) TO SECOND(6)', 11,  2,    6,    'Y', 7, 'INTERVAL ''3'' DAY ', 0, NULL),
  ('SALES_ORDERS', 'REMARKS',         'LONG',                         0,   NULL, NULL, 'Y', 8, NULL, 0, NULL),

  ('ORDER_LINES', 'LINE_NO',       'NUMBER', 22, 4,    0, 'N', 1, NULL, 0, NULL),
  ('ORDER_LINES', 'ORDER_NO',      'NUMBER', 22, 10,   0, 'N', 2, NULL, 0, NULL),
  ('ORDER_LINES', 'PRODUCT_ID',    'NUMBER', 22, NULL, 0, 'N', 3, NULL, 0, NULL),
  ('ORDER_LINES', 'QUANTITY',      'NUMBER', 22, 8,    0, 'N', 4, '1 ', 0, NULL),
  ('ORDER_LINES', 'UNIT_PRICE',    'NUMBER', 22, 10,   2, 'N', 5, NULL, 0, NULL),
  ('ORDER_LINES', 'DISCOUNT_RATE', 'NUMBER', 22, 5,    4, 'Y', 6, '0' || char(10), 0, NULL),

  ('AUDIT_LOG', 'LOG_ID',     'NUMBER',                      22,   NULL, NULL, 'N', 1, NULL, 0, NULL),
  ('AUDIT_LOG', 'LOGGED_AT',  'TIMESTAMP(6) WITH TIME ZONE', 13,   NULL, 6,    'N', 2, 'SYSTIMESTAMP ', 0, NULL),
  ('AUDIT_LOG', 'TABLE_NAME', 'VARCHAR2',                    128,  NULL, NULL, 'N', 3, NULL, 128, 'B'),
  ('AUDIT_LOG', 'ACTION',     'CHAR',                        1,    NULL, NULL, 'N', 4, NULL, 1, 'B'),
  ('AUDIT_LOG', 'ROW_REF',    'ROWID',                       10,   NULL, NULL, 'Y', 5, NULL, 0, NULL),
  ('AUDIT_LOG', 'ROW_UREF',   'UROWID',                      4000, NULL, NULL, 'Y', 6, NULL, 0, NULL),
  ('AUDIT_LOG', 'CREATED_BY', 'VARCHAR2',                    30,   NULL, NULL, 'Y', 7,
     'SUBSTR(SYS_CONTEXT(''USERENV'', ''OS_USER''),' || char(10) || '         1, 30)' || char(10), 30, 'B'),
  ('AUDIT_LOG', 'DETAIL',     'CLOB',                        4000, NULL, NULL, 'Y', 8, NULL, 0, NULL),

  ('SHIPMENTS', 'SHIPMENT_NO',  'NUMBER',   22, 10,   0,    'N', 1, NULL, 0, NULL),
  ('SHIPMENTS', 'LINE_NO',      'NUMBER',   22, 4,    0,    'N', 2, NULL, 0, NULL),
  ('SHIPMENTS', 'ORDER_NO',     'NUMBER',   22, 10,   0,    'N', 3, NULL, 0, NULL),
  ('SHIPMENTS', 'CARRIER_CODE', 'VARCHAR2', 8,  NULL, NULL, 'Y', 4, NULL, 8, 'B'),
  ('SHIPMENTS', 'SHIPPED_AT',   'DATE',     7,  NULL, NULL, 'Y', 5, NULL, 0, NULL),

  ('EMP_DEPT_V', 'EMP_NO',    'NUMBER',   22, 6,    0,    'N', 1, NULL, 0, NULL),
  ('EMP_DEPT_V', 'EMP_NAME',  'VARCHAR2', 80, NULL, NULL, 'N', 2, NULL, 80, 'B'),
  ('EMP_DEPT_V', 'DEPT_NAME', 'VARCHAR2', 60, NULL, NULL, 'Y', 3, NULL, 60, 'B'),

  ('ACTIVE_EMPLOYEES_V', 'EMP_NO',      'NUMBER',   22, 6,    0,    'N', 1, NULL, 0, NULL),
  ('ACTIVE_EMPLOYEES_V', 'EMP_NAME',    'VARCHAR2', 80, NULL, NULL, 'N', 2, NULL, 80, 'B'),
  ('ACTIVE_EMPLOYEES_V', 'DEPT_NO',     'NUMBER',   22, 4,    0,    'Y', 3, NULL, 0, NULL),
  ('ACTIVE_EMPLOYEES_V', 'ACTIVE_FLAG', 'CHAR',     1,  NULL, NULL, 'N', 4, NULL, 1, 'B'),

  ('DEPT_HEADCOUNT_V', 'DEPT_NAME', 'VARCHAR2', 60, NULL, NULL, 'Y', 1, NULL, 60, 'B'),
  ('DEPT_HEADCOUNT_V', 'HEADCOUNT', 'NUMBER',   22, NULL, NULL, 'Y', 2, NULL, 0, NULL),

  ('ORDER_SUMMARY_V', '受注番号', 'NUMBER',    22,  10,   0,    'N', 1, NULL, 0, NULL),
  ('ORDER_SUMMARY_V', '受注日',   'DATE',      7,   NULL, NULL, 'N', 2, NULL, 0, NULL),
  ('ORDER_SUMMARY_V', '担当者',   'VARCHAR2',  80,  NULL, NULL, 'Y', 3, NULL, 80, 'B'),
  ('ORDER_SUMMARY_V', '合計金額', 'NUMBER',    22,  NULL, NULL, 'Y', 4, NULL, 0, NULL);

-- USER_TAB_COMMENTS: one row per table and view, commented or not
INSERT INTO USER_TAB_COMMENTS (TABLE_NAME, TABLE_TYPE, COMMENTS) VALUES
  ('DEPARTMENTS',  'TABLE', '部署マスタ'),
  ('EMPLOYEES',    'TABLE', '社員マスタ'),
  ('PRODUCTS',     'TABLE', 'Catalogue of the company''s products'),
  ('SALES_ORDERS', 'TABLE', '受注ヘッダ'),
  ('ORDER_LINES',  'TABLE', NULL),
  ('AUDIT_LOG',    'TABLE', NULL),
  ('SHIPMENTS',    'TABLE', '出荷明細'),
  ('EMP_DEPT_V',   'VIEW',  '社員と所属部署の一覧'),
  ('ACTIVE_EMPLOYEES_V', 'VIEW', NULL),
  ('DEPT_HEADCOUNT_V',   'VIEW', NULL),
  ('ORDER_SUMMARY_V',    'VIEW', '受注の一覧（照会専用）');

-- USER_COL_COMMENTS: one row per column, most without a comment
INSERT INTO USER_COL_COMMENTS (TABLE_NAME, COLUMN_NAME, COMMENTS) VALUES
  ('DEPARTMENTS', 'DEPT_NO', '部署コード'),
  ('DEPARTMENTS', 'DEPT_NAME', '部署名'),
  ('DEPARTMENTS', 'DEPT_NAME_KANA', '部署名（カナ）'),
  ('DEPARTMENTS', 'LOCATION_CODE', NULL),
  ('DEPARTMENTS', 'BUDGET', NULL),
  ('DEPARTMENTS', 'CREATED_AT', NULL),
  ('EMPLOYEES', 'EMP_NO', '社員番号'),
  ('EMPLOYEES', 'EMP_NAME', 'Name in Latin letters'),
  ('EMPLOYEES', 'EMP_NAME_KANJI', '氏名（漢字）'),
  ('EMPLOYEES', 'GENDER', NULL),
  ('EMPLOYEES', 'EMAIL', NULL),
  ('EMPLOYEES', 'HIRE_DATE', NULL),
  ('EMPLOYEES', 'SALARY', '月給（円）'),
  ('EMPLOYEES', 'COMMISSION_PCT', NULL),
  ('EMPLOYEES', 'DEPT_NO', NULL),
  ('EMPLOYEES', 'MANAGER_NO', NULL),
  ('EMPLOYEES', 'ACTIVE_FLAG', NULL),
  ('EMPLOYEES', 'PHOTO', NULL),
  ('EMPLOYEES', 'RESUME_TEXT', NULL),
  ('EMPLOYEES', 'UPDATED_AT', NULL),
  ('PRODUCTS', 'PRODUCT_ID', NULL),
  ('PRODUCTS', 'PRODUCT_CODE', NULL),
  ('PRODUCTS', 'PRODUCT_NAME', NULL),
  ('PRODUCTS', 'UNIT_PRICE', NULL),
  ('PRODUCTS', 'WEIGHT_KG', NULL),
  ('PRODUCTS', 'DENSITY', NULL),
  ('PRODUCTS', 'RATING', NULL),
  ('PRODUCTS', 'STATUS', 'ACTIVE: on sale' || char(13, 10) || 'DISCONTINUED: no longer sold' || char(13, 10) || 'PLANNED: not yet released'),
  ('PRODUCTS', 'DISCONTINUED', NULL),
  ('PRODUCTS', 'GUID', NULL),
  ('PRODUCTS', 'DESCRIPTION', NULL),
  ('PRODUCTS', 'SPEC_SHEET', NULL),
  ('SALES_ORDERS', 'ORDER_NO', '受注番号'),
  ('SALES_ORDERS', 'ORDER_DATE', NULL),
  ('SALES_ORDERS', 'ORDERED_AT', NULL),
  ('SALES_ORDERS', 'CUSTOMER_NAME', 'Customer''s name as printed on the invoice'),
  ('SALES_ORDERS', 'EMP_NO', NULL),
  ('SALES_ORDERS', 'TOTAL_AMOUNT', NULL),
  ('SALES_ORDERS', 'DELIVERY_WINDOW', NULL),
  ('SALES_ORDERS', 'REMARKS', NULL),
  ('ORDER_LINES', 'LINE_NO', NULL),
  ('ORDER_LINES', 'ORDER_NO', NULL),
  ('ORDER_LINES', 'PRODUCT_ID', NULL),
  ('ORDER_LINES', 'QUANTITY', NULL),
  ('ORDER_LINES', 'UNIT_PRICE', NULL),
  ('ORDER_LINES', 'DISCOUNT_RATE', NULL),
  ('AUDIT_LOG', 'LOG_ID', NULL),
  ('AUDIT_LOG', 'LOGGED_AT', NULL),
  ('AUDIT_LOG', 'TABLE_NAME', NULL),
  ('AUDIT_LOG', 'ACTION', NULL),
  ('AUDIT_LOG', 'ROW_REF', NULL),
  ('AUDIT_LOG', 'ROW_UREF', NULL),
  ('AUDIT_LOG', 'CREATED_BY', NULL),
  ('AUDIT_LOG', 'DETAIL', NULL),
  ('SHIPMENTS', 'SHIPMENT_NO', NULL),
  ('SHIPMENTS', 'LINE_NO', NULL),
  ('SHIPMENTS', 'ORDER_NO', NULL),
  ('SHIPMENTS', 'CARRIER_CODE', '運送会社コード（MASTER.CARRIERS）'),
  ('SHIPMENTS', 'SHIPPED_AT', NULL),
  ('EMP_DEPT_V', 'EMP_NO', NULL),
  ('EMP_DEPT_V', 'EMP_NAME', NULL),
  ('EMP_DEPT_V', 'DEPT_NAME', NULL),
  ('ACTIVE_EMPLOYEES_V', 'EMP_NO', NULL),
  ('ACTIVE_EMPLOYEES_V', 'EMP_NAME', NULL),
  ('ACTIVE_EMPLOYEES_V', 'DEPT_NO', NULL),
  ('ACTIVE_EMPLOYEES_V', 'ACTIVE_FLAG', NULL),
  ('DEPT_HEADCOUNT_V', 'DEPT_NAME', NULL),
  ('DEPT_HEADCOUNT_V', 'HEADCOUNT', NULL),
  ('ORDER_SUMMARY_V', '受注番号', NULL),
  ('ORDER_SUMMARY_V', '受注日', NULL),
  ('ORDER_SUMMARY_V', '担当者', NULL),
  ('ORDER_SUMMARY_V', '合計金額', NULL);

-- USER_INDEXES: constraint indexes share the constraint's name; a deferrable
-- unique constraint gets a non-unique index; AUDIT_LOG has no segment yet
INSERT INTO USER_INDEXES (INDEX_NAME, INDEX_TYPE, TABLE_OWNER, TABLE_NAME, TABLE_TYPE, UNIQUENESS,
  TABLESPACE_NAME, INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE, STATUS) VALUES
  ('PK_DEPARTMENTS',     'NORMAL', 'DEMO', 'DEPARTMENTS',  'TABLE', 'UNIQUE',    'INDX',     65536,  1048576, 1,    2147483645, NULL, 'VALID'),
  ('UK_DEPT_NAME_LOC',   'NORMAL', 'DEMO', 'DEPARTMENTS',  'TABLE', 'NONUNIQUE', 'INDX',     65536,  1048576, 1,    2147483645, NULL, 'VALID'),
  ('PK_EMPLOYEES',       'NORMAL', 'DEMO', 'EMPLOYEES',    'TABLE', 'UNIQUE',    'INDX',     65536,  1048576, 1,    2147483645, NULL, 'VALID'),
  ('UK_EMP_EMAIL',       'NORMAL', 'DEMO', 'EMPLOYEES',    'TABLE', 'UNIQUE',    'INDX',     65536,  1048576, 1,    2147483645, NULL, 'VALID'),
  ('IX_EMP_DEPT',        'NORMAL', 'DEMO', 'EMPLOYEES',    'TABLE', 'NONUNIQUE', 'INDX',     65536,  1048576, 1,    2147483645, NULL, 'VALID'),
  ('IX_EMP_NAME_HIRE',   'NORMAL', 'DEMO', 'EMPLOYEES',    'TABLE', 'NONUNIQUE', 'INDX',     65536,  1048576, 1,    2147483645, NULL, 'VALID'),
  ('PK_PRODUCTS',        'NORMAL', 'DEMO', 'PRODUCTS',     'TABLE', 'UNIQUE',    'APP_DATA', 131072, 131072,  1,    2147483645, 0,    'VALID'),
  ('SYS_C0012358',       'NORMAL', 'DEMO', 'PRODUCTS',     'TABLE', 'UNIQUE',    'APP_DATA', 131072, 131072,  1,    2147483645, 0,    'VALID'),
  ('UX_PRODUCTS_GUID',   'NORMAL', 'DEMO', 'PRODUCTS',     'TABLE', 'UNIQUE',    'APP_DATA', 131072, 131072,  1,    2147483645, 0,    'VALID'),
  ('PK_SALES_ORDERS',    'NORMAL', 'DEMO', 'SALES_ORDERS', 'TABLE', 'UNIQUE',    'USERS',    65536,  1048576, 1,    2147483645, NULL, 'VALID'),
  ('IX_ORDERS_EMP_DATE', 'NORMAL', 'DEMO', 'SALES_ORDERS', 'TABLE', 'NONUNIQUE', 'INDX',     65536,  1048576, 1,    2147483645, NULL, 'VALID'),
  ('PK_ORDER_LINES',     'NORMAL', 'DEMO', 'ORDER_LINES',  'TABLE', 'UNIQUE',    'USERS',    65536,  1048576, 1,    2147483645, NULL, 'VALID'),
  ('IX_AUDIT_LOGGED',    'NORMAL', 'DEMO', 'AUDIT_LOG',    'TABLE', 'NONUNIQUE', 'USERS',    NULL,   NULL,    NULL, NULL,       NULL, 'VALID'),
  ('PK_SHIPMENTS',       'NORMAL', 'DEMO', 'SHIPMENTS',    'TABLE', 'UNIQUE',    'INDX',     65536,  1048576, 1,    2147483645, NULL, 'VALID');

-- USER_IND_COLUMNS: PK_ORDER_LINES lists ORDER_NO before LINE_NO, unlike the table
INSERT INTO USER_IND_COLUMNS (INDEX_NAME, TABLE_NAME, COLUMN_NAME, COLUMN_POSITION, COLUMN_LENGTH, DESCEND) VALUES
  ('PK_DEPARTMENTS',     'DEPARTMENTS',  'DEPT_NO',       1, 22,  'ASC'),
  ('UK_DEPT_NAME_LOC',   'DEPARTMENTS',  'DEPT_NAME',     1, 60,  'ASC'),
  ('UK_DEPT_NAME_LOC',   'DEPARTMENTS',  'LOCATION_CODE', 2, 3,   'ASC'),
  ('PK_EMPLOYEES',       'EMPLOYEES',    'EMP_NO',        1, 22,  'ASC'),
  ('UK_EMP_EMAIL',       'EMPLOYEES',    'EMAIL',         1, 120, 'ASC'),
  ('IX_EMP_DEPT',        'EMPLOYEES',    'DEPT_NO',       1, 22,  'ASC'),
  ('IX_EMP_NAME_HIRE',   'EMPLOYEES',    'EMP_NAME',      1, 80,  'ASC'),
  ('IX_EMP_NAME_HIRE',   'EMPLOYEES',    'HIRE_DATE',     2, 7,   'ASC'),
  ('PK_PRODUCTS',        'PRODUCTS',     'PRODUCT_ID',    1, 22,  'ASC'),
  ('SYS_C0012358',       'PRODUCTS',     'PRODUCT_CODE',  1, 8,   'ASC'),
  ('UX_PRODUCTS_GUID',   'PRODUCTS',     'GUID',          1, 16,  'ASC'),
  ('PK_SALES_ORDERS',    'SALES_ORDERS', 'ORDER_NO',      1, 22,  'ASC'),
  ('IX_ORDERS_EMP_DATE', 'SALES_ORDERS', 'EMP_NO',        1, 22,  'ASC'),
  ('IX_ORDERS_EMP_DATE', 'SALES_ORDERS', 'ORDER_DATE',    2, 7,   'ASC'),
  ('PK_ORDER_LINES',     'ORDER_LINES',  'ORDER_NO',      1, 22,  'ASC'),
  ('PK_ORDER_LINES',     'ORDER_LINES',  'LINE_NO',       2, 22,  'ASC'),
  ('IX_AUDIT_LOGGED',    'AUDIT_LOG',    'LOGGED_AT',     1, 13,  'ASC'),
  ('PK_SHIPMENTS',       'SHIPMENTS',    'SHIPMENT_NO',   1, 22,  'ASC');

-- USER_CONSTRAINTS: NOT NULL checks are system-named; PRODUCTS.PRODUCT_ID and
-- SALES_ORDERS.ORDER_NO are NOT NULL only through their primary key. Foreign keys:
-- a cascade, a set null, a disabled one, a deferrable one over two columns listed in
-- the order of ORDER_LINES' key (not of its table), one not validated to another
-- user's table. The views' WITH CHECK OPTION and WITH READ ONLY are constraints V and O
INSERT INTO USER_CONSTRAINTS (OWNER, CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, SEARCH_CONDITION,
  R_OWNER, R_CONSTRAINT_NAME, DELETE_RULE, STATUS, "DEFERRABLE", DEFERRED, VALIDATED, GENERATED,
  INDEX_OWNER, INDEX_NAME) VALUES
  ('DEMO', 'SYS_C0012341', 'C', 'DEPARTMENTS', '"DEPT_NO" IS NOT NULL',    NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012342', 'C', 'DEPARTMENTS', '"DEPT_NAME" IS NOT NULL',  NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012343', 'C', 'DEPARTMENTS', '"CREATED_AT" IS NOT NULL', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'PK_DEPARTMENTS',   'P', 'DEPARTMENTS', NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'PK_DEPARTMENTS'),
  ('DEMO', 'UK_DEPT_NAME_LOC', 'U', 'DEPARTMENTS', NULL, NULL, NULL, NULL, 'ENABLED', 'DEFERRABLE',     'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'UK_DEPT_NAME_LOC'),

  ('DEMO', 'SYS_C0012346', 'C', 'EMPLOYEES', '"EMP_NO" IS NOT NULL',      NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012347', 'C', 'EMPLOYEES', '"EMP_NAME" IS NOT NULL',    NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012348', 'C', 'EMPLOYEES', '"HIRE_DATE" IS NOT NULL',   NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012349', 'C', 'EMPLOYEES', '"SALARY" IS NOT NULL',      NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012350', 'C', 'EMPLOYEES', '"ACTIVE_FLAG" IS NOT NULL', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'CK_EMP_SAL',    'C', 'EMPLOYEES', 'salary > 0',                NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),
  ('DEMO', 'CK_EMP_ACTIVE', 'C', 'EMPLOYEES', 'active_flag IN (''Y'', ''N'')', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),
  ('DEMO', 'PK_EMPLOYEES',  'P', 'EMPLOYEES', NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'PK_EMPLOYEES'),
  ('DEMO', 'UK_EMP_EMAIL',  'U', 'EMPLOYEES', NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'UK_EMP_EMAIL'),
  ('DEMO', 'FK_EMP_DEPT',   'R', 'EMPLOYEES', NULL, 'DEMO', 'PK_DEPARTMENTS', 'NO ACTION', 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),
  ('DEMO', 'FK_EMP_MANAGER', 'R', 'EMPLOYEES', NULL, 'DEMO', 'PK_EMPLOYEES', 'NO ACTION', 'DISABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'NOT VALIDATED', 'USER NAME', NULL, NULL),

  ('DEMO', 'SYS_C0012353', 'C', 'PRODUCTS', '"PRODUCT_CODE" IS NOT NULL', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012354', 'C', 'PRODUCTS', '"PRODUCT_NAME" IS NOT NULL', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012355', 'C', 'PRODUCTS', '"STATUS" IS NOT NULL',       NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012356', 'C', 'PRODUCTS', '"GUID" IS NOT NULL',         NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'CK_PROD_STATUS', 'C', 'PRODUCTS',
     'status IN (''ACTIVE'', ''DISCONTINUED'',' || char(10) || '                  ''PLANNED'')',
     NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),
  ('DEMO', 'PK_PRODUCTS',  'P', 'PRODUCTS', NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'PK_PRODUCTS'),
  ('DEMO', 'SYS_C0012358', 'U', 'PRODUCTS', NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', 'DEMO', 'SYS_C0012358'),

  ('DEMO', 'SYS_C0012360', 'C', 'SALES_ORDERS', '"ORDER_DATE" IS NOT NULL',    NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012361', 'C', 'SALES_ORDERS', '"CUSTOMER_NAME" IS NOT NULL', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'PK_SALES_ORDERS', 'P', 'SALES_ORDERS', NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'PK_SALES_ORDERS'),
  ('DEMO', 'FK_ORDER_EMP',    'R', 'SALES_ORDERS', NULL, 'DEMO', 'PK_EMPLOYEES', 'SET NULL', 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),

  ('DEMO', 'SYS_C0012364', 'C', 'ORDER_LINES', '"LINE_NO" IS NOT NULL',    NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012365', 'C', 'ORDER_LINES', '"ORDER_NO" IS NOT NULL',   NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012366', 'C', 'ORDER_LINES', '"PRODUCT_ID" IS NOT NULL', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012367', 'C', 'ORDER_LINES', '"QUANTITY" IS NOT NULL',   NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012368', 'C', 'ORDER_LINES', '"UNIT_PRICE" IS NOT NULL', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'CK_LINE_QTY', 'C', 'ORDER_LINES', 'quantity > 0', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),
  ('DEMO', 'PK_ORDER_LINES',  'P', 'ORDER_LINES', NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'PK_ORDER_LINES'),
  ('DEMO', 'FK_LINE_ORDER',   'R', 'ORDER_LINES', NULL, 'DEMO', 'PK_SALES_ORDERS', 'CASCADE',   'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),
  ('DEMO', 'FK_LINE_PRODUCT', 'R', 'ORDER_LINES', NULL, 'DEMO', 'PK_PRODUCTS',     'NO ACTION', 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', NULL, NULL),

  ('DEMO', 'SYS_C0012372', 'C', 'AUDIT_LOG', '"LOG_ID" IS NOT NULL',     NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012373', 'C', 'AUDIT_LOG', '"LOGGED_AT" IS NOT NULL',  NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012374', 'C', 'AUDIT_LOG', '"TABLE_NAME" IS NOT NULL', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012375', 'C', 'AUDIT_LOG', '"ACTION" IS NOT NULL',     NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),

  ('DEMO', 'SYS_C0012380', 'C', 'SHIPMENTS', '"SHIPMENT_NO" IS NOT NULL', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012381', 'C', 'SHIPMENTS', '"LINE_NO" IS NOT NULL',     NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012382', 'C', 'SHIPMENTS', '"ORDER_NO" IS NOT NULL',    NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'PK_SHIPMENTS',    'P', 'SHIPMENTS', NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'PK_SHIPMENTS'),
  ('DEMO', 'FK_SHIP_LINE',    'R', 'SHIPMENTS', NULL, 'DEMO',   'PK_ORDER_LINES', 'NO ACTION', 'ENABLED', 'DEFERRABLE',     'DEFERRED',  'VALIDATED',     'USER NAME', NULL, NULL),
  ('DEMO', 'FK_SHIP_CARRIER', 'R', 'SHIPMENTS', NULL, 'MASTER', 'PK_CARRIERS',    'NO ACTION', 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'NOT VALIDATED', 'USER NAME', NULL, NULL),

  ('DEMO', 'CK_ACTIVE_EMPLOYEES_V', 'V', 'ACTIVE_EMPLOYEES_V', NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'NOT VALIDATED', 'USER NAME', NULL, NULL),
  ('DEMO', 'SYS_C0012390', 'O', 'ORDER_SUMMARY_V', NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'NOT VALIDATED', 'GENERATED NAME', NULL, NULL);

-- USER_CONS_COLUMNS: the columns of DEMO's keys, in key order
INSERT INTO USER_CONS_COLUMNS (OWNER, CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, POSITION) VALUES
  ('DEMO', 'PK_DEPARTMENTS',   'DEPARTMENTS',  'DEPT_NO',       1),
  ('DEMO', 'UK_DEPT_NAME_LOC', 'DEPARTMENTS',  'DEPT_NAME',     1),
  ('DEMO', 'UK_DEPT_NAME_LOC', 'DEPARTMENTS',  'LOCATION_CODE', 2),
  ('DEMO', 'PK_EMPLOYEES',     'EMPLOYEES',    'EMP_NO',        1),
  ('DEMO', 'UK_EMP_EMAIL',     'EMPLOYEES',    'EMAIL',         1),
  ('DEMO', 'FK_EMP_DEPT',      'EMPLOYEES',    'DEPT_NO',       1),
  ('DEMO', 'FK_EMP_MANAGER',   'EMPLOYEES',    'MANAGER_NO',    1),
  ('DEMO', 'PK_PRODUCTS',      'PRODUCTS',     'PRODUCT_ID',    1),
  ('DEMO', 'SYS_C0012358',     'PRODUCTS',     'PRODUCT_CODE',  1),
  ('DEMO', 'PK_SALES_ORDERS',  'SALES_ORDERS', 'ORDER_NO',      1),
  ('DEMO', 'FK_ORDER_EMP',     'SALES_ORDERS', 'EMP_NO',        1),
  ('DEMO', 'PK_ORDER_LINES',   'ORDER_LINES',  'ORDER_NO',      1),
  ('DEMO', 'PK_ORDER_LINES',   'ORDER_LINES',  'LINE_NO',       2),
  ('DEMO', 'FK_LINE_ORDER',    'ORDER_LINES',  'ORDER_NO',      1),
  ('DEMO', 'FK_LINE_PRODUCT',  'ORDER_LINES',  'PRODUCT_ID',    1),
  ('DEMO', 'PK_SHIPMENTS',     'SHIPMENTS',    'SHIPMENT_NO',   1),
  ('DEMO', 'FK_SHIP_LINE',     'SHIPMENTS',    'LINE_NO',       2),
  ('DEMO', 'FK_SHIP_LINE',     'SHIPMENTS',    'ORDER_NO',      1),
  ('DEMO', 'FK_SHIP_CARRIER',  'SHIPMENTS',    'CARRIER_CODE',  1);

-- ALL_CONS_COLUMNS: DEMO's own, and the keys of others' tables DEMO may read
INSERT INTO ALL_CONS_COLUMNS (OWNER, CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, POSITION)
  SELECT OWNER, CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, POSITION FROM USER_CONS_COLUMNS;
INSERT INTO ALL_CONS_COLUMNS (OWNER, CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, POSITION) VALUES
  ('MASTER', 'PK_CARRIERS', 'CARRIERS', 'CARRIER_CODE', 1),
  ('HR',     'JOB_ID_PK',   'JOBS',     'JOB_ID',       1);

-- USER_VIEWS: each query as typed, without CREATE VIEW ... AS and without its check
-- option; ORDER_SUMMARY_V has Japanese column aliases, a blank line and a final line break
INSERT INTO USER_VIEWS (VIEW_NAME, TEXT) VALUES
  ('EMP_DEPT_V', 'SELECT e.emp_no, e.emp_name, d.dept_name
  FROM employees e LEFT OUTER JOIN departments d
    ON d.dept_no = e.dept_no'),
  ('ACTIVE_EMPLOYEES_V', 'SELECT emp_no, emp_name, dept_no, active_flag
  FROM employees
 WHERE active_flag = ''Y'''),
  ('DEPT_HEADCOUNT_V', 'SELECT dept_name, COUNT(*) headcount
  FROM emp_dept_v
 GROUP BY dept_name'),
  ('ORDER_SUMMARY_V', 'SELECT o.order_no     受注番号,
       o.order_date   受注日,
       v.emp_name     担当者,

       o.total_amount 合計金額
  FROM sales_orders o
  LEFT JOIN emp_dept_v v ON v.emp_no = o.emp_no
');
-- CRs are dropped so a CR LF checkout of this file yields the same texts
UPDATE USER_VIEWS SET TEXT = replace(TEXT, char(13), '');
UPDATE USER_VIEWS SET TEXT_LENGTH = length(CAST(TEXT AS BLOB));

-- USER_DEPENDENCIES: the views' and some code's; only a view on a view orders the views
INSERT INTO USER_DEPENDENCIES (NAME, TYPE, REFERENCED_OWNER, REFERENCED_NAME, REFERENCED_TYPE,
  REFERENCED_LINK_NAME, DEPENDENCY_TYPE) VALUES
  ('EMP_DEPT_V',         'VIEW',         'DEMO', 'EMPLOYEES',    'TABLE',    NULL, 'HARD'),
  ('EMP_DEPT_V',         'VIEW',         'DEMO', 'DEPARTMENTS',  'TABLE',    NULL, 'HARD'),
  ('ACTIVE_EMPLOYEES_V', 'VIEW',         'DEMO', 'EMPLOYEES',    'TABLE',    NULL, 'HARD'),
  ('DEPT_HEADCOUNT_V',   'VIEW',         'DEMO', 'EMP_DEPT_V',   'VIEW',     NULL, 'HARD'),
  ('ORDER_SUMMARY_V',    'VIEW',         'DEMO', 'SALES_ORDERS', 'TABLE',    NULL, 'HARD'),
  ('ORDER_SUMMARY_V',    'VIEW',         'DEMO', 'EMP_DEPT_V',   'VIEW',     NULL, 'HARD'),
  ('EMP_API',            'PACKAGE BODY', 'DEMO', 'EMPLOYEES',    'TABLE',    NULL, 'HARD'),
  ('EMP_API',            'PACKAGE BODY', 'DEMO', 'EMP_SEQ',      'SEQUENCE', NULL, 'HARD'),
  ('TRG_EMP_BI',         'TRIGGER',      'DEMO', 'EMPLOYEES',    'TABLE',    NULL, 'HARD');

-- USER_SEQUENCES: numbers beyond 64 bits are TEXT so they stay exact
INSERT INTO USER_SEQUENCES (SEQUENCE_NAME, MIN_VALUE, MAX_VALUE, INCREMENT_BY, CYCLE_FLAG, ORDER_FLAG,
  CACHE_SIZE, LAST_NUMBER) VALUES
  ('EMP_SEQ',         1, '999999999999999999999999999', 1, 'N', 'N', 20, 1241),
  ('ORDER_SEQ',       1, 9999999999, 1, 'Y', 'N', 20, 100061),
  ('CREDIT_NOTE_SEQ', '-99999999999999999999999999', -1, -1, 'N', 'N', 20, -81),
  ('AUDIT_SEQ',       1, '999999999999999999999999999', 1, 'N', 'Y', 0, 58213);

-- USER_SOURCE: each unit is written out whole and cut into one row per line,
-- every line but the last keeping its LF; CRs are dropped so a CR LF checkout
-- of this file yields the same rows
WITH RECURSIVE unit(name, type, src) AS (VALUES
('MONEY_T', 'TYPE', 'TYPE money_t AS OBJECT (
  amount   NUMBER(12,2),
  currency CHAR(3),
  MEMBER FUNCTION to_string RETURN VARCHAR2,
  MEMBER FUNCTION plus (p_other IN money_t) RETURN money_t
);'),
('MONEY_T', 'TYPE BODY', 'TYPE BODY money_t AS
  MEMBER FUNCTION to_string RETURN VARCHAR2 IS
  BEGIN
    -- 例: 1,234.00 JPY
    RETURN TRIM(TO_CHAR(amount, ''999G999G999G990D00'')) || '' '' || currency;
  END to_string;

  MEMBER FUNCTION plus (p_other IN money_t) RETURN money_t IS
  BEGIN
    IF p_other.currency <> currency THEN
      RAISE_APPLICATION_ERROR(-20010, ''Currency mismatch'');
    END IF;
    RETURN money_t(amount + p_other.amount, currency);
  END plus;
END;'),
('RAISE_SALARY', 'PROCEDURE', 'PROCEDURE raise_salary (
  p_emp_no IN employees.emp_no%TYPE,
  p_pct    IN NUMBER
) AS
BEGIN
  UPDATE employees
     SET salary = ROUND(salary * (1 + p_pct / 100), 2)
   WHERE emp_no = p_emp_no;
  IF SQL%ROWCOUNT = 0 THEN
    RAISE_APPLICATION_ERROR(-20001, ''Employee '' || p_emp_no || '' not found'');
  END IF;
END raise_salary;'),
('GET_DEPT_NAME', 'FUNCTION', 'FUNCTION get_dept_name (p_dept_no IN NUMBER) RETURN VARCHAR2 AS
  v_name departments.dept_name%TYPE;
BEGIN
  SELECT dept_name INTO v_name FROM departments WHERE dept_no = p_dept_no;
  RETURN v_name;
EXCEPTION
  WHEN NO_DATA_FOUND THEN
    RETURN NULL;
END get_dept_name;'),
('EMP_API', 'PACKAGE', 'PACKAGE emp_api AS
  -- 社員データの登録・退職処理
  FUNCTION headcount RETURN NUMBER;
  FUNCTION headcount (p_dept_no IN NUMBER) RETURN NUMBER;
  PROCEDURE hire (p_name IN VARCHAR2, p_dept_no IN NUMBER, p_salary IN NUMBER,
                  p_emp_no OUT NUMBER);
  PROCEDURE dismiss (p_emp_no IN NUMBER);
END emp_api;'),
('EMP_API', 'PACKAGE BODY', 'PACKAGE BODY emp_api AS
  FUNCTION headcount RETURN NUMBER IS
    v_count NUMBER;
  BEGIN
    -- 在籍中の社員数を返す
    SELECT COUNT(*) INTO v_count FROM employees WHERE active_flag = ''Y'';
    RETURN v_count;
  END headcount;

  FUNCTION headcount (p_dept_no IN NUMBER) RETURN NUMBER IS
    v_count NUMBER;
  BEGIN
    SELECT COUNT(*) INTO v_count FROM employees
     WHERE active_flag = ''Y'' AND dept_no = p_dept_no;
    RETURN v_count;
  END headcount;

  PROCEDURE hire (p_name IN VARCHAR2, p_dept_no IN NUMBER, p_salary IN NUMBER,
                  p_emp_no OUT NUMBER) IS
  BEGIN
    INSERT INTO employees (emp_no, emp_name, dept_no, salary)
    VALUES (emp_seq.NEXTVAL, p_name, p_dept_no, p_salary)
    RETURNING emp_no INTO p_emp_no;
  END hire;

  PROCEDURE dismiss (p_emp_no IN NUMBER) IS
  BEGIN
    UPDATE employees SET active_flag = ''N'' WHERE emp_no = p_emp_no;
  END dismiss;
END emp_api;'),
('TRG_EMP_BI', 'TRIGGER', 'TRIGGER trg_emp_bi
BEFORE INSERT ON employees
FOR EACH ROW
BEGIN
  IF :NEW.emp_no IS NULL THEN
    :NEW.emp_no := emp_seq.NEXTVAL;
  END IF;
  :NEW.updated_at := SYSTIMESTAMP;
END;'),
('TRG_ORDERS_AUDIT', 'TRIGGER', 'TRIGGER trg_orders_audit
AFTER INSERT OR UPDATE OR DELETE ON sales_orders
FOR EACH ROW
DECLARE
  v_action CHAR(1);
BEGIN
  -- 受注の変更を監査ログに記録する
  v_action := CASE WHEN INSERTING THEN ''I'' WHEN UPDATING THEN ''U'' ELSE ''D'' END;
  INSERT INTO audit_log (log_id, table_name, action, detail)
  VALUES (audit_seq.NEXTVAL, ''SALES_ORDERS'', v_action,
          ''order '' || NVL(:NEW.order_no, :OLD.order_no));
END;')
),
split(name, type, line, text, rest) AS (
  SELECT name, type, 0, NULL, replace(src, char(13), '') FROM unit
  UNION ALL
  SELECT name, type, line + 1,
         CASE WHEN instr(rest, char(10)) > 0 THEN substr(rest, 1, instr(rest, char(10))) ELSE rest END,
         CASE WHEN instr(rest, char(10)) > 0 THEN substr(rest, instr(rest, char(10)) + 1) ELSE '' END
  FROM split WHERE rest <> ''
)
INSERT INTO USER_SOURCE (NAME, TYPE, LINE, TEXT)
  SELECT name, type, line, text FROM split WHERE line > 0 ORDER BY name, type, line;

-- USER_PROCEDURES: standalone units one row; a package a row plus one per
-- subprogram; a type one per method; a trigger one row
INSERT INTO USER_PROCEDURES (OBJECT_NAME, PROCEDURE_NAME, OBJECT_ID, SUBPROGRAM_ID, OVERLOAD,
  OBJECT_TYPE, AUTHID) VALUES
  ('MONEY_T',          'TO_STRING', 74231, 1, NULL, 'TYPE',      'DEFINER'),
  ('MONEY_T',          'PLUS',      74231, 2, NULL, 'TYPE',      'DEFINER'),
  ('RAISE_SALARY',     NULL,        74240, 1, NULL, 'PROCEDURE', 'DEFINER'),
  ('GET_DEPT_NAME',    NULL,        74241, 1, NULL, 'FUNCTION',  'DEFINER'),
  ('EMP_API',          NULL,        74242, 0, NULL, 'PACKAGE',   'DEFINER'),
  ('EMP_API',          'HEADCOUNT', 74242, 1, '1',  'PACKAGE',   'DEFINER'),
  ('EMP_API',          'HEADCOUNT', 74242, 2, '2',  'PACKAGE',   'DEFINER'),
  ('EMP_API',          'HIRE',      74242, 3, NULL, 'PACKAGE',   'DEFINER'),
  ('EMP_API',          'DISMISS',   74242, 4, NULL, 'PACKAGE',   'DEFINER'),
  ('TRG_EMP_BI',       NULL,        74250, 1, NULL, 'TRIGGER',   'DEFINER'),
  ('TRG_ORDERS_AUDIT', NULL,        74251, 1, NULL, 'TRIGGER',   'DEFINER');

-- USER_TRIGGERS (ACTION_TYPE is blank-padded in Oracle)
INSERT INTO USER_TRIGGERS (TRIGGER_NAME, TRIGGER_TYPE, TRIGGERING_EVENT, TABLE_OWNER,
  BASE_OBJECT_TYPE, TABLE_NAME, STATUS, ACTION_TYPE) VALUES
  ('TRG_EMP_BI',       'BEFORE EACH ROW', 'INSERT',                     'DEMO', 'TABLE', 'EMPLOYEES',    'ENABLED', 'PL/SQL     '),
  ('TRG_ORDERS_AUDIT', 'AFTER EACH ROW',  'INSERT OR UPDATE OR DELETE', 'DEMO', 'TABLE', 'SALES_ORDERS', 'ENABLED', 'PL/SQL     ');

-- ALL_SYNONYMS: DEMO sees its own, public ones and others' that point at its objects
INSERT INTO ALL_SYNONYMS (OWNER, SYNONYM_NAME, TABLE_OWNER, TABLE_NAME, DB_LINK) VALUES
  ('PUBLIC',   'EMPLOYEES',    'DEMO',      'EMPLOYEES',    NULL),
  ('PUBLIC',   'EMP_API',      'DEMO',      'EMP_API',      NULL),
  ('REPORTER', 'ORDERS',       'DEMO',      'SALES_ORDERS', NULL),
  ('DEMO',     'JOBS',         'HR',        'JOBS',         NULL),
  ('DEMO',     'REMOTE_STOCK', 'WAREHOUSE', 'STOCK',        'WHDB.EXAMPLE.COM'),
  ('PUBLIC',   'DUAL',         'SYS',       'DUAL',         NULL);

-- ALL_TAB_PRIVS: DEMO's grants, a re-grant by REPORTER, and grants DEMO received
INSERT INTO ALL_TAB_PRIVS (GRANTOR, GRANTEE, TABLE_SCHEMA, TABLE_NAME, PRIVILEGE, GRANTABLE, HIERARCHY) VALUES
  ('DEMO',     'REPORTER', 'DEMO', 'EMPLOYEES',    'SELECT',  'NO',  'NO'),
  ('DEMO',     'REPORTER', 'DEMO', 'SALES_ORDERS', 'SELECT',  'YES', 'NO'),
  ('DEMO',     'REPORTER', 'DEMO', 'ORDER_LINES',  'SELECT',  'NO',  'NO'),
  ('DEMO',     'HR_CLERK', 'DEMO', 'EMPLOYEES',    'SELECT',  'NO',  'NO'),
  ('DEMO',     'HR_CLERK', 'DEMO', 'EMPLOYEES',    'INSERT',  'NO',  'NO'),
  ('DEMO',     'HR_CLERK', 'DEMO', 'EMPLOYEES',    'UPDATE',  'NO',  'NO'),
  ('DEMO',     'PUBLIC',   'DEMO', 'DEPARTMENTS',  'SELECT',  'NO',  'NO'),
  ('DEMO',     'APP_USER', 'DEMO', 'EMP_API',      'EXECUTE', 'NO',  'NO'),
  ('DEMO',     'APP_USER', 'DEMO', 'ORDER_SEQ',    'SELECT',  'NO',  'NO'),
  ('REPORTER', 'ANALYST',  'DEMO', 'SALES_ORDERS', 'SELECT',  'NO',  'NO'),
  ('SYS',      'DEMO',     'SYS',  'DBMS_LOCK',    'EXECUTE', 'NO',  'NO'),
  ('SYS',      'PUBLIC',   'SYS',  'DUAL',         'SELECT',  'YES', 'NO'),
  ('HR',       'DEMO',     'HR',   'JOBS',         'SELECT',  'NO',  'NO'),
  ('MASTER',   'DEMO',     'MASTER', 'CARRIERS',   'REFERENCES', 'NO', 'NO');

-- Tables and columns of current releases. The views' new columns for the tables above:
UPDATE USER_TABLES SET NESTED = 'NO', SECONDARY = 'N', DROPPED = 'NO';

-- CUSTOMERS: an identity column always generated, character-semantics columns for
-- Japanese names (4 bytes a character in AL32UTF8), a virtual column, an invisible
-- column and the hidden column of extended statistics. CUSTOMER_CONTACTS: an identity
-- column generated by default. Two global temporary tables, one of each duration; an
-- index-organised table with its overflow table; a range-partitioned table with an
-- interval, and a list-partitioned one with a local index.
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE, PCT_USED, INI_TRANS, MAX_TRANS,
  INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE, LOGGING, TEMPORARY,
  DURATION, IOT_TYPE, IOT_NAME, PARTITIONED, NESTED, SECONDARY, DROPPED) VALUES
  ('CUSTOMERS',          'USERS', 10,   NULL, 1,    255,  65536, 1048576, 1,    2147483645, NULL, 'YES', 'N', NULL,              NULL,           NULL,             'NO',  'NO', 'N', 'NO'),
  ('CUSTOMER_CONTACTS',  'USERS', 10,   NULL, 1,    255,  65536, 1048576, 1,    2147483645, NULL, 'YES', 'N', NULL,              NULL,           NULL,             'NO',  'NO', 'N', 'NO'),
  ('ORDER_CALC_TMP',     NULL,    10,   40,   1,    255,  NULL,  NULL,    NULL, NULL,       NULL, 'NO',  'Y', 'SYS$TRANSACTION', NULL,           NULL,             'NO',  'NO', 'N', 'NO'),
  ('CART_SESSION_TMP',   NULL,    10,   40,   1,    255,  NULL,  NULL,    NULL, NULL,       NULL, 'NO',  'Y', 'SYS$SESSION',     NULL,           NULL,             'NO',  'NO', 'N', 'NO'),
  ('CURRENCY_RATES',     NULL,    0,    0,    NULL, NULL, NULL,  NULL,    NULL, NULL,       NULL, NULL,  'N', NULL,              'IOT',          NULL,             'NO',  'NO', 'N', 'NO'),
  ('SYS_IOT_OVER_74230', 'USERS', 10,   NULL, 1,    255,  65536, 1048576, 1,    2147483645, NULL, 'YES', 'N', NULL,              'IOT_OVERFLOW', 'CURRENCY_RATES', 'NO',  'NO', 'N', 'NO'),
  ('SALES_HISTORY',      NULL,    NULL, NULL, NULL, NULL, NULL,  NULL,    NULL, NULL,       NULL, NULL,  'N', NULL,              NULL,           NULL,             'YES', 'NO', 'N', NULL),
  ('REGIONAL_STORES',    NULL,    NULL, NULL, NULL, NULL, NULL,  NULL,    NULL, NULL,       NULL, NULL,  'N', NULL,              NULL,           NULL,             'YES', 'NO', 'N', NULL);

INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION,
  DATA_SCALE, NULLABLE, COLUMN_ID, DATA_DEFAULT, CHAR_LENGTH, CHAR_USED) VALUES
  ('CUSTOMERS', 'CUSTOMER_ID',      'NUMBER',   22,  NULL, NULL, 'N', 1, '"DEMO"."ISEQ$$_74210".nextval', 0, NULL),
  ('CUSTOMERS', 'CUSTOMER_NAME',    'VARCHAR2', 400, NULL, NULL, 'N', 2, NULL, 100, 'C'),
  ('CUSTOMERS', 'POSTAL_CODE',      'CHAR',     32,  NULL, NULL, 'Y', 3, NULL, 8, 'C'),
  ('CUSTOMERS', 'CREDIT_LIMIT',     'NUMBER',   22,  12,   2,    'Y', 4, '0 ', 0, NULL),
  ('CUSTOMERS', 'CREDIT_LIMIT_TAX', 'NUMBER',   22,  NULL, NULL, 'Y', 5, 'ROUND("CREDIT_LIMIT"*1.1,2)', 0, NULL),

  ('CUSTOMER_CONTACTS', 'CONTACT_NO',   'NUMBER',    22,  10,   0,    'N', 1, '"DEMO"."ISEQ$$_74220".nextval', 0, NULL),
  ('CUSTOMER_CONTACTS', 'CUSTOMER_ID',  'NUMBER',    22,  NULL, NULL, 'N', 2, NULL, 0, NULL),
  ('CUSTOMER_CONTACTS', 'CONTACTED_AT', 'DATE',      7,   NULL, NULL, 'N', 3, 'SYSDATE ', 0, NULL),
  ('CUSTOMER_CONTACTS', 'MEMO',         'NVARCHAR2', 400, NULL, NULL, 'Y', 4, NULL, 200, 'C'),

  ('ORDER_CALC_TMP', 'ORDER_NO', 'NUMBER', 22, 10, 0, 'N', 1, NULL, 0, NULL),
  ('ORDER_CALC_TMP', 'SUBTOTAL', 'NUMBER', 22, 12, 2, 'Y', 2, NULL, 0, NULL),

  ('CART_SESSION_TMP', 'SESSION_ITEM', 'NUMBER', 22, 10,   0,    'N', 1, NULL, 0, NULL),
  ('CART_SESSION_TMP', 'PRODUCT_ID',   'NUMBER', 22, NULL, NULL, 'N', 2, NULL, 0, NULL),
  ('CART_SESSION_TMP', 'QUANTITY',     'NUMBER', 22, 8,    0,    'Y', 3, '1', 0, NULL),

  ('CURRENCY_RATES', 'CURRENCY_CODE', 'CHAR',     3,   NULL, NULL, 'N', 1, NULL, 3, 'B'),
  ('CURRENCY_RATES', 'RATE_DATE',     'DATE',     7,   NULL, NULL, 'N', 2, NULL, 0, NULL),
  ('CURRENCY_RATES', 'RATE',          'NUMBER',   22,  12,   6,    'N', 3, NULL, 0, NULL),
  ('CURRENCY_RATES', 'SOURCE_NOTE',   'VARCHAR2', 400, NULL, NULL, 'Y', 4, NULL, 400, 'B'),
  ('SYS_IOT_OVER_74230', 'SOURCE_NOTE', 'VARCHAR2', 400, NULL, NULL, 'Y', 1, NULL, 400, 'B'),

  ('SALES_HISTORY', 'SALE_NO',    'NUMBER', 22, 12,   0,    'N', 1, NULL, 0, NULL),
  ('SALES_HISTORY', 'SOLD_ON',    'DATE',   7,  NULL, NULL, 'N', 2, NULL, 0, NULL),
  ('SALES_HISTORY', 'PRODUCT_ID', 'NUMBER', 22, NULL, NULL, 'N', 3, NULL, 0, NULL),
  ('SALES_HISTORY', 'AMOUNT',     'NUMBER', 22, 12,   2,    'Y', 4, NULL, 0, NULL),

  ('REGIONAL_STORES', 'STORE_NO',    'NUMBER',    22,  6,    0,    'N', 1, NULL, 0, NULL),
  ('REGIONAL_STORES', 'REGION_CODE', 'VARCHAR2',  2,   NULL, NULL, 'N', 2, NULL, 2, 'B'),
  ('REGIONAL_STORES', 'STORE_NAME',  'NVARCHAR2', 100, NULL, NULL, 'Y', 3, NULL, 50, 'C');

-- USER_TAB_COLS: every column above, views' too, then the hidden ones
INSERT INTO USER_TAB_COLS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION,
  DATA_SCALE, NULLABLE, COLUMN_ID, DATA_DEFAULT, CHAR_LENGTH, CHAR_USED, HIDDEN_COLUMN,
  VIRTUAL_COLUMN, SEGMENT_COLUMN_ID, INTERNAL_COLUMN_ID, USER_GENERATED, IDENTITY_COLUMN,
  DEFAULT_ON_NULL)
  SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, NULLABLE,
    COLUMN_ID, DATA_DEFAULT, CHAR_LENGTH, CHAR_USED, 'NO', 'NO', COLUMN_ID, COLUMN_ID, 'YES',
    'NO', 'NO'
  FROM USER_TAB_COLUMNS;
UPDATE USER_TAB_COLS SET VIRTUAL_COLUMN = 'YES', SEGMENT_COLUMN_ID = NULL
  WHERE TABLE_NAME = 'CUSTOMERS' AND COLUMN_NAME = 'CREDIT_LIMIT_TAX';
UPDATE USER_TAB_COLS SET IDENTITY_COLUMN = 'YES'
  WHERE (TABLE_NAME, COLUMN_NAME) IN (VALUES ('CUSTOMERS', 'CUSTOMER_ID'), ('CUSTOMER_CONTACTS', 'CONTACT_NO'));
INSERT INTO USER_TAB_COLS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION,
  DATA_SCALE, NULLABLE, COLUMN_ID, DATA_DEFAULT, CHAR_LENGTH, CHAR_USED, HIDDEN_COLUMN,
  VIRTUAL_COLUMN, SEGMENT_COLUMN_ID, INTERNAL_COLUMN_ID, USER_GENERATED, IDENTITY_COLUMN,
  DEFAULT_ON_NULL) VALUES
  ('CUSTOMERS', 'INTERNAL_NOTE', 'VARCHAR2', 200, NULL, NULL, 'Y', NULL, NULL, 200, 'B',
   'YES', 'NO', 5, 6, 'YES', 'NO', 'NO'),
  ('CUSTOMERS', 'SYS_STUW3MXAI1XLZHCHDYKJ9E4K90', 'NUMBER', 22, NULL, NULL, 'Y', NULL,
   'SYS_OP_COMBINED_HASH("CUSTOMER_NAME","POSTAL_CODE")', 0, NULL, 'YES', 'YES', NULL, 7, 'NO', 'NO', 'NO');

INSERT INTO USER_TAB_IDENTITY_COLS (TABLE_NAME, COLUMN_NAME, GENERATION_TYPE, SEQUENCE_NAME,
  IDENTITY_OPTIONS) VALUES
  ('CUSTOMERS', 'CUSTOMER_ID', 'ALWAYS', 'ISEQ$$_74210',
   'START WITH: 1000, INCREMENT BY: 1, MAX_VALUE: 9999999999999999999999999999, MIN_VALUE: 1, CYCLE_FLAG: N, CACHE_SIZE: 50, ORDER_FLAG: N, SCALE_FLAG: N, EXTEND_FLAG: N, KEEP_VALUE: N'),
  ('CUSTOMER_CONTACTS', 'CONTACT_NO', 'BY DEFAULT', 'ISEQ$$_74220',
   'START WITH: 1, INCREMENT BY: 1, MAX_VALUE: 9999999999999999999999999999, MIN_VALUE: 1, CYCLE_FLAG: N, CACHE_SIZE: 20, ORDER_FLAG: N, SCALE_FLAG: N, EXTEND_FLAG: N, KEEP_VALUE: N');

-- The identity columns' system sequences, listed like any other
INSERT INTO USER_SEQUENCES (SEQUENCE_NAME, MIN_VALUE, MAX_VALUE, INCREMENT_BY, CYCLE_FLAG, ORDER_FLAG,
  CACHE_SIZE, LAST_NUMBER) VALUES
  ('ISEQ$$_74210', 1, '9999999999999999999999999999', 1, 'N', 'N', 50, 1050),
  ('ISEQ$$_74220', 1, '9999999999999999999999999999', 1, 'N', 'N', 20, 21);

-- The IOT's key index holds its storage; a temporary table's indexes have none
INSERT INTO USER_CONSTRAINTS (OWNER, CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, SEARCH_CONDITION,
  R_OWNER, R_CONSTRAINT_NAME, DELETE_RULE, STATUS, "DEFERRABLE", DEFERRED, VALIDATED, GENERATED,
  INDEX_OWNER, INDEX_NAME) VALUES
  ('DEMO', 'SYS_C0074211', 'C', 'CUSTOMERS', '"CUSTOMER_ID" IS NOT NULL', NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'GENERATED NAME', NULL, NULL),
  ('DEMO', 'PK_CUSTOMERS',         'P', 'CUSTOMERS',         NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'PK_CUSTOMERS'),
  ('DEMO', 'PK_CUSTOMER_CONTACTS', 'P', 'CUSTOMER_CONTACTS', NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'PK_CUSTOMER_CONTACTS'),
  ('DEMO', 'PK_CART_SESSION_TMP',  'P', 'CART_SESSION_TMP',  NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'PK_CART_SESSION_TMP'),
  ('DEMO', 'PK_CURRENCY_RATES',    'P', 'CURRENCY_RATES',    NULL, NULL, NULL, NULL, 'ENABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED', 'USER NAME', 'DEMO', 'PK_CURRENCY_RATES');

INSERT INTO USER_INDEXES (INDEX_NAME, INDEX_TYPE, TABLE_OWNER, TABLE_NAME, TABLE_TYPE, UNIQUENESS,
  TABLESPACE_NAME, INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE, STATUS) VALUES
  ('PK_CUSTOMERS',              'NORMAL',    'DEMO', 'CUSTOMERS',         'TABLE', 'UNIQUE',    'USERS', 65536, 1048576, 1,    2147483645, NULL, 'VALID'),
  ('PK_CUSTOMER_CONTACTS',      'NORMAL',    'DEMO', 'CUSTOMER_CONTACTS', 'TABLE', 'UNIQUE',    'USERS', 65536, 1048576, 1,    2147483645, NULL, 'VALID'),
  ('PK_CART_SESSION_TMP',       'NORMAL',    'DEMO', 'CART_SESSION_TMP',  'TABLE', 'UNIQUE',    NULL,    NULL,  NULL,    NULL, NULL,       NULL, 'VALID'),
  ('IX_CART_SESSION_PRODUCT',       'NORMAL',    'DEMO', 'CART_SESSION_TMP',  'TABLE', 'NONUNIQUE', NULL,    NULL,  NULL,    NULL, NULL,       NULL, 'VALID'),
  ('PK_CURRENCY_RATES',         'IOT - TOP', 'DEMO', 'CURRENCY_RATES',    'TABLE', 'UNIQUE',    'USERS', 65536, 1048576, 1,    2147483645, NULL, 'VALID'),
  ('IX_REGIONAL_STORES_REGION', 'NORMAL',    'DEMO', 'REGIONAL_STORES',   'TABLE', 'NONUNIQUE', NULL,    NULL,  NULL,    NULL, NULL,       NULL, 'N/A');

INSERT INTO USER_IND_COLUMNS (INDEX_NAME, TABLE_NAME, COLUMN_NAME, COLUMN_POSITION, COLUMN_LENGTH, DESCEND) VALUES
  ('PK_CUSTOMERS',              'CUSTOMERS',         'CUSTOMER_ID',   1, 22, 'ASC'),
  ('PK_CUSTOMER_CONTACTS',      'CUSTOMER_CONTACTS', 'CONTACT_NO',    1, 22, 'ASC'),
  ('PK_CART_SESSION_TMP',       'CART_SESSION_TMP',  'SESSION_ITEM',  1, 22, 'ASC'),
  ('IX_CART_SESSION_PRODUCT',       'CART_SESSION_TMP',  'PRODUCT_ID',    1, 22, 'ASC'),
  ('PK_CURRENCY_RATES',         'CURRENCY_RATES',    'CURRENCY_CODE', 1, 3,  'ASC'),
  ('PK_CURRENCY_RATES',         'CURRENCY_RATES',    'RATE_DATE',     2, 7,  'ASC'),
  ('IX_REGIONAL_STORES_REGION', 'REGIONAL_STORES',   'REGION_CODE',   1, 2,  'ASC');

INSERT INTO USER_PART_INDEXES (INDEX_NAME, TABLE_NAME, PARTITIONING_TYPE, SUBPARTITIONING_TYPE,
  PARTITION_COUNT, LOCALITY, ALIGNMENT) VALUES
  ('IX_REGIONAL_STORES_REGION', 'REGIONAL_STORES', 'LIST', 'NONE', 3, 'LOCAL', 'PREFIXED');

INSERT INTO USER_PART_TABLES (TABLE_NAME, PARTITIONING_TYPE, SUBPARTITIONING_TYPE,
  PARTITION_COUNT, DEF_TABLESPACE_NAME, INTERVAL) VALUES
  ('SALES_HISTORY',   'RANGE', 'NONE', 1048575, 'USERS', '100000'),
  ('REGIONAL_STORES', 'LIST',  'NONE', 3,       'USERS', NULL);

INSERT INTO USER_PART_KEY_COLUMNS (NAME, OBJECT_TYPE, COLUMN_NAME, COLUMN_POSITION) VALUES
  ('SALES_HISTORY',             'TABLE', 'SALE_NO',     1),
  ('REGIONAL_STORES',           'TABLE', 'REGION_CODE', 1),
  ('IX_REGIONAL_STORES_REGION', 'INDEX', 'REGION_CODE', 1);

-- SYS_P74301 was made by the interval for sale number 200000
INSERT INTO USER_TAB_PARTITIONS (TABLE_NAME, COMPOSITE, PARTITION_NAME, SUBPARTITION_COUNT,
  HIGH_VALUE, HIGH_VALUE_LENGTH, PARTITION_POSITION, TABLESPACE_NAME, INTERVAL) VALUES
  ('SALES_HISTORY',   'NO', 'SH_1',       0, '100000', 6, 1, 'USERS', 'NO'),
  ('SALES_HISTORY',   'NO', 'SH_2',       0, '200000', 6, 2, 'USERS', 'NO'),
  ('SALES_HISTORY',   'NO', 'SYS_P74301', 0, '300000', 6, 3, 'USERS', 'YES'),
  ('REGIONAL_STORES', 'NO', 'RS_EAST',    0, '''KT'', ''TH''', 10, 1, 'USERS', 'NO'),
  ('REGIONAL_STORES', 'NO', 'RS_WEST',    0, '''KS'', ''KY''', 10, 2, 'USERS', 'NO'),
  ('REGIONAL_STORES', 'NO', 'RS_OTHER',   0, 'DEFAULT',        7,  3, 'USERS', 'NO');

-- Comments: a row for every new table and visible column, the overflow table's too
INSERT INTO USER_TAB_COMMENTS (TABLE_NAME, TABLE_TYPE, COMMENTS)
  SELECT TABLE_NAME, 'TABLE', NULL FROM USER_TABLES WHERE TABLE_NAME IN ('CUSTOMERS',
    'CUSTOMER_CONTACTS', 'ORDER_CALC_TMP', 'CART_SESSION_TMP', 'CURRENCY_RATES',
    'SYS_IOT_OVER_74230', 'SALES_HISTORY', 'REGIONAL_STORES');
UPDATE USER_TAB_COMMENTS SET COMMENTS = '顧客マスタ' WHERE TABLE_NAME = 'CUSTOMERS';
INSERT INTO USER_COL_COMMENTS (TABLE_NAME, COLUMN_NAME, COMMENTS)
  SELECT TABLE_NAME, COLUMN_NAME, NULL FROM USER_TAB_COLUMNS WHERE TABLE_NAME IN ('CUSTOMERS',
    'CUSTOMER_CONTACTS', 'ORDER_CALC_TMP', 'CART_SESSION_TMP', 'CURRENCY_RATES',
    'SYS_IOT_OVER_74230', 'SALES_HISTORY', 'REGIONAL_STORES');
UPDATE USER_COL_COMMENTS SET COMMENTS = '顧客名（漢字・かな、100文字まで）'
  WHERE TABLE_NAME = 'CUSTOMERS' AND COLUMN_NAME = 'CUSTOMER_NAME';
-- Index kinds and object states. EMP_LOAD is a staging table loaded without redo
-- (NOLOGGING): its primary key is disabled with its index kept and relied on, its
-- unique key and a check are enabled without validating the rows already there
-- (the unique key over a NOLOGGING non-unique index), another check is disabled, and
-- its trigger is disabled. EMPLOYEES has a bitmap, a function-based (two expressions)
-- and an Oracle Text index; SALES_ORDERS a descending, ORDER_LINES a reverse and
-- AUDIT_LOG a compressed one. An inline check left the database to name it.
INSERT INTO USER_TABLES (TABLE_NAME, TABLESPACE_NAME, PCT_FREE, PCT_USED, INI_TRANS, MAX_TRANS,
  INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE,
  LOGGING, TEMPORARY, IOT_TYPE, PARTITIONED) VALUES
  ('EMP_LOAD', 'USERS', 10, NULL, 1, 255, 65536, 1048576, 1, 2147483645, NULL, 'NO', 'N', NULL, 'NO');

INSERT INTO USER_TAB_COLUMNS (TABLE_NAME, COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION,
  DATA_SCALE, NULLABLE, COLUMN_ID, DATA_DEFAULT, CHAR_LENGTH, CHAR_USED) VALUES
  ('EMP_LOAD', 'LOAD_ID',   'NUMBER',   22, 10,   0,    'N', 1, NULL, 0, NULL),
  ('EMP_LOAD', 'EMP_NAME',  'VARCHAR2', 80, NULL, NULL, 'Y', 2, NULL, 80, 'B'),
  ('EMP_LOAD', 'SALARY',    'NUMBER',   22, 9,    2,    'Y', 3, NULL, 0, NULL),
  ('EMP_LOAD', 'LOADED_AT', 'DATE',     7,  NULL, NULL, 'Y', 4, NULL, 0, NULL);

INSERT INTO USER_TAB_COMMENTS (TABLE_NAME, TABLE_TYPE, COMMENTS) VALUES ('EMP_LOAD', 'TABLE', NULL);
INSERT INTO USER_COL_COMMENTS (TABLE_NAME, COLUMN_NAME, COMMENTS) VALUES
  ('EMP_LOAD', 'LOAD_ID', NULL), ('EMP_LOAD', 'EMP_NAME', NULL),
  ('EMP_LOAD', 'SALARY', NULL), ('EMP_LOAD', 'LOADED_AT', NULL);

INSERT INTO USER_INDEXES (INDEX_NAME, INDEX_TYPE, TABLE_OWNER, TABLE_NAME, TABLE_TYPE, UNIQUENESS,
  TABLESPACE_NAME, INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE, STATUS,
  ITYP_OWNER, ITYP_NAME, PARAMETERS, COMPRESSION, PREFIX_LENGTH, LOGGING) VALUES
  ('PK_EMP_LOAD',           'NORMAL',                'DEMO', 'EMP_LOAD',     'TABLE', 'UNIQUE',    'INDX',  65536, 1048576, 1,    2147483645, NULL, 'VALID', NULL,     NULL,      NULL,               'DISABLED', NULL, 'YES'),
  ('IX_EMP_LOAD_NAME',      'NORMAL',                'DEMO', 'EMP_LOAD',     'TABLE', 'NONUNIQUE', 'INDX',  65536, 1048576, 1,    2147483645, NULL, 'VALID', NULL,     NULL,      NULL,               'DISABLED', NULL, 'NO'),
  ('IX_EMP_ACTIVE_BM',      'BITMAP',                'DEMO', 'EMPLOYEES',    'TABLE', 'NONUNIQUE', 'INDX',  65536, 1048576, 1,    2147483645, NULL, 'VALID', NULL,     NULL,      NULL,               'DISABLED', NULL, 'YES'),
  ('IX_EMP_NAME_UPPER',     'FUNCTION-BASED NORMAL', 'DEMO', 'EMPLOYEES',    'TABLE', 'NONUNIQUE', 'INDX',  65536, 1048576, 1,    2147483645, NULL, 'VALID', NULL,     NULL,      NULL,               'DISABLED', NULL, 'YES'),
  ('IX_EMP_RESUME_TEXT',    'DOMAIN',                'DEMO', 'EMPLOYEES',    'TABLE', 'NONUNIQUE', NULL,    NULL,  NULL,    NULL, NULL,       NULL, 'VALID', 'CTXSYS', 'CONTEXT', 'SYNC (ON COMMIT)', 'DISABLED', NULL, NULL),
  ('IX_ORDERS_DATE_DESC',   'FUNCTION-BASED NORMAL', 'DEMO', 'SALES_ORDERS', 'TABLE', 'NONUNIQUE', 'INDX',  65536, 1048576, 1,    2147483645, NULL, 'VALID', NULL,     NULL,      NULL,               'DISABLED', NULL, 'YES'),
  ('IX_LINES_PRODUCT_REV',  'NORMAL/REV',            'DEMO', 'ORDER_LINES',  'TABLE', 'NONUNIQUE', 'INDX',  65536, 1048576, 1,    2147483645, NULL, 'VALID', NULL,     NULL,      NULL,               'DISABLED', NULL, 'YES'),
  ('IX_AUDIT_TABLE_ACTION', 'NORMAL',                'DEMO', 'AUDIT_LOG',    'TABLE', 'NONUNIQUE', 'USERS', NULL,  NULL,    NULL, NULL,       NULL, 'VALID', NULL,     NULL,      NULL,               'ENABLED',  1,    'YES');

-- The function-based and descending indexes list their hidden columns; the
-- expressions stand for them
INSERT INTO USER_IND_COLUMNS (INDEX_NAME, TABLE_NAME, COLUMN_NAME, COLUMN_POSITION, COLUMN_LENGTH, DESCEND) VALUES
  ('PK_EMP_LOAD',           'EMP_LOAD',     'LOAD_ID',      1, 22,   'ASC'),
  ('IX_EMP_LOAD_NAME',      'EMP_LOAD',     'EMP_NAME',     1, 80,   'ASC'),
  ('IX_EMP_ACTIVE_BM',      'EMPLOYEES',    'ACTIVE_FLAG',  1, 1,    'ASC'),
  ('IX_EMP_NAME_UPPER',     'EMPLOYEES',    'SYS_NC00015$', 1, 80,   'ASC'),
  ('IX_EMP_NAME_UPPER',     'EMPLOYEES',    'SYS_NC00016$', 2, 7,    'ASC'),
  ('IX_EMP_RESUME_TEXT',    'EMPLOYEES',    'RESUME_TEXT',  1, 4000, 'ASC'),
  ('IX_ORDERS_DATE_DESC',   'SALES_ORDERS', 'SYS_NC00009$', 1, 12,   'DESC'),
  ('IX_ORDERS_DATE_DESC',   'SALES_ORDERS', 'ORDER_NO',     2, 22,   'ASC'),
  ('IX_LINES_PRODUCT_REV',  'ORDER_LINES',  'PRODUCT_ID',   1, 22,   'ASC'),
  ('IX_AUDIT_TABLE_ACTION', 'AUDIT_LOG',    'TABLE_NAME',   1, 128,  'ASC'),
  ('IX_AUDIT_TABLE_ACTION', 'AUDIT_LOG',    'ACTION',       2, 1,    'ASC');

INSERT INTO USER_IND_EXPRESSIONS (INDEX_NAME, TABLE_NAME, COLUMN_EXPRESSION, COLUMN_POSITION) VALUES
  ('IX_EMP_NAME_UPPER',   'EMPLOYEES',    'UPPER("EMP_NAME")',  1),
  ('IX_EMP_NAME_UPPER',   'EMPLOYEES',    'TRUNC("HIRE_DATE")', 2),
  ('IX_ORDERS_DATE_DESC', 'SALES_ORDERS', '"ORDER_DATE"',       1);

INSERT INTO USER_CONSTRAINTS (OWNER, CONSTRAINT_NAME, CONSTRAINT_TYPE, TABLE_NAME, SEARCH_CONDITION,
  R_OWNER, R_CONSTRAINT_NAME, DELETE_RULE, STATUS, "DEFERRABLE", DEFERRED, VALIDATED, GENERATED,
  INDEX_OWNER, INDEX_NAME, RELY) VALUES
  ('DEMO', 'SYS_C0012395',     'C', 'EMP_LOAD', '"LOAD_ID" IS NOT NULL',             NULL, NULL, NULL, 'ENABLED',  'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED',     'GENERATED NAME', NULL,   NULL,               NULL),
  ('DEMO', 'SYS_C0012396',     'C', 'EMP_LOAD', 'emp_name = TRIM(emp_name)',         NULL, NULL, NULL, 'ENABLED',  'NOT DEFERRABLE', 'IMMEDIATE', 'VALIDATED',     'GENERATED NAME', NULL,   NULL,               NULL),
  ('DEMO', 'CK_EMP_LOAD_SAL',  'C', 'EMP_LOAD', 'salary >= 0',                       NULL, NULL, NULL, 'DISABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'NOT VALIDATED', 'USER NAME',      NULL,   NULL,               NULL),
  ('DEMO', 'CK_EMP_LOAD_DATE', 'C', 'EMP_LOAD', 'loaded_at >= DATE ''2020-01-01''',  NULL, NULL, NULL, 'ENABLED',  'NOT DEFERRABLE', 'IMMEDIATE', 'NOT VALIDATED', 'USER NAME',      NULL,   NULL,               NULL),
  ('DEMO', 'PK_EMP_LOAD',      'P', 'EMP_LOAD', NULL,                                NULL, NULL, NULL, 'DISABLED', 'NOT DEFERRABLE', 'IMMEDIATE', 'NOT VALIDATED', 'USER NAME',      NULL,   NULL,               'RELY'),
  ('DEMO', 'UK_EMP_LOAD_NAME', 'U', 'EMP_LOAD', NULL,                                NULL, NULL, NULL, 'ENABLED',  'NOT DEFERRABLE', 'IMMEDIATE', 'NOT VALIDATED', 'USER NAME',      'DEMO', 'IX_EMP_LOAD_NAME', NULL);

INSERT INTO USER_CONS_COLUMNS (OWNER, CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, POSITION) VALUES
  ('DEMO', 'PK_EMP_LOAD',      'EMP_LOAD', 'LOAD_ID',  1),
  ('DEMO', 'UK_EMP_LOAD_NAME', 'EMP_LOAD', 'EMP_NAME', 1);
INSERT INTO ALL_CONS_COLUMNS (OWNER, CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, POSITION) VALUES
  ('DEMO', 'PK_EMP_LOAD',      'EMP_LOAD', 'LOAD_ID',  1),
  ('DEMO', 'UK_EMP_LOAD_NAME', 'EMP_LOAD', 'EMP_NAME', 1);

INSERT INTO USER_SOURCE (NAME, TYPE, LINE, TEXT) VALUES
  ('TRG_EMP_LOAD_BI', 'TRIGGER', 1, 'TRIGGER trg_emp_load_bi' || char(10)),
  ('TRG_EMP_LOAD_BI', 'TRIGGER', 2, 'BEFORE INSERT ON emp_load' || char(10)),
  ('TRG_EMP_LOAD_BI', 'TRIGGER', 3, 'FOR EACH ROW' || char(10)),
  ('TRG_EMP_LOAD_BI', 'TRIGGER', 4, 'BEGIN' || char(10)),
  ('TRG_EMP_LOAD_BI', 'TRIGGER', 5, '  :NEW.loaded_at := SYSDATE;' || char(10)),
  ('TRG_EMP_LOAD_BI', 'TRIGGER', 6, 'END;');
INSERT INTO USER_PROCEDURES (OBJECT_NAME, PROCEDURE_NAME, OBJECT_ID, SUBPROGRAM_ID, OVERLOAD,
  OBJECT_TYPE, AUTHID) VALUES
  ('TRG_EMP_LOAD_BI', NULL, 74252, 1, NULL, 'TRIGGER', 'DEFINER');
INSERT INTO USER_TRIGGERS (TRIGGER_NAME, TRIGGER_TYPE, TRIGGERING_EVENT, TABLE_OWNER,
  BASE_OBJECT_TYPE, TABLE_NAME, STATUS, ACTION_TYPE) VALUES
  ('TRG_EMP_LOAD_BI', 'BEFORE EACH ROW', 'INSERT', 'DEMO', 'TABLE', 'EMP_LOAD', 'DISABLED', 'PL/SQL     ');
INSERT INTO USER_DEPENDENCIES (NAME, TYPE, REFERENCED_OWNER, REFERENCED_NAME, REFERENCED_TYPE,
  REFERENCED_LINK_NAME, DEPENDENCY_TYPE) VALUES
  ('TRG_EMP_LOAD_BI', 'TRIGGER', 'DEMO', 'EMP_LOAD', 'TABLE', NULL, 'HARD');
