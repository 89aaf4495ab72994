-- The stand-in's own store of password hashes, by the USER# of a user or role
-- in SYS.USER$: a salted hash, never the password itself. It belongs to no
-- schema and no session may name it: only log-on, SET ROLE and the creation
-- of the database read or write it. A role without a row is enabled without
-- a password.
CREATE TABLE ERPDB$PASSWORD (
  USER# NUMBER NOT NULL,
  HASH  VARCHAR2(200) NOT NULL,
  CONSTRAINT PK_ERPDB_PASSWORD PRIMARY KEY (USER#)
);
