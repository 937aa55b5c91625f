 
 
 
-- TRIGGERS ------------------------------------------------------------
 
CREATE OR REPLACE TRIGGER TRG_EMP BEFORE INSERT ON EMP
FOR EACH ROW
BEGIN
  :NEW.ID := 1;
END;
/

CREATE OR REPLACE TRIGGER "TRG_O'X" AFTER DELETE ON DEPT BEGIN NULL; END;
/

