 
 
 
-- PROCEDURES AND FUNCTIONS ---------------------------------------------
 
CREATE OR REPLACE PROCEDURE P_表示 IS
  -- 社員表をソートする
BEGIN
  DBMS_OUTPUT.PUT_LINE('完了：ソート');
END;
/

