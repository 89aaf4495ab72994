-- States and regions of a destination. Codes are stored in capitals without
-- blanks, so that raw and trimmed upper-case look-ups agree.
CREATE TABLE TULVA_FIS.REGIAO_UF (
  CODIGO_REGIAO_UF VARCHAR2(3) NOT NULL,
  DESCRICAO        VARCHAR2(60) NOT NULL,
  CONSTRAINT PK_REGIAO_UF PRIMARY KEY (CODIGO_REGIAO_UF)
);
