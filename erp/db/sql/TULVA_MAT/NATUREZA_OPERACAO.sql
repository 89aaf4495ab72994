-- Operation natures (CFOP); a code may carry a fraction for a variant of
-- the same CFOP. OPERACAO: E entrada, S saída. TIPO_NATUREZA: DE dentro do
-- estado, FE fora do estado, EX exterior.
CREATE TABLE TULVA_MAT.NATUREZA_OPERACAO (
  CODIGO_NATUREZA_OPERACAO NUMBER NOT NULL,
  NOME                     VARCHAR2(100) NOT NULL,
  OPERACAO                 VARCHAR2(1) NOT NULL,
  TIPO_NATUREZA            VARCHAR2(2) NOT NULL,
  CONSTRAINT PK_NATUREZA_OPERACAO PRIMARY KEY (CODIGO_NATUREZA_OPERACAO)
);
