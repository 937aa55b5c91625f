 
 
 
-- PACKAGE BODIES ---------------------------------------------------
 
CREATE OR REPLACE PACKAGE BODY PKG_A IS
  PROCEDURE DO_IT IS BEGIN NULL; END;
END;
/

CREATE OR REPLACE PACKAGE BODY "PKG_O'K" IS BEGIN X := 1; END;
/

