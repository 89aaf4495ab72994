-- The companies allowed to the connected user; exactly one column, since
-- callers read it as IN (SELECT * ...).
CREATE VIEW TULVA.EMPRESAS_PERMITIDAS AS
SELECT U.CODIGO_EMPRESA
  FROM TULVA.USUARIO_EMPRESA U
 WHERE U.USUARIO = USER;
