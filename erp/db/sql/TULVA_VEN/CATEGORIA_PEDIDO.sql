-- Order categories; ATIVA 0 deactivates one. Items may use category 0
-- (every category), which has no row here.
CREATE TABLE TULVA_VEN.CATEGORIA_PEDIDO (
  SEQUENCIAL_CATEGORIA_PEDIDO NUMBER NOT NULL,
  DESCRICAO                   VARCHAR2(35) NOT NULL,
  ATIVA                       NUMBER DEFAULT 1 NOT NULL,
  CONSTRAINT PK_CATEGORIA_PEDIDO PRIMARY KEY (SEQUENCIAL_CATEGORIA_PEDIDO)
);
