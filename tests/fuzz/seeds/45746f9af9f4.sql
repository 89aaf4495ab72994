select st.tributacao_monofasica 
