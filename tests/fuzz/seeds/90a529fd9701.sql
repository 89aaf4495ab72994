select * from tulva.tulva_session where name like '*BDE*%' order by n_value
