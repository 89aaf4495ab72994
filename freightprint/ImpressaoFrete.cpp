// The print of the selected freight bills: each bill's items read and tried
// on a page of the job's size before they go to the job, all in one read
// transaction; the job is closed and the list refreshed even after an error.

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

// An item of a bill as it goes to the page.
struct TColocacao {
    int Linha;
    int Coluna;
    TRDAlinhamento Alinhamento;
    TFonteTamanho Tamanho;
    std::string Texto;
    bool Numero;
};

bool DeNumero(const TConhecimento& bill, const TTexto& texto) {
    return texto.ValorFixo || (texto.Coluna && Coluna(bill, texto.Coluna).DataType() == ftFloat);
}

TColocacao Le(const TRDprint& printer, const TConhecimento& bill, const TItemFrete& item) {
    if (item.AbrePropriedade != TParte::Nenhuma && Rural(bill, item.AbrePropriedade))
        AbrePropriedadeRural(bill, item.AbrePropriedade);
    return {item.Linha,          item.ColunaDoConhecimento ? item.ColunaDoConhecimento(bill) : item.Coluna,
            item.Alinhamento,    item.Tamanho.value_or(printer.FonteTamanhoPadrao()),
            item.Texto.Le(bill), DeNumero(bill, item.Texto)};
}

void Coloca(TRDprint& printer, TColocacao colocacao) {
    if (colocacao.Numero)
        printer.ImprimeNumero(colocacao.Linha, colocacao.Coluna, std::move(colocacao.Texto), colocacao.Alinhamento,
                              colocacao.Tamanho);
    else if (colocacao.Alinhamento == TRDAlinhamento::Direita)
        printer.ImprimeDireita(colocacao.Linha, colocacao.Coluna, std::move(colocacao.Texto), colocacao.Tamanho);
    else printer.Imprime(colocacao.Linha, colocacao.Coluna, std::move(colocacao.Texto), colocacao.Tamanho);
}

// How every error of a bill begins: the job stops there.
std::string NaoImpressos(const TConhecimento& bill) {
    const std::string numero = Coluna(bill, "NUMERO_CTRC").AsString();
    return "Os fretes a partir do " + numero + " não foram impressos. Frete " + numero;
}

// The printer's refusal of an item, with the bill, the column and the text.
class ERecusaDoItem : public ERDprintError {
public:
    ERecusaDoItem(const TConhecimento& bill, const TItemFrete& item, const std::string& texto,
                  const ERDprintError& recusa)
        : ERDprintError(NaoImpressos(bill) + ", " +
                        (item.Texto.Coluna ? std::string("campo ") + item.Texto.Coluna : "texto fixo") + ", valor \"" +
                        texto + "\": " + recusa.Message()) {}
};

// Any other error of the bill (the database's, a conversion's) keeps its
// kind and says which bills the job leaves out.
template <class Body> void NoConhecimento(const TConhecimento& bill, Body body) {
    try {
        body();
    } catch (const ERecusaDoItem&) {
        throw;
    } catch (const EAbort&) {
        throw;
    } catch (Exception& erro) {
        erro.SetMessage(NaoImpressos(bill) + ": " + erro.Message());
        throw;
    }
}

void Configura(TRDprint& printer, int linhas) {
    printer.SetTamanhoQteLPP(Seis);
    printer.SetFonteTamanhoPadrao(S17cpp);
    printer.SetTamanhoQteLinhas(linhas);
    printer.SetTamanhoQteColunas(kColunas);
}

// The bill's page, each item tried first on a page of the job's size: a
// bill the page cannot hold reaches the job in no part.
std::vector<TColocacao> MontaPagina(TRDprint& ensaio, const TConhecimento& bill, const TLayoutFrete& layout) {
    std::vector<TColocacao> pagina;
    pagina.reserve(layout.size());
    ensaio.Abrir();
    TryFinally(
        [&] {
            for (const TItemFrete& item : layout) {
                TColocacao colocacao = Le(ensaio, bill, item);
                try {
                    Coloca(ensaio, colocacao);
                } catch (const ERDprintNumeroSemLugar& recusa) {
                    // The number before it is the item without a place:
                    // the rehearsal's job holds this bill's items alone.
                    throw ERecusaDoItem(bill, layout[recusa.Numero()], pagina[recusa.Numero()].Texto, recusa);
                } catch (const ERDprintError& recusa) {
                    throw ERecusaDoItem(bill, item, colocacao.Texto, recusa);
                }
                pagina.push_back(std::move(colocacao));
            }
        },
        [&] { ensaio.Descarta(); });
    return pagina;
}

void ImprimeSelecionados(TF_Fretes_CTRC& form, TRDprint& printer, TRDprint& ensaio, const TLayoutFrete& layout,
                         const std::function<void(TConhecimento&)>& prepara) {
    TBookmarkList& selecionados = form.DBGrid1->SelectedRows();
    TColunasDoTrabalho colunas(*form.Q_Fretes);
    for (int i = 0; i < selecionados.Count(); ++i) {
        form.Q_Fretes->GotoBookmark(selecionados[i]);
        TConhecimento bill{form, colunas, {}};
        NoConhecimento(bill, [&] {
            if (prepara) prepara(bill);
            std::vector<TColocacao> pagina = MontaPagina(ensaio, bill, layout);
            if (i > 0) printer.NovaPagina();
            for (TColocacao& colocacao : pagina) Coloca(printer, std::move(colocacao));
        });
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

// As TryFinally, but an error of the cleanup after one of the body is said
// after it, not in its place: the user reads both, the body's first, and
// the body's keeps its kind.
template <class Body, class Cleanup> void DepoisDizendoTudo(Body body, Cleanup cleanup, const char* oQueNaoFoiFeito) {
    try {
        body();
    } catch (Exception& erro) {
        try {
            cleanup();
        } catch (const Exception& depois) {
            erro.SetMessage(erro.Message() + "\n" + oQueNaoFoiFeito + depois.Message());
        }
        throw;
    } catch (...) {
        cleanup();
        throw;
    }
    cleanup();
}

}  // namespace

TField& TColunasDoTrabalho::operator()(const char* coluna) {
    TField*& campo = campos_[coluna];
    if (!campo) campo = lista_.FieldByName(coluna);
    return *campo;
}

TTexto Campo(const char* coluna) {
    return {coluna, [coluna](const TConhecimento& bill) {
                // A number's own text would give an exponent past 15 digits.
                static const TFloatFormat cadaAlgarismo("");
                const TField& campo = Coluna(bill, coluna);
                return campo.DataType() == ftFloat && !campo.IsNull()
                           ? cadaAlgarismo.FormatAsKept(campo.Value(), LibraryFormatSettings())
                           : campo.AsString();
            }};
}

TTexto Numero(const char* coluna, const char* padrao) {
    return {coluna, [coluna, formato = TFloatFormat(padrao)](const TConhecimento& bill) {
                const TField& campo = Coluna(bill, coluna);
                return campo.IsNull() ? formato.Format(0, LibraryFormatSettings())
                                      : formato.FormatAsKept(campo.Value(), LibraryFormatSettings());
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

TTexto ValorFixo(const char* texto) {
    TTexto valor = Fixo(texto);
    valor.ValorFixo = true;
    return valor;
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
    TRDprint& printer = *form.RDprint1;
    const auto imprime = [&] {
        Configura(printer, linhas);
        // Each bill is tried on this one's page before it goes to the job.
        TRDprint ensaio(nullptr);
        Configura(ensaio, linhas);
        printer.Abrir();
        // The window follows the list once, when the job is done, not at
        // every bill.
        form.Q_Fretes->DisableControls();
        const auto monta = [&] { ImprimeSelecionados(form, printer, ensaio, layout, prepara); };
        TryFinally([&] { NumaLeitura(*form.Q_Fretes->Database(), monta); }, [&] { form.Q_Fretes->EnableControls(); });
    };
    // Also after an error the job is closed, so the bills laid out before it
    // are printed, and the list is refreshed.
    DepoisDizendoTudo(
        [&] {
            DepoisDizendoTudo(
                imprime, [&] { printer.Fechar(); }, "O trabalho não foi enviado: ");
        },
        [&] { form.AtualizaConsulta(); }, "A lista dos fretes não foi atualizada: ");
}

}  // namespace freightprint
