-- User texts of database errors for PKG_ERRO.MENSAGEM_ERRO: the first row, in
-- ORDEM, whose PADRAO occurs in the raw message gives the text.
CREATE TABLE TULVA.ERRO_MENSAGEM (
  ORDEM    NUMBER NOT NULL,
  PADRAO   VARCHAR2(100) NOT NULL,
  MENSAGEM VARCHAR2(400) NOT NULL,
  CONSTRAINT PK_ERRO_MENSAGEM PRIMARY KEY (ORDEM)
);
INSERT INTO TULVA.ERRO_MENSAGEM (ORDEM, PADRAO, MENSAGEM) VALUES (10, 'ORA-00001', 'Registro já cadastrado. Verifique os dados que não podem se repetir.');
INSERT INTO TULVA.ERRO_MENSAGEM (ORDEM, PADRAO, MENSAGEM) VALUES (20, 'ORA-02292', 'O registro não pode ser excluído: existem registros que dependem dele.');
INSERT INTO TULVA.ERRO_MENSAGEM (ORDEM, PADRAO, MENSAGEM) VALUES (30, 'ORA-02291', 'Código informado não está cadastrado.');
INSERT INTO TULVA.ERRO_MENSAGEM (ORDEM, PADRAO, MENSAGEM) VALUES (40, 'ORA-01400', 'Campo obrigatório não informado.');
INSERT INTO TULVA.ERRO_MENSAGEM (ORDEM, PADRAO, MENSAGEM) VALUES (50, 'ORA-12899', 'Valor informado excede o tamanho do campo.');
INSERT INTO TULVA.ERRO_MENSAGEM (ORDEM, PADRAO, MENSAGEM) VALUES (60, 'ORA-02290', 'Valor informado não é permitido para o campo.');
INSERT INTO TULVA.ERRO_MENSAGEM (ORDEM, PADRAO, MENSAGEM) VALUES (70, 'ORA-01722', 'Número inválido.');
INSERT INTO TULVA.ERRO_MENSAGEM (ORDEM, PADRAO, MENSAGEM) VALUES (80, 'ORA-00054', 'Registro em uso por outro usuário. Tente novamente.');
INSERT INTO TULVA.ERRO_MENSAGEM (ORDEM, PADRAO, MENSAGEM) VALUES (90, 'ORA-24373', 'O comando é longo demais: tem mais de 64 KB. Use um critério mais curto.');
INSERT INTO TULVA.ERRO_MENSAGEM (ORDEM, PADRAO, MENSAGEM) VALUES (100, 'ORA-03001', 'O comando é complexo demais: suas expressões se aninham ou se encadeiam além do que o banco de dados processa. Use um critério mais simples.');
INSERT INTO TULVA.ERRO_MENSAGEM (ORDEM, PADRAO, MENSAGEM) VALUES (110, 'ORA-00907', 'O critério está incompleto: falta fechar um parêntese, ou uma vírgula separa o que deveria ser um só valor.');
