delete tulva.tulva_session where name like '*BDE*%'
