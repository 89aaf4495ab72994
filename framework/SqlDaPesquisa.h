#pragma once

// The lookup dialogs' SQL: the caller's SELECT wrapped in a derived table,
// the filter between the "/* Clausula WHERE */" and "/* Clausula ORDER BY */"
// markers, the sort after the second one, and the typed text that reaches
// the database only as a bound value.

#include "platform/db/DBTables.h"

#include <string>
#include <vector>

// Whether a lookup dialog shows its search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// The parameter that carries the typed text.
inline constexpr const char* kParametroPesquisa = "PESQUISA";

// Where a LIKE pattern lets the text stand in the column.
enum class TPosicaoTexto { Conteudo, Inicio, Fim };

// "%" before and after the text, after it, or before it.
std::string PadraoLike(TPosicaoTexto posicao, const std::string& texto);

// A predicate with the parameter in the value's place, and the text to bind.
struct TPredicado {
    std::string Texto;
    std::string Valor;
};

// "Contendo", "Iniciado" and "Finalizado" give LIKE patterns; any other
// operator compares with the value as it is. The value loses its leading
// and trailing blanks.
TPredicado Predicado(const std::string& operador, const std::string& valor);

// The case modes of the search panel.
enum class TCaixaPesquisa { Maiusculas, Minusculas, Identico };

// The caller's SELECT as one line between the opening and closing lines,
// followed by the two markers.
void EnvolveSelect(TQuery& query, const std::string& abertura, const std::string& select,
                   const std::string& fechamento);

// Replaces the filter between the markers by the WHERE line for the column,
// operator, typed text and case mode, and binds the text. The query is left
// closed.
void FiltraSql(TQuery& query, const std::string& campo, const std::string& operador, const std::string& texto,
               TCaixaPesquisa caixa);

// Replaces the sort after the ORDER BY marker by an ascending sort on the
// column, keeping the filter, and opens the query. The name is taken by
// value: a grid's default column goes when the query closes.
void OrdenaSql(TQuery& query, std::string campo);
