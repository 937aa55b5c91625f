 
 
 
-- PACKAGES ----------------------------------------------------------
 
CREATE OR REPLACE PACKAGE PKG_A IS
  PROCEDURE DO_IT;
END;
/

CREATE OR REPLACE PACKAGE "PKG_O'K" IS X NUMBER; END;
/

