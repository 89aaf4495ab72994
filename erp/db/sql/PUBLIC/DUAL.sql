-- The public one-row table. The key and the check keep it at one row even
-- though it is updatable.
CREATE TABLE DUAL (
  DUMMY VARCHAR2(1) NOT NULL,
  CONSTRAINT PK_DUAL PRIMARY KEY (DUMMY),
  CONSTRAINT CK_DUAL_UMA_LINHA CHECK (DUMMY = 'X')
);
INSERT INTO DUAL (DUMMY) VALUES ('X');
