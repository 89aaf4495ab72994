SELECT name USERNAME, user# USER_ID
    FROM sys.user$
