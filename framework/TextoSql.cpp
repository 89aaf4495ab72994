// A quoted identifier and the last line holding a marker of a query's text.

#include "framework/TextoSql.h"

#include "platform/rtl/SysUtils.h"

std::string EntreAspas(const std::string& nome) {
    return "\"" + StringReplace(nome, "\"", "\"\"", rfReplaceAll) + "\"";
}

int UltimaLinhaCom(const TStrings& linhas, const std::string& texto) {
    for (int i = linhas.Count() - 1; i >= 0; --i)
        if (linhas.Strings(i).find(texto) != std::string::npos) return i;
    return -1;
}
