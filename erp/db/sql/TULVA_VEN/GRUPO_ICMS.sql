-- ICMS tax groups. The database assigns SEQUENCIAL_GRUPO_ICMS on insert: an
-- INTEGER primary key takes the next number when the insert leaves it out
-- (in the ERP's Oracle a trigger does the same from a sequence).
CREATE TABLE TULVA_VEN.GRUPO_ICMS (
  SEQUENCIAL_GRUPO_ICMS INTEGER NOT NULL,
  CODIGO_GRUPO_ICMS     NUMBER NOT NULL,
  DESCRICAO             VARCHAR2(30),
  CONSTRAINT PK_GRUPO_ICMS PRIMARY KEY (SEQUENCIAL_GRUPO_ICMS),
  CONSTRAINT UK_GRUPO_ICMS_CODIGO UNIQUE (CODIGO_GRUPO_ICMS)
);
