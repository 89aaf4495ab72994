/*
 * Checks the five field maps that ConstruirMapaCampos builds as globals and LiberarMapaCampos
 * frees. Each entry pairs a key with an object that gives a dataset column, an API field name and
 * a JSON field kind. The fixture builds the maps before each test and frees them after, so every
 * test starts from freshly built maps. The tests check sizes, chosen rows, which title keys are
 * empty, which columns share their API spelling, and whether the maps appear in DataMapRegistry
 * while built and vanish after release. Building or releasing a second time changes nothing.
 */
#include "platform/soap/DataMaps.h"
#include "services/other/UDeDadosParaJSON.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class FieldMap : public ::testing::Test {
protected:
    // Build and release happen around every test. After
    // ListsArePublishedWhileBuiltAndGoneAfterRelease has released the maps itself, TearDown
    // releases again, which that test expects to be harmless.
    void SetUp() override { ConstruirMapaCampos(); }
    void TearDown() override { LiberarMapaCampos(); }
};

struct FieldRow {
    int position;  // from 1, as the map's tables count
    std::string_view key;
    std::string_view column;
    std::string_view field;
    TJSONTipoCampo kind;
};

// Turns each row's one-based position into the zero-based index that Keys and Objects take. The
// trace names the row by its key, or by its API field when the key is empty, as with row 26,
// TituloCodDesconto.
void ExpectRows(const TMapaCampos& map, std::initializer_list<FieldRow> rows) {
    for (const FieldRow& row : rows) {
        SCOPED_TRACE(row.key.empty() ? std::string(row.field) : std::string(row.key));
        const int i = row.position - 1;
        EXPECT_EQ(map.Keys(i), row.key);
        EXPECT_EQ(map.Objects(i).NomeColunaDataSet(), row.column);
        EXPECT_EQ(map.Objects(i).NomeColunaAPI(), row.field);
        EXPECT_EQ(map.Objects(i).TipoDoCampoJSON(), row.kind);
    }
}

TEST_F(FieldMap, ListsHoldTheirEntriesInTableOrder) {
    EXPECT_EQ(MapaCamposTitulo->Count(), 58);
    EXPECT_EQ(MapaCamposImpressao->Count(), 1);
    EXPECT_EQ(MapaCamposCedente->Count(), 11);
    EXPECT_EQ(MapaCamposConta->Count(), 10);
    EXPECT_EQ(MapaCamposConvenio->Count(), 15);
    // Title rows carry the same text as key and column. Rows 26 and 58 have both empty but still
    // name an API field.
    ExpectRows(*MapaCamposTitulo,
               {
                   {1, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
                   {4, "ID_ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
                   {12, "COMPLEMENTO_CEDENTE", "COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
                   {23, "VALOR", "VALOR", "TituloValor", tpMoney},
                   {26, "", "", "TituloCodDesconto", tpString},
                   {28, "DESCONTO", "DESCONTO", "TituloValorDescontoTaxa", tpString},
                   {37, "MULTA", "MULTA", "TituloValorMultaTaxa", tpString},
                   {58, "", "", "TituloTipoCobranca", tpString},
               });
    ExpectRows(*MapaCamposImpressao,
               {{1, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}});
    // The cedente, conta and convenio maps carry only keys and kinds: their column and API field
    // names are empty.
    ExpectRows(*MapaCamposCedente,
               {{1, "CedenteRazaoSocial", "", "", tpString}, {11, "CedenteEmail", "", "", tpString}});
    ExpectRows(*MapaCamposConta,
               {{9, "ContaValidacaoAtiva", "", "", tpBoolean}, {10, "ContaImpressaoAtualizada", "", "", tpBoolean}});
    ExpectRows(*MapaCamposConvenio, {{9, "Conta", "", "", tpInteger},
                                     {10, "ConvenioDensidaDeRemessa", "", "", tpInteger},
                                     {15, "ConvenioNossoNumeroBanco", "", "", tpBoolean}});
}

TEST_F(FieldMap, TitleListKeepsEveryEmptyKeyAndKeysEntriesByTheirColumn) {
    std::vector<int> emptyKeys;
    // Every title key equals its entry's dataset column, and empty keys are kept as entries rather
    // than dropped or merged.
    for (int i = 0; i < MapaCamposTitulo->Count(); ++i) {
        EXPECT_EQ(MapaCamposTitulo->Keys(i), MapaCamposTitulo->Objects(i).NomeColunaDataSet());
        if (MapaCamposTitulo->Keys(i).empty()) emptyKeys.push_back(i + 1);
    }
    // 26 empty keys in all: positions 26 and 29 to 34 (seven), plus 40 to 58 (nineteen), given
    // one-based.
    std::vector<int> expected{26, 29, 30, 31, 32, 33, 34};
    for (int position = 40; position <= 58; ++position) expected.push_back(position);
    EXPECT_EQ(emptyKeys, expected);
}

TEST_F(FieldMap, SevenColumnsAreSpeltLikeTheirJSONField) {
    std::vector<std::string> sameName;
    for (int i = 0; i < MapaCamposTitulo->Count(); ++i) {
        const TDeDadosParaJSON& entry = MapaCamposTitulo->Objects(i);
        // Entries with an empty column are skipped, so the 26 empty-keyed rows never count as
        // matching their field; the seven names stay in table order.
        if (!entry.NomeColunaDataSet().empty() && entry.NomeColunaDataSet() == entry.NomeColunaAPI())
            sameName.push_back(entry.NomeColunaAPI());
    }
    EXPECT_EQ(sameName,
              (std::vector<std::string>{"SacadoEnderecoPais", "SacadoTelefone", "SacadoCelular", "TituloDocEspecie",
                                        "TituloCodigoMulta", "TituloDataMulta", "TituloCodProtesto"}));
}

TEST_F(FieldMap, ListsArePublishedWhileBuiltAndGoneAfterRelease) {
    // Tables appear in build order: index 0 is the title map and index 2 the cedente map. Rows[22]
    // is table position 23, the VALOR row, and its last cell holds the kind's name as text.
    const auto tables = DataMapRegistry().Tables();
    ASSERT_EQ(tables.size(), 5u);
    EXPECT_EQ(tables[2].Name, "MapaCamposCedente");
    EXPECT_EQ(tables[0].Rows.size(), 58u);
    EXPECT_EQ(tables[0].Rows[22], (std::vector<std::string>{"VALOR", "VALOR", "TituloValor", "tpMoney"}));

    ConstruirMapaCampos();  // built already: nothing changes
    EXPECT_EQ(MapaCamposTitulo->Count(), 58);

    // Release sets all five globals to nullptr and takes their tables out of the registry.
    LiberarMapaCampos();
    EXPECT_EQ(MapaCamposTitulo, nullptr);
    EXPECT_EQ(MapaCamposImpressao, nullptr);
    EXPECT_EQ(MapaCamposCedente, nullptr);
    EXPECT_EQ(MapaCamposConta, nullptr);
    EXPECT_EQ(MapaCamposConvenio, nullptr);
    EXPECT_TRUE(DataMapRegistry().Tables().empty());
    LiberarMapaCampos();  // released already: nothing to do
}

}  // namespace
