select TULVA.PKG_TULVA.Get_Empresa EMPRESA from dual
