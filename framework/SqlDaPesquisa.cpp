// The lookup dialogs' filter and sort written into the SQL between the
// markers, the typed text bound as a value.

#include "framework/SqlDaPesquisa.h"

#include "framework/TextoSql.h"
#include "platform/vcl/Forms.h"

namespace {

struct TColunaEValor {
    std::string Coluna;
    std::string Valor;
};

TColunaEValor PelaCaixa(const std::string& campo, const std::string& texto, TCaixaPesquisa caixa) {
    const std::string coluna = EntreAspas(campo);
    switch (caixa) {
        case TCaixaPesquisa::Maiusculas: return {"Upper(" + coluna + ")", UpperCase(texto)};
        case TCaixaPesquisa::Minusculas: return {"Lower(" + coluna + ")", LowerCase(texto)};
        case TCaixaPesquisa::Identico: break;
    }
    return {coluna, texto};
}

}  // namespace

std::string PadraoLike(TPosicaoTexto posicao, const std::string& texto) {
    switch (posicao) {
        case TPosicaoTexto::Conteudo: return "%" + texto + "%";
        case TPosicaoTexto::Inicio: return texto + "%";
        case TPosicaoTexto::Fim: break;
    }
    return "%" + texto;
}

TPredicado Predicado(const std::string& operador, const std::string& valor) {
    const std::string parametro = std::string(":") + kParametroPesquisa;
    const std::string texto = Trim(valor);
    if (operador == "Contendo") return {"LIKE " + parametro, PadraoLike(TPosicaoTexto::Conteudo, texto)};
    if (operador == "Iniciado") return {"LIKE " + parametro, PadraoLike(TPosicaoTexto::Inicio, texto)};
    if (operador == "Finalizado") return {"LIKE " + parametro, PadraoLike(TPosicaoTexto::Fim, texto)};
    return {operador + " " + parametro, texto};
}

void EnvolveSelect(TQuery& query, const std::string& abertura, const std::string& select,
                   const std::string& fechamento) {
    query.Close();
    TStrings& sql = *query.SQL();
    sql.BeginUpdate();
    sql.Clear();
    sql.Add(abertura);
    sql.Add(select);
    sql.Add(fechamento);
    sql.Add(kClausulaWhere);
    sql.Add(kClausulaOrderBy);
    sql.EndUpdate();
}

void FiltraSql(TQuery& query, const std::string& campo, const std::string& operador, const std::string& texto,
               TCaixaPesquisa caixa) {
    TStrings& sql = *query.SQL();
    const int ordem = UltimaLinhaCom(sql, kClausulaOrderBy);
    const int filtro = UltimaLinhaCom(sql, kClausulaWhere);
    const int inicio = filtro >= 0 ? filtro : ordem >= 0 ? ordem : sql.Count();
    const int fim = ordem >= inicio ? ordem : inicio;
    const TColunaEValor pesquisa = PelaCaixa(campo, texto, caixa);
    const TPredicado predicado = Predicado(operador, pesquisa.Valor);
    sql.BeginUpdate();
    for (int i = fim - 1; i >= inicio; --i) sql.Delete(i);
    sql.Insert(inicio, kClausulaWhere);
    sql.Insert(inicio + 1, "WHERE " + pesquisa.Coluna + " " + predicado.Texto);
    sql.EndUpdate();
    query.ParamByName(kParametroPesquisa)->SetAsString(predicado.Valor);
}

void OrdenaSql(TQuery& query, std::string campo) {
    const TWaitCursor cursor(crSQLWait);
    TStrings& sql = *query.SQL();
    sql.BeginUpdate();
    const int ordem = UltimaLinhaCom(sql, kClausulaOrderBy);
    if (ordem >= 0)
        while (sql.Count() > ordem) sql.Delete(sql.Count() - 1);
    sql.Add(kClausulaOrderBy);
    sql.Add("ORDER BY " + EntreAspas(campo));
    sql.EndUpdate();
    query.Open();
}
