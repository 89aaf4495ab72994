-- What the online posting found wrong and the package remembers until
-- ZERA_INCONSISTENCIA: whoever plays a failed posting (the demo, a test)
-- writes its rows here; GRAVA_INCONSISTENCIA copies them into the list.
CREATE TABLE TULVA_FIS.INCONSISTENCIA_PENDENTE (
  CODIGO_EMPRESA NUMBER NOT NULL,
  DATA           DATE NOT NULL,
  CHAVE          NUMBER,
  ESPECIE        VARCHAR2(30),
  DOCUMENTO      VARCHAR2(30),
  DESCRICAO_ERRO VARCHAR2(4000)
);
