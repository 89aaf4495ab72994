#include "freightprint/ImpressaoFrete.h"

#include "library/LibraryFormat.h"
#include "platform/rtl/TryFinally.h"

#include <utility>

namespace freightprint {
namespace {

constexpr int kColunas = 140;

TField& Coluna(const TConhecimento& bill, const char* nome) { return bill.Colunas(nome); }

bool Rural(const TConhecimento& bill, TParte parte) {
    const char* coluna = parte == TParte::Remetente ? "PROPRIEDADE_RURAL_REMETENTE" : "PROPRIEDADE_RURAL_DESTINATARIO";
    return Coluna(bill, coluna).AsFloat() == 1;
}

// Prepared at its first use, then only re-bound.
void AbrePropriedadeRural(const TConhecimento& bill, TParte parte) {
    TQuery& propriedade = *bill.Form.Q_PropriedadeRural;
    if (!propriedade.Prepared()) propriedade.Prepare();
    propriedade.Close();
    const char* id = parte == TParte::Remetente ? "ID_PROPRIEDADE_REMETENTE" : "ID_PROPRIEDADE_DESTINATARIO";
    LigaChave(*propriedade.ParamByName("PROPRIEDADE"), Coluna(bill, id));
    propriedade.Open();
}

void Coloca(TRDprint& printer, const TConhecimento& bill, const TItemFrete& item) {
    const int coluna = item.ColunaDoConhecimento ? item.ColunaDoConhecimento(bill) : item.Coluna;
    std::string texto = item.Texto.Le(bill);
    const TFonteTamanho tamanho = item.Tamanho.value_or(printer.FonteTamanhoPadrao());
    if (item.Alinhamento == TRDAlinhamento::Direita)
        printer.ImprimeDireita(item.Linha, coluna, std::move(texto), tamanho);
    else printer.Imprime(item.Linha, coluna, std::move(texto), tamanho);
}

// The printer's refusal of an item, with the bill, the column and the text.
ERDprintError Recusa(const TConhecimento& bill, const TItemFrete& item, const ERDprintError& recusa) {
    const std::string coluna = item.Texto.Coluna ? std::string("campo ") + item.Texto.Coluna : "texto fixo";
    return ERDprintError("Nenhum frete foi impresso. Frete " + Coluna(bill, "NUMERO_CTRC").AsString() + ", " + coluna +
                         ", valor \"" + item.Texto.Le(bill) + "\": " + recusa.Message());
}

void Imprime(TRDprint& printer, const TConhecimento& bill, const TItemFrete& item) {
    if (item.AbrePropriedade != TParte::Nenhuma && Rural(bill, item.AbrePropriedade))
        AbrePropriedadeRural(bill, item.AbrePropriedade);
    try {
        Coloca(printer, bill, item);
    } catch (const ERDprintError& recusa) {
        throw Recusa(bill, item, recusa);
    }
}

void ImprimeSelecionados(TF_Fretes_CTRC& form, TRDprint& printer, const TLayoutFrete& layout,
                         const std::function<void(TConhecimento&)>& prepara) {
    TBookmarkList& selecionados = form.DBGrid1->SelectedRows();
    TColunasDoTrabalho colunas(*form.Q_Fretes);
    for (int i = 0; i < selecionados.Count(); ++i) {
        form.Q_Fretes->GotoBookmark(selecionados[i]);
        if (i > 0) printer.NovaPagina();
        TConhecimento bill{form, colunas, {}};
        if (prepara) prepara(bill);
        for (const TItemFrete& item : layout) Imprime(printer, bill, item);
    }
}

// The bills' reads in one read transaction, so that the engine takes and
// checks the file once, not at every query; none is started when one is
// open (the host's), and it ends before the job goes to its device. The
// print writes nothing, so nothing is lost by the rollback.
template <class Body> void NumaLeitura(TDatabase& database, Body body) {
    if (database.InTransaction()) return body();
    database.StartTransaction();
    TryFinally(body, [&] {
        if (database.InTransaction()) database.Rollback();
    });
}

}  // namespace

TField& TColunasDoTrabalho::operator()(const char* coluna) {
    TField*& campo = campos_[coluna];
    if (!campo) campo = lista_.FieldByName(coluna);
    return *campo;
}

TTexto Campo(const char* coluna) {
    return {coluna, [coluna](const TConhecimento& bill) { return Coluna(bill, coluna).AsString(); }};
}

TTexto Numero(const char* coluna, const char* padrao) {
    return {coluna, [coluna, padrao](const TConhecimento& bill) {
                return FormatFloat(padrao, Coluna(bill, coluna).AsFloat(), LibraryFormatSettings());
            }};
}

TTexto DaParte(TParte parte, const char* colunaDaParte, const char* colunaDaPropriedade) {
    return {colunaDaParte, [=](const TConhecimento& bill) {
                return Rural(bill, parte) ? bill.Form.Q_PropriedadeRural->FieldByName(colunaDaPropriedade)->AsString()
                                          : Coluna(bill, colunaDaParte).AsString();
            }};
}

TTexto Entrega(const char* colunaDaEntrega, const char* colunaDoDestinatario, const char* colunaDaPropriedade) {
    const TTexto doDestinatario = DaParte(TParte::Destinatario, colunaDoDestinatario, colunaDaPropriedade);
    return {colunaDaEntrega, [=](const TConhecimento& bill) {
                const TField& entrega = Coluna(bill, colunaDaEntrega);
                return entrega.IsNull() ? doDestinatario.Le(bill) : entrega.AsString();
            }};
}

TTexto OuEntao(const char* coluna, const char* substituta) {
    return {coluna, [=](const TConhecimento& bill) {
                const TField& campo = Coluna(bill, coluna);
                return campo.IsNull() ? Coluna(bill, substituta).AsString() : campo.AsString();
            }};
}

TTexto ParteDaData(int inicio, int quantidade) {
    return {"DATA_EMISSAO", [=](const TConhecimento& bill) {
                return Copy(Coluna(bill, "DATA_EMISSAO").AsString(), inicio, quantidade);
            }};
}

TTexto Fixo(const char* texto) {
    return {nullptr, [texto](const TConhecimento&) { return std::string(texto); }};
}

TTexto Observacao() {
    return {"OBSERVACAO", [](const TConhecimento& bill) {
                return bill.Form.RemoveQuebraLinha(Trim(Coluna(bill, "OBSERVACAO").AsString()));
            }};
}

void LigaChave(TParam& parametro, const TField& chave) {
    if (chave.IsNull()) parametro.Clear();
    else parametro.SetAsFloat(chave.AsFloat());
}

void ImprimeFretes(TF_Fretes_CTRC*& Form, int linhas, const TLayoutFrete& layout,
                   const std::function<void(TConhecimento&)>& prepara) {
    if (!Form) throw Exception("A janela dos fretes não foi criada.");
    TF_Fretes_CTRC& form = *Form;
    if (form.DBGrid1->SelectedRows().Count() == 0) throw Exception("Nenhum frete selecionado.");
    TRDprint& printer = *form.RDprint1;
    TryFinally(
        [&] {
            printer.SetTamanhoQteLPP(Seis);
            printer.SetFonteTamanhoPadrao(S17cpp);
            printer.SetTamanhoQteLinhas(linhas);
            printer.SetTamanhoQteColunas(kColunas);
            printer.Abrir();
            // The window follows the list once, when the job is done, not
            // at every bill.
            form.Q_Fretes->DisableControls();
            const auto monta = [&] { ImprimeSelecionados(form, printer, layout, prepara); };
            TryFinally([&] { NumaLeitura(*form.Q_Fretes->Database(), monta); },
                       [&] { form.Q_Fretes->EnableControls(); });
            printer.Fechar();
        },
        // Half a job would waste pre-printed forms.
        [&] {
            printer.Descarta();
            form.AtualizaConsulta();
        });
}

}  // namespace freightprint
