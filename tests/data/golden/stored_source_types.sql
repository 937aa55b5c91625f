 
 
 
-- TYPES -------------------------------------------------------------
 
CREATE OR REPLACE TYPE T_ADDR AS OBJECT (
  CITY VARCHAR2(30),
  MEMBER FUNCTION LABEL RETURN VARCHAR2
);
/

CREATE OR REPLACE TYPE "T_O'NEIL" AS OBJECT (N NUMBER);
/

