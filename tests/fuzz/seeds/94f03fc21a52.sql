SELECT razao_social FROM tulva_fis.empresa WHERE codigo_empresa = :1
