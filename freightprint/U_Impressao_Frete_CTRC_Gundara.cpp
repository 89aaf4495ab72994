// Freight-bill layout 2 as a table of items.

#include "freightprint/U_Impressao_Frete_CTRC_Gundara.h"

#include "freightprint/ImpressaoFrete.h"

namespace {

using namespace freightprint;

constexpr int kLinhas = 48;
constexpr auto At = TRDAlinhamento::Inicio;
constexpr auto Right = TRDAlinhamento::Direita;
constexpr auto Remetente = TParte::Remetente;
constexpr auto Destinatario = TParte::Destinatario;
constexpr auto S10 = S10cpp;
constexpr auto S17 = S17cpp;

int ColunaDaCruz(const TConhecimento& bill) { return bill.Colunas("QUEMPAGA").AsFloat() == 0 ? 12 : 24; }

const TLayoutFrete& Layout() {
    static const TLayoutFrete layout = {
        {6, 86, At, S10, Campo("CODIGO_NATUREZA_OPERACAO")},
        {8, 83, At, S10, ParteDaData(1, 2)},
        {8, 90, At, S10, ParteDaData(4, 2)},
        {8, 97, At, S10, ParteDaData(7, 4)},
        {10, 11, At, S10, Campo("NOME_REMETENTE")},
        {12, 11, At, S10, DaParte(Remetente, "END_REMETENTE", "Propriedade"), {}, Remetente},
        {13, 11, At, S10, DaParte(Remetente, "CID_REMETENTE", "Cidade")},
        {13, 76, At, S10, DaParte(Remetente, "UF_REMETENTE", "UF")},
        {14, 11, At, S10, DaParte(Remetente, "CPF_CNPJ_REMETENTE", "CPF")},
        {15, 11, At, S10, DaParte(Remetente, "RG_INSC_REMETENTE", "Inscricao")},
        {17, 11, At, S10, Campo("NOME_DESTINATARIO")},
        {19, 11, At, S10, Entrega("ENDERECO_DESTINATARIO", "END_DESTIN", "Propriedade"), {}, Destinatario},
        {20, 11, At, S10, Entrega("CIDADE_DESTINATARIO", "CID_DESTIN", "Cidade")},
        {20, 76, At, S10, Entrega("UF_DESTINATARIO", "UF_DESTIN", "UF")},
        {21, 11, At, S10, DaParte(Destinatario, "CPF_CNPJ_DESTINATARIO", "CPF")},
        {22, 11, At, S10, DaParte(Destinatario, "RG_INSC_DESTINATARIO", "Inscricao")},
        {24, 0, At, S10, Fixo("X"), ColunaDaCruz},
        {24, 63, At, S10, OuEntao("CIDADE_DESTINATARIO", "CID_DESTIN")},
        {28, 1, At, S17, Campo("DESCRICAO_NATUREZA")},
        {28, 29, At, S10, Numero("QTDE_VOLUMES", "0")},
        {28, 42, At, S10, Campo("ESPECIE")},
        {28, 71, Right, S10, Numero("PESO_FATURA", "0.00")},
        {28, 83, Right, S10, Campo("M3_LITROS")},
        {28, 86, At, S10, Numero("NOTA_SAIDA_TRANSPORTADA", "000000")},
        {28, 130, Right, S10, Numero("TOTAL_FATURA", "0.00")},
        {32, 16, Right, S17, Numero("PESO_FRETE", "0.00")},
        {32, 35, Right, S10, Numero("VALOR_SUBTOTAL", "0.00")},
        {32, 47, Right, S17, Numero("VALOR_SEC_CAT", "0.00")},
        {32, 58, Right, S17, Numero("VALOR_DESPESAS", "0.00")},
        {32, 67, Right, S17, Numero("VALOR_PEDAGIO", "0.00")},
        {32, 76, Right, S17, Numero("VALOR_OUTROS", "0.00")},
        {32, 94, Right, S10, Numero("VALOR_TOTAL", "0.00")},
        {32, 110, Right, S10, Numero("BASE_CALCULO", "0.00")},
        {32, 119, Right, S10, Numero("ALIQUOTA", "0.0")},
        {32, 130, Right, S10, Numero("VALOR_ICMS", "0.00")},
        {36, 10, At, S10, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
        {36, 78, At, S10, Campo("NOME_MOTORISTA")},
        {37, 10, At, S10, Campo("ENDERECO_TRANSPORTADORA")},
        {37, 78, At, S10, Campo("CNH_MOTORISTA")},
        {37, 105, At, S10, Campo("RG_MOTORISTA")},
        {38, 10, At, S10, Campo("CIDADE_TRANSPORTADORA")},
        {38, 78, At, S10, Campo("PLACA")},
        {38, 112, At, S10, Campo("PLACA_CARRETA")},
        {39, 10, At, S10, Campo("CGC_TRANSPORTADORA")},
        {39, 47, At, S10, Campo("TELEFONE_TRANSPORTADORA")},
        {39, 78, At, S10, Campo("CIDADE_PLACA")},
        {40, 78, At, S10, Campo("FONE_MOTORISTA")},
        {40, 105, At, S10, Campo("CPF_MOTORISTA")},
        {34, 82, At, S17, Observacao()},
    };
    return layout;
}

}  // namespace

void ImprimeFreteCTRC_Gundara(TF_Fretes_CTRC*& Form) { ImprimeFretes(Form, kLinhas, Layout()); }
