// The bank-slip field map's rows, built into the published maps at load
// and freed at unload.

#include "services/other/UDeDadosParaJSON.h"

#include "platform/soap/DataMaps.h"

#include <array>
#include <span>
#include <string_view>

TMapaCampos* MapaCamposTitulo = nullptr;
TMapaCampos* MapaCamposImpressao = nullptr;
TMapaCampos* MapaCamposCedente = nullptr;
TMapaCampos* MapaCamposConta = nullptr;
TMapaCampos* MapaCamposConvenio = nullptr;

namespace {

// A row keyed by its dataset column, which feeds the JSON field (an empty
// column feeds none).
struct TColunaCampo {
    std::string_view NomeColunaDataSet;
    std::string_view NomeColunaAPI;
    TJSONTipoCampo Tipo;
};

// A row keyed by its JSON field name; the entry carries only the kind.
struct TCampo {
    std::string_view NomeCampo;
    TJSONTipoCampo Tipo;
};

constexpr TColunaCampo MapaCamposTituloRows[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"TituloCodProtesto", "TituloCodProtesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
};

constexpr TColunaCampo MapaCamposImpressaoRows[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
};

constexpr TCampo MapaCamposCedenteRows[] = {
    {"CedenteRazaoSocial", tpString},
    {"CedenteNomeFantasia", tpString},
    {"CedenteCPFCNPJ", tpString},
    {"CedenteEnderecoLogradouro", tpString},
    {"CedenteEnderecoNumero", tpString},
    {"CedenteEnderecoComplemento", tpString},
    {"CedenteEnderecoBairro", tpString},
    {"CedenteEnderecoCEP", tpString},
    {"CedenteEnderecoCidadeIBGE", tpString},
    {"CedenteTelefone", tpString},
    {"CedenteEmail", tpString},
};

constexpr TCampo MapaCamposContaRows[] = {
    {"ContaCodigoBanco", tpString},        {"ContaAgencia", tpString},
    {"ContaAgenciaDV", tpString},          {"ContaNumero", tpString},
    {"ContaNumeroDV", tpString},           {"ContaTipo", tpString},
    {"ContaCodigoBeneficiario", tpString}, {"ContaCodigoEmpresa", tpString},
    {"ContaValidacaoAtiva", tpBoolean},    {"ContaImpressaoAtualizada", tpBoolean},
};

constexpr TCampo MapaCamposConvenioRows[] = {
    {"ConvenioNumero", tpString},
    {"ConvenioDescricao", tpString},
    {"ConvenioCarteira", tpString},
    {"ConvenioEspecie", tpString},
    {"ConvenioPadraoCNAB", tpString},
    {"ConvenioReiniciarDiariamente", tpBoolean},
    {"ConvenioNumeroRemessa", tpString},
    {"ConvenioUtilizaVan", tpBoolean},
    {"Conta", tpInteger},
    {"ConvenioDensidaDeRemessa", tpInteger},
    {"ConvenioApiId", tpString},
    {"ConvenioApiKey", tpString},
    {"ConvenioApiSecret", tpString},
    {"ConvenioEstacao", tpString},
    {"ConvenioNossoNumeroBanco", tpBoolean},
};

TMapaCampos* MapaDeColunas(std::span<const TColunaCampo> rows) {
    auto map = std::make_unique<TMapaCampos>();
    for (const TColunaCampo& row : rows)
        map->Add(std::string(row.NomeColunaDataSet),
                 std::make_unique<TDeDadosParaJSON>(std::string(row.NomeColunaDataSet), std::string(row.NomeColunaAPI),
                                                    row.Tipo));
    return map.release();
}

TMapaCampos* MapaDeCampos(std::span<const TCampo> rows) {
    auto map = std::make_unique<TMapaCampos>();
    for (const TCampo& row : rows)
        map->Add(std::string(row.NomeCampo), std::make_unique<TDeDadosParaJSON>("", "", row.Tipo));
    return map.release();
}

struct TMapaPublicado {
    std::string_view Nome;
    TMapaCampos** Global;
};

constexpr std::array<TMapaPublicado, 5> Mapas{{
    {"MapaCamposTitulo", &MapaCamposTitulo},
    {"MapaCamposImpressao", &MapaCamposImpressao},
    {"MapaCamposCedente", &MapaCamposCedente},
    {"MapaCamposConta", &MapaCamposConta},
    {"MapaCamposConvenio", &MapaCamposConvenio},
}};

constexpr std::array<std::string_view, 7> NomesTipo{"tpString", "tpNumeric",  "tpInteger", "tpBoolean",
                                                    "tpDate",   "tpDateTime", "tpMoney"};

// A copy of the list for the host's tools; the list itself stays in the library.
TDataMapTable Tabela(std::string_view nome, const TMapaCampos& mapa) {
    TDataMapTable table{.Name = std::string(nome),
                        .Columns = {"Key", "NomeColunaDataSet", "NomeColunaAPI", "TipoDoCampoJSON"},
                        .Rows = {}};
    for (int i = 0; i < mapa.Count(); ++i) {
        const TDeDadosParaJSON& entry = mapa.Objects(i);
        table.Rows.push_back({mapa.Keys(i), entry.NomeColunaDataSet(), entry.NomeColunaAPI(),
                              std::string(NomesTipo[entry.TipoDoCampoJSON()])});
    }
    return table;
}

}  // namespace

void ConstruirMapaCampos() {
    if (MapaCamposTitulo) return;
    MapaCamposTitulo = MapaDeColunas(MapaCamposTituloRows);
    MapaCamposImpressao = MapaDeColunas(MapaCamposImpressaoRows);
    MapaCamposCedente = MapaDeCampos(MapaCamposCedenteRows);
    MapaCamposConta = MapaDeCampos(MapaCamposContaRows);
    MapaCamposConvenio = MapaDeCampos(MapaCamposConvenioRows);
    for (const TMapaPublicado& mapa : Mapas) DataMapRegistry().Publish(Tabela(mapa.Nome, **mapa.Global));
}

// Each list's global is cleared before the list and its entries are freed.
void LiberarMapaCampos() {
    for (const TMapaPublicado& mapa : Mapas) {
        TMapaCampos* lista = std::exchange(*mapa.Global, nullptr);
        if (!lista) continue;
        DataMapRegistry().Withdraw(mapa.Nome);
        delete lista;
    }
}

constinit const UnitInfo UDeDadosParaJSONUnit{
    .name = "UDeDadosParaJSON", .uses = {}, .initialization = &ConstruirMapaCampos, .finalization = &LiberarMapaCampos};
