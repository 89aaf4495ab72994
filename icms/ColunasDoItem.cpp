// The table of the item's columns with their formats, defaults and insert
// and modify expressions, in the order of the item table.

#include "icms/ColunasDoItem.h"

#include "platform/rtl/SysUtils.h"

#include <string>

namespace {

constexpr const char* kAteOitoCasas = ",0.00########";
constexpr const char* kQuatroCasas = ",0.0000";
constexpr const char* kTresCasas = ",0.000";
constexpr const char* kDuasCasas = ",0.00";

// clang-format off
const TColunaItem kColunasItem[] = {
    {"SEQUENCIAL_ITEM_GRUPO_ICMS"},
    {"DESTINO", nullptr, {}, "UPPER(TRIM(:DESTINO))", "UPPER(TRIM(:DESTINO))"},
    {"SEQUENCIAL_GRUPO_ICMS"},
    {"CODIGO_NATUREZA_OPERACAO"},
    {"SEQUENCIAL_CATEGORIA_PEDIDO"},
    {"CODIGO_SITUACAO_TRIBUTARIA"},
    {"ALIQUOTA", kAteOitoCasas},
    {"REDUCAO", kQuatroCasas, 0},
    {"OBSERVACAO"},
    {"GERA_COMISSAO", nullptr, 0},
    {"GERA_CONTAS_RECEBER", nullptr, 0},
    {"GERA_SAIDA_ESTOQUE", nullptr, 0},
    {"MARGEM_LUCRO", kDuasCasas, {}, "NVL(:MARGEM_LUCRO,0)", "NVL(:MARGEM_LUCRO,0)"},
    {"REDUCAO_SUBSTITUICAO", kQuatroCasas, {}, "NVL(:REDUCAO_SUBSTITUICAO,0)", "NVL(:REDUCAO_SUBSTITUICAO,0)"},
    {"ICMS_INTERNO", kDuasCasas, {}, "NVL(:ICMS_INTERNO,0)", "NVL(:ICMS_INTERNO,0)"},
    {"ANULACAO_PROPORCIONAL", kTresCasas, {}, "NVL(:ANULACAO_PROPORCIONAL,0)", "NVL(:ANULACAO_PROPORCIONAL,0)"},
    {"REGIME_RICMS_DECRETO_49113", nullptr, 0},
    {"DESCONTO_SUFRAMA", kDuasCasas, 0},
    {"EMPRESA_LOCAL_RETENCAO"},
    {"ESPECIE_RETENCAO"},
    {"GERAR_TITULO_PAGAR_RETENCAO", nullptr, 0},
    {"FORNECEDOR_RETENCAO"},
    {"OBJETO_CUSTO_RETENCAO"},
    {"ALIQUOTA_CREDITO_PRESUMIDO"},
    {"ALIQUOTA_RETENCAO", nullptr, 0},
    {"CONTA_CONTABIL_RETENCAO"},
    {"IVA", kDuasCasas, 0},
    {"ICMS_INTERNO_DESTINO", kDuasCasas, 0},
    {"ICMS_OPERACAO", kDuasCasas, 0},
    {"GERAR_TITULO_PAGAR_ICMSST_ANT", nullptr, 0},
    {"DESCONTA_ICMS_ISENTO", nullptr, 0},
    {"ALIQUOTA_DESCONTO_ICMS_ISENTO", kDuasCasas, 0},
    {"AGREGAR_IPI_ICMS", nullptr, 0},
    {"REDUCAO_ST_ANTECIPADO", kQuatroCasas, 0, "NVL(:REDUCAO_ST_ANTECIPADO,0)"},
    {"IVA_INCISO"},
    {"ALIQUOTA_CREDITO_PRESUMIDO_MT", kDuasCasas, 0},
    {"ALIQUOTA_INTERNA_DEST_DIFAL", kDuasCasas, 0},
    {"ALIQ_INT_REDUCAO_DEST_DIFAL", kDuasCasas, 0},
    {"TIPO_FUNDO_POBREZA_DIFAL", nullptr, "G"},
    {"ALIQUOTA_FUNDO_POBREZA_DIFAL", kDuasCasas, 0},
    {"ALIQUOTA_CONSUMIDOR_FINAL", kDuasCasas},
    {"REDUCAO_CONSUMIDOR_FINAL", kDuasCasas},
    {"OBSERVACAO_CONSUMIDOR_FINAL"},
    {"ALIQUOTA_DESONERACAO_BENEFICIO", kDuasCasas, 0},
    {"ALIQUOTA_FUNDERSUL", kDuasCasas, 0},
    {"GERAR_TITULO_PAGAR_FUNDERSUL", nullptr, 0},
    {"EMPRESA_LOCAL_FUNDERSUL"},
    {"ESPECIE_FUNDERSUL"},
    {"FORNECEDOR_FUNDERSUL"},
    {"CONTA_CONTABIL_FUNDERSUL"},
    {"OBJETO_CUSTO_FUNDERSUL"},
    {"CALCULA_ICMSST_RETIDO_ANT", nullptr, 0, "NVL(:CALCULA_ICMSST_RETIDO_ANT, 0)", "NVL(:CALCULA_ICMSST_RETIDO_ANT, 0)"},
    {"POSSUI_EXCEC_SIMPLES_NACIONAL", nullptr, 0, "NVL(:POSSUI_EXCEC_SIMPLES_NACIONAL, 0)", "NVL(:POSSUI_EXCEC_SIMPLES_NACIONAL, 0)"},
    {"CST_SIMPLES_NACIONAL"},
    {"ALIQUOTA_SIMPLES_NACIONAL", kDuasCasas},
    {"REDUCAO_SIMPLES_NACIONAL", kDuasCasas},
    {"OBSERVACAO_SIMPLES_NACIONAL"},
    {"CST_CONSUMIDOR_FINAL"},
    {"RETENCAO_SIMPLES_NACIONAL", kDuasCasas, 0},
    {"PRESUMIDO_SIMPLES_NACIONAL", kDuasCasas, 0},
    {"MARGEM_LUCRO_SSN", kDuasCasas, 0},
    {"REDUCAO_SUBSTITUICAO_SSN", kDuasCasas, 0},
    {"ANULACAO_PROPORCIONAL_SSN", kDuasCasas, 0},
    {"ICMS_INTERNO_SSN", kDuasCasas, 0},
    {"CALCULA_ICMSST_RETIDO_SSN", nullptr, 0, "NVL(:CALCULA_ICMSST_RETIDO_SSN,0)"},
    {"MARGEM_LUCRO_SSC", kDuasCasas, 0},
    {"REDUCAO_SUBSTITUICAO_SSC", kDuasCasas, 0},
    {"ANULACAO_PROPORCIONAL_SSC", kDuasCasas, 0},
    {"ICMS_INTERNO_SSC", kDuasCasas, 0},
    {"CALCULA_ICMSST_RETIDO_SSC", nullptr, 0, "NVL(:CALCULA_ICMSST_RETIDO_SSC, 0)"},
    {"ICMS_DIFERIDO", kQuatroCasas, 0},
    {"ICMS_DIFERIDO_SIMPLES_NACIONAL", kQuatroCasas, 0},
    {"ICMS_DIFERIDO_CONSUMIDOR_FINAL", kQuatroCasas, 0},
    {"TIPO_DOCUMENTO_ICMSST_ANTEC", nullptr, "G"},
    {"CODIGO_DAE"},
    {"OPERACAO_ST_DIEF"},
    {"OPERACAO_ST_DIEF_SEM"},
    {"POSSUI_EXCECAO_BASE_PIS_COFINS", nullptr, 0},
    {"DEDUZ_ICMS_BASE_PIS", nullptr, 0},
    {"DEDUZ_ICMS_BASE_COFINS", nullptr, 0},
    {"DEDUZ_FECP_BASE_PIS", nullptr, 0},
    {"DEDUZ_FECP_BASE_COFINS", nullptr, 0},
    {"FORMA_DIFAL_NAO_CONTRIBUINTE", nullptr, "U", nullptr, "nvl(:FORMA_DIFAL_NAO_CONTRIBUINTE, 'U')"},
    {"FORMA_DIFAL_CONSUMIDOR_FINAL", nullptr, "N", nullptr, "nvl(:FORMA_DIFAL_CONSUMIDOR_FINAL, 'N')"},
    {"ALIQUOTA_FUNDEINFRA", kQuatroCasas, 0},
    {"NAO_UTILIZAR_PAUTA_ICMS", nullptr, 0, "NVL(:NAO_UTILIZAR_PAUTA_ICMS, 0)", "NVL(:NAO_UTILIZAR_PAUTA_ICMS, 0)", true},
    {"NAO_UTILIZAR_PAUTA_ICMS_ST", nullptr, 0, "NVL(:NAO_UTILIZAR_PAUTA_ICMS_ST, 0)", "NVL(:NAO_UTILIZAR_PAUTA_ICMS_ST, 0)", true},
    {"MOTREDADREM", nullptr, 9, nullptr, "NVL(:MOTREDADREM,9)"},
    {"ADREMICMSRETEN"},
    {"ADREMICMSRET", kAteOitoCasas, 0},
    {"ALIQUOTA_DESTINO", kAteOitoCasas, 0},
};
// clang-format on

}  // namespace

std::span<const TColunaItem> ColunasDoItem() { return kColunasItem; }

const TColunaItem* ColunaDoItem(std::string_view nome) {
    for (const TColunaItem& coluna : kColunasItem)
        if (SameText(coluna.nome, std::string(nome))) return &coluna;
    return nullptr;
}

bool TemPadrao(const TColunaItem& coluna) { return !std::holds_alternative<std::monostate>(coluna.padrao); }

Variant ValorPadrao(const TColunaItem& coluna) {
    if (const int* numero = std::get_if<int>(&coluna.padrao)) return Variant(*numero);
    if (const char* const* texto = std::get_if<const char*>(&coluna.padrao)) return Variant(*texto);
    return Variant::Null();
}
