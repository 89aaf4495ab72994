select nvl(:a, 1) x
  from dual