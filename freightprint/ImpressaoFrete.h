#pragma once

// What both freight-bill layouts share: the print frame over the bills
// selected in the host's window, and the layout as a table of items, each
// with its line, column, placement, size and the text it prints.

#include "hostapi/U_Fretes_CTRC.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace freightprint {

// Q_Fretes's fields by the layout's column names, each looked up at its
// first use in the job: the list stays open while the job runs.
class TColunasDoTrabalho {
public:
    explicit TColunasDoTrabalho(TDataSet& lista) : lista_(lista) {}
    TField& operator()(const char* coluna);

private:
    TDataSet& lista_;
    // By the name's address: the layouts name their columns with literals.
    std::unordered_map<const char*, TField*> campos_;
};

// The bill that Q_Fretes stands on, as the items read it.
struct TConhecimento {
    TF_Fretes_CTRC& Form;
    TColunasDoTrabalho& Colunas;
    // Layout 1's collection type of the bill's freight invoice.
    std::string TipoCobranca;
};

// An item's text and the column it is read from (none for a fixed text),
// which a refusal of the item names. A text read from a number column, or
// a fixed amount, prints as a number: whole.
struct TTexto {
    const char* Coluna;
    std::function<std::string(const TConhecimento&)> Le;
    bool ValorFixo = false;
};

enum class TParte { Nenhuma, Remetente, Destinatario };

struct TItemFrete {
    int Linha;
    int Coluna;
    TRDAlinhamento Alinhamento;
    // Empty: the printer's default size.
    std::optional<TFonteTamanho> Tamanho;
    TTexto Texto;
    // The payment cross's column depends on the bill; it replaces Coluna.
    std::function<int(const TConhecimento&)> ColunaDoConhecimento = {};
    // Before this item the rural-property query is opened for the party,
    // when that party is a rural property.
    TParte AbrePropriedade = TParte::Nenhuma;
};

using TLayoutFrete = std::vector<TItemFrete>;

// Sources of the items' texts.
// A column's text.
TTexto Campo(const char* coluna);
// A number column written with a numeric pattern ("0.00", "000000"...),
// as stored: every integer digit, rounded only where the pattern ends.
TTexto Numero(const char* coluna, const char* padrao);
// The party's column, or the rural property's when the party is one.
TTexto DaParte(TParte parte, const char* colunaDaParte, const char* colunaDaPropriedade);
// The delivery place typed on the bill; when empty, the recipient's own.
TTexto Entrega(const char* colunaDaEntrega, const char* colunaDoDestinatario, const char* colunaDaPropriedade);
// The column's text; when empty, the other column's.
TTexto OuEntao(const char* coluna, const char* substituta);
// Characters of the date of issue's text, from 1.
TTexto ParteDaData(int inicio, int quantidade);
TTexto Fixo(const char* texto);
// A fixed amount ("0,00").
TTexto ValorFixo(const char* texto);
// The observation trimmed, on one line.
TTexto Observacao();

// Binds a key column to a parameter; a null key stays null, so it matches
// no row.
void LigaChave(TParam& parametro, const TField& chave);

// Prints the bills selected in the window: the printer set to six lines
// per inch, 17 characters per inch by default, `linhas` lines of 140
// columns; a page per bill in the grid's row order. Each bill is laid out
// whole before any of it reaches the job: an item the page cannot hold is
// refused naming the bill, its column and its text, and leaves the bills
// before it whole in the job and nothing of its own; any other error of a
// bill (the database's) keeps its kind and names the bill, from which on
// nothing is printed, the same way. Whatever happens the
// job is closed, so it goes to its device with the bills laid out (none
// when nothing is selected), and then the list is refreshed; errors go on
// to the caller. `prepara` runs per bill before its items.
void ImprimeFretes(TF_Fretes_CTRC*& Form, int linhas, const TLayoutFrete& layout,
                   const std::function<void(TConhecimento&)>& prepara = {});

}  // namespace freightprint
