-- Rural properties of producers who send or receive goods. CPF_CNPJ is the
-- property's own tax number, when it has one; CPF_PROPRIETARIO its owner's.
CREATE TABLE TULVA_FIS.PROPRIEDADE_RURAL (
  ID_PROPRIEDADE      NUMBER NOT NULL,
  NOME                VARCHAR2(100) NOT NULL,
  ENDERECO            VARCHAR2(100),
  CIDADE              VARCHAR2(60) NOT NULL,
  UF                  VARCHAR2(2) NOT NULL,
  INSCRICAO_PRODUTOR  VARCHAR2(20),
  CPF_CNPJ            VARCHAR2(18),
  CPF_PROPRIETARIO    VARCHAR2(18) NOT NULL,
  CONSTRAINT PK_PROPRIEDADE_RURAL PRIMARY KEY (ID_PROPRIEDADE)
);
