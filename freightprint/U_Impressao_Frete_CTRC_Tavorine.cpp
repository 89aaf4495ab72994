// Freight-bill layout 1 as a table of items, with the collection type read
// per bill.

#include "freightprint/U_Impressao_Frete_CTRC_Tavorine.h"

#include "freightprint/ImpressaoFrete.h"
#include "library/LibraryQuery.h"

namespace {

using namespace freightprint;

constexpr int kLinhas = 36;
constexpr auto At = TRDAlinhamento::Inicio;
constexpr auto Right = TRDAlinhamento::Direita;
constexpr auto Remetente = TParte::Remetente;
constexpr auto Destinatario = TParte::Destinatario;
constexpr std::nullopt_t Padrao = std::nullopt;

// The collection types of a freight invoice's receivables.
std::unique_ptr<TQuery> ConsultaTipoCobranca() {
    return QueryOn("Data_Base", {
                                    "SELECT DISTINCT TMP.tipo",
                                    " FROM ( ",
                                    "SELECT EC.TIPO ",
                                    "   FROM TULVA_FIN.RELACIONAMENTO_TITULO_RECEBER RC,",
                                    "   TULVA_FIN.ESPECIE_COBRANCA EC,     ",
                                    "TULVA_FIN.TITULO_RECEBER TR    ",
                                    "  WHERE TR.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA ",
                                    "    AND TR.SEQUENCIAL_TITULO_RECEBER = RC.SEQUENCIAL_TITULO_RECEBER  ",
                                    "    AND RC.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_FRETE  ) TMP",
                                });
}

// Collection type "AV" (at sight) when the invoice has no receivables. The
// query is prepared at the first bill and only re-bound for the others.
std::string TipoCobranca(TQuery& tipo, const TConhecimento& bill) {
    if (!tipo.Prepared()) tipo.Prepare();
    tipo.Close();
    LigaChave(*tipo.ParamByName("SEQUENCIAL_NOTA_FRETE"), bill.Colunas("SEQUENCIAL_NOTA_SAIDA_FRETE"));
    tipo.Open();
    return tipo.IsEmpty() ? "AV" : tipo.FieldByName("TIPO")->AsString();
}

int ColunaDaCruz(const TConhecimento& bill) {
    const bool pago = bill.Colunas("QUEMPAGA").AsFloat() == 0;
    if (bill.TipoCobranca == "AV") return pago ? 24 : 30;
    return pago ? 50 : 57;
}

const TLayoutFrete& Layout() {
    static const TLayoutFrete layout = {
        {3, 120, At, Padrao, Numero("NUMERO_CTRC", "000000")},
        {2, 120, At, Padrao, Campo("CODIGO_NATUREZA_OPERACAO")},
        {4, 120, At, Padrao, Campo("DATA_EMISSAO")},
        {8, 12, At, Padrao, Campo("NOME_REMETENTE")},
        {9, 12, At, Padrao, DaParte(Remetente, "END_REMETENTE", "Propriedade"), {}, Remetente},
        {10, 12, At, Padrao, DaParte(Remetente, "CID_REMETENTE", "Cidade")},
        {10, 60, At, Padrao, DaParte(Remetente, "UF_REMETENTE", "UF")},
        {11, 41, At, Padrao, DaParte(Remetente, "CPF_CNPJ_REMETENTE", "CPF")},
        {11, 12, At, Padrao, DaParte(Remetente, "RG_INSC_REMETENTE", "Inscricao")},
        {8, 81, At, Padrao, Campo("NOME_DESTINATARIO")},
        {9, 81, At, Padrao, Entrega("ENDERECO_DESTINATARIO", "END_DESTIN", "Propriedade"), {}, Destinatario},
        {10, 81, At, Padrao, Entrega("CIDADE_DESTINATARIO", "CID_DESTIN", "Cidade")},
        {10, 130, At, Padrao, Entrega("UF_DESTINATARIO", "UF_DESTIN", "UF")},
        {11, 110, At, Padrao, DaParte(Destinatario, "CPF_CNPJ_DESTINATARIO", "CPF")},
        {11, 81, At, Padrao, DaParte(Destinatario, "RG_INSC_DESTINATARIO", "Inscricao")},
        {13, 12, At, Padrao, Campo("NOME_CONSIGNATARIO")},
        {14, 12, At, Padrao, Campo("ENDERECO_CONSIGNATARIO")},
        {15, 12, At, Padrao, Campo("CIDADE_CONSIGNATARIO")},
        {15, 60, At, Padrao, Campo("UF_CONSIGNATARIO")},
        {17, 0, At, Padrao, Fixo("X"), ColunaDaCruz},
        {20, 11, Right, Padrao, Numero("PESO_FRETE", "0.00")},
        {20, 29, Right, Padrao, Numero("VALOR_SUBTOTAL", "0.00")},
        {20, 43, Right, Padrao, ValorFixo("0,00")},
        {20, 56, Right, Padrao, ValorFixo("0,00")},
        {20, 66, Right, Padrao, Numero("VALOR_DESPESAS", "0.00")},
        {20, 76, Right, Padrao, Numero("VALOR_OUTROS", "0.00")},
        {20, 94, Right, Padrao, Numero("VALOR_TOTAL", "0.00")},
        {20, 110, Right, Padrao, Numero("BASE_CALCULO", "0.00")},
        {20, 119, Right, Padrao, Numero("ALIQUOTA", "0.0")},
        {20, 132, Right, Padrao, Numero("VALOR_ICMS", "0.00")},
        {23, 3, At, Padrao, Campo("DESCRICAO_NATUREZA")},
        {23, 25, At, Padrao, Numero("QTDE_VOLUMES", "0")},
        {23, 37, At, Padrao, Campo("ESPECIE")},
        {23, 63, Right, Padrao, Numero("PESO_FATURA", "0.00")},
        {23, 84, Right, Padrao, Numero("TOTAL_FATURA", "0.00")},
        {25, 3, At, Padrao, Numero("NOTA_SAIDA_TRANSPORTADA", "000000")},
        {28, 6, At, Padrao, Observacao()},
    };
    return layout;
}

}  // namespace

void ImprimeFreteCTRC_Tavorine(TF_Fretes_CTRC*& Form) {
    const std::unique_ptr<TQuery> tipo = ConsultaTipoCobranca();
    ImprimeFretes(Form, kLinhas, Layout(), [&](TConhecimento& bill) { bill.TipoCobranca = TipoCobranca(*tipo, bill); });
}
