-- Parameters the host hands to the plug-in; one table for every session.
CREATE TABLE TULVA.TULVA_SESSION (
  NAME    VARCHAR2(100) NOT NULL,
  C_VALUE VARCHAR2(4000),
  N_VALUE NUMBER
);
