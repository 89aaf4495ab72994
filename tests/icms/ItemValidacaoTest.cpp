// The item validation as the user meets it: an item of the demo group 200
// changed in the item editor and saved; a refused save shows its message,
// puts the cursor in the field and writes nothing, an accepted one writes
// the row with the fields the validation completes.

#include "icms/U_Grupo_Icms_Item.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

using Edicao = std::function<void(TF_Grupo_Icms_Item&)>;

// Fixture whose tests all edit item 5 of group 200. Refused saves must leave its row as it was,
// while accepted saves rewrite it, so the accepted cases run one after another on a row that
// earlier cases already saved.
class ItemValidacao : public IcmsForms {
protected:
    static constexpr int kItem = 5;

    // The retention account is sought in the current company.
    void SetUp() override {
        IcmsForms::SetUp();
        // Runs after the base SetUp, so every test opens its forms with company 1 already set on
        // the host session.
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    }

    // Outcome of one press of "Grava", read while the editor is still open, before it is left.
    struct Gravacao {
        // Only what was shown after the press, because VclScript::ClearShown runs just before the
        // click.
        std::vector<std::string> mensagens;
        // Name of the editor's active control after the press; it stays empty when no control is
        // active.
        std::string foco;
        // True when the press set a ModalResult other than mrNone, taken as the save being
        // accepted.
        bool fechou = false;
    };

    // Changes item 5 in its editor, presses "Grava" and, when the editor
    // stays open, leaves it without saving.
    Gravacao Grava(const Edicao& edita) {
        Gravacao gravacao;
        InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
            SelectItem(form, kItem);
            InItemEditor(form.b_modifica, [&](TF_Grupo_Icms_Item& editor) {
                // The edit runs inside the open editor, so a failed ASSERT in NoDifal returns only
                // from the lambda and the press still happens.
                edita(editor);
                // Clears what earlier steps showed, so mensagens holds only what the save itself
                // produced.
                VclScript::ClearShown();
                WindowClick(editor.B_Grava);
                gravacao.mensagens = Messages();
                gravacao.fechou = editor.ModalResult() != mrNone;
                if (TWinControl* foco = editor.ActiveControl()) gravacao.foco = foco->Name();
                // A refused save keeps the editor open; answering mrNo leaves it without writing,
                // which is why a refused case never changes the row.
                if (!gravacao.fechou) VclScript::AnswerDialog(mrNo);
            });
        });
        return gravacao;
    }

    static void Define(TF_Grupo_Icms_Item& editor, const char* campo, const Variant& valor) {
        // Sets the dataset field directly, with no typing and no exit from a control, so only the
        // save's validation sees the value.
        editor.MainTable->FieldByName(campo)->SetValue(valor);
    }

    std::string Linha() {
        // Joins 13 columns with '|' into one string, so a single comparison shows whether any of
        // them changed between two reads.
        return HostValue(
                   "select destino || '|' || codigo_natureza_operacao || '|' || sequencial_categoria_pedido || '|' "
                   "|| codigo_situacao_tributaria || '|' || aliquota || '|' || aliquota_interna_dest_difal || '|' "
                   "|| aliq_int_reducao_dest_difal || '|' || icms_interno_destino || '|' || icms_operacao || '|' "
                   "|| possui_excec_simples_nacional || '|' || tipo_documento_icmsst_antec || '|' || icms_interno "
                   "|| '|' || gerar_titulo_pagar_retencao from tulva_ven.item_grupo_icms "
                   "where sequencial_item_grupo_icms = 5")
            .AsString();
    }

    Variant Coluna(const std::string& coluna) {
        // The text is spliced into the select as it stands, so an expression such as
        // nvl(codigo_dae, 'vazio') can be read as well as a column name.
        return HostValue("select " + coluna + " from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = 5");
    }
};

// One refused save: the case name for SCOPED_TRACE, the edit, the first message expected and the
// control expected to hold the focus.
struct Recusa {
    const char* caso;
    Edicao edita;
    const char* mensagem;
    // Empty: the cursor is not checked.
    const char* foco;
};

using Valores = std::vector<std::pair<const char*, Variant>>;

// The user on the page of the fields typed, brought there by its tab.
Edicao NaPagina(TTabSheet* TF_Grupo_Icms_Item::*pagina, Valores valores) {
    // The values are captured by copy, so the returned Edicao outlives the initializer list it was
    // built from.
    return [pagina, valores](TF_Grupo_Icms_Item& editor) {
        // A null member pointer leaves the editor on the page it opened with.
        if (pagina) WindowClickTab(editor.*pagina);
        for (const auto& [campo, valor] : valores) editor.MainTable->FieldByName(campo)->SetValue(valor);
    };
}

// DIFAL applies between states only: item 5 sells inside the state, so the
// user first sends it to another one, which brings the DIFAL page back
// when the field is left.
Edicao NoDifal(Valores valores) {
    return [valores](TF_Grupo_Icms_Item& editor) {
        // The focus is put on the destination field first so that the Tab below leaves it and runs
        // its exit, which shows the DIFAL page again.
        editor.DBEdit4->SetFocus();
        editor.MainTable->FieldByName("DESTINO")->SetValue(Variant("SP"));
        KeyboardKey(Qt::Key_Tab);
        NaPagina(&TF_Grupo_Icms_Item::tbsDIFAL, valores)(editor);
        // Fails the case early if the page did not come forward, so a wrong DIFAL message is not
        // blamed on the values.
        ASSERT_EQ(editor.PageControl1->ActivePage(), editor.tbsDIFAL);
    };
}

TEST_F(ItemValidacao, ARefusedSaveShowsItsMessageFocusesTheFieldAndWritesNothing) {
    using F = TF_Grupo_Icms_Item;
    // Shared by two cases: 16.99 alone is refused, 17.00 alone is accepted among the accepted
    // cases, so in the second case it is the reduction of 50 that makes 17.00 fail.
    const char* difalAbaixo = "O valor da Alíquota Interna Destino deve ser maior que o valor da Alíquota!";
    const Recusa casos[] = {
        {"destino fora da tabela", NaPagina(nullptr, {{"DESTINO", Variant("ZZ")}}), "Destino informado não encontrado!",
         "DBEdit4"},
        {"destino vazio", NaPagina(nullptr, {{"DESTINO", Variant::Null()}}), "É necessário informar o Destino!",
         "DBEdit4"},
        {"natureza fora da tabela", NaPagina(nullptr, {{"CODIGO_NATUREZA_OPERACAO", Variant(9999.0)}}),
         "Natureza de Operação informada não encontrada!", "DBEdit2"},
        {"categoria desativada", NaPagina(nullptr, {{"SEQUENCIAL_CATEGORIA_PEDIDO", Variant(5.0)}}),
         "Atenção! Esta categoria está desativada!", "DBEdit1"},
        {"difal abaixo da origem", NoDifal({{"ALIQUOTA_INTERNA_DEST_DIFAL", Variant(16.99)}}), difalAbaixo,
         "edtAliquotaInternaDestino"},
        {"difal reduzido abaixo da origem",
         NoDifal({{"ALIQUOTA_INTERNA_DEST_DIFAL", Variant(17.0)}, {"ALIQ_INT_REDUCAO_DEST_DIFAL", Variant(50.0)}}),
         difalAbaixo, "edtAliquotaInternaDestino"},
        {"redução difal sem alíquota destino", NoDifal({{"ALIQ_INT_REDUCAO_DEST_DIFAL", Variant(150.0)}}),
         "O valor do campo alíquota interna redução destino deve ser entre 0 e 100!",
         "edtAliquotaInternaReducaoDestino"},
        {"alíquota destino negativa", NoDifal({{"ALIQUOTA_INTERNA_DEST_DIFAL", Variant(-1.0)}}),
         "O valor do campo alíquota interna destino deve ser entre 0 e 100!", "edtAliquotaInternaDestino"},
        {"st antecipada sem icms da operação",
         NaPagina(&F::TabSheet2, {{"ICMS_INTERNO_DESTINO", Variant(10.0)}, {"ICMS_OPERACAO", Variant(0.0)}}),
         "Na aba Substituição Tributária Antecipada, se o campo \"ICMS Interno do Destino\" estiver preenchido, o "
         "campo \"ICMS Sobre Operação\" também deverá conter valor ! ",
         ""},
        {"st antecipada acima de 100",
         NaPagina(&F::TabSheet2, {{"ICMS_INTERNO_DESTINO", Variant(10.0)}, {"ICMS_OPERACAO", Variant(100.01)}}),
         "Os Campos ICMS Interno do Destino e ICMS Sobre Operação da aba Substituição Tributária Antecipada , devem "
         "ser preenchidos com valor entre 1 e 100! ",
         ""},
        {"simples nacional sem alíquota",
         NaPagina(&F::tabSimplesNacional,
                  {{"POSSUI_EXCEC_SIMPLES_NACIONAL", Variant(1.0)}, {"ALIQUOTA_SIMPLES_NACIONAL", Variant::Null()}}),
         "Informar o Alíquota referente a Aba Simples Nacional ! ", ""},
        {"dae sem código",
         NaPagina(nullptr, {{"TIPO_DOCUMENTO_ICMSST_ANTEC", Variant("D")}, {"CODIGO_DAE", Variant("   ")}}),
         "Para o Tipo Documento DAE o Código do DAE deve ser Informado! ", ""},
        {"combustível sem valor ad rem",
         NaPagina(nullptr, {{"CODIGO_SITUACAO_TRIBUTARIA", Variant("015")}, {"ALIQUOTA", Variant(0.0)}}),
         "Atenção! O campo \"Valor ad rem ICMS\" deve ser informado.", ""},
        {"substituição sem icms interno",
         NaPagina(nullptr, {{"CODIGO_SITUACAO_TRIBUTARIA", Variant("070")}, {"ICMS_INTERNO", Variant(0.0)}}),
         "Atenção! O campo \"ICMS Interno do Destino\" do grupo \"Parâmetros Substituição Tributária\" da aba "
         "\"Geral\" deve ser informado.",
         ""},
        // The unified chart and presumed credit are on: the page is shown
        // and its checks bring it forward.
        {"retenção do crédito presumido sem alíquota",
         NaPagina(nullptr, {{"GERAR_TITULO_PAGAR_RETENCAO", Variant(1.0)}, {"ALIQUOTA_RETENCAO", Variant(0.0)}}),
         "Quando marcar o campo \"Gerar Título a Pagar\" na aba Crédito Presumido, é necessário informar os campos: "
         "Alíquota Retenção, Empresa Local, Espécie, Fornecedor e Conta Contábil! ",
         "DBEdit17"},
        {"conta com centro de custo sem objeto de custo",
         NaPagina(nullptr, {{"CONTA", Variant(210302.0)}, {"OBJETO_CUSTO_RETENCAO", Variant::Null()}}),
         "É necessário informar o Objeto de Custo na Aba Crédito Presumido! ", "DBEdit16"},
    };
    // Read once before the loop; every case must find the row exactly as it was before any case
    // ran.
    const std::string antes = Linha();
    for (const Recusa& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const Gravacao gravacao = Grava(caso.edita);
        EXPECT_FALSE(gravacao.fechou);
        // ASSERT so that front() below is never called on an empty vector; a failure here ends the
        // whole test, not just the case.
        ASSERT_FALSE(gravacao.mensagens.empty());
        EXPECT_EQ(gravacao.mensagens.front(), caso.mensagem);
        // An empty foco starts with '\0', so the cursor check is skipped.
        if (*caso.foco) {
            EXPECT_EQ(gravacao.foco, caso.foco);
        }
        EXPECT_EQ(Linha(), antes) << "nothing written";
        // Reset after each case so that one case's messages and recorded errors do not carry into
        // the next.
        VclScript::ClearShown();
        errors_.clear();
    }
}

// The Simples Nacional exception ticked on its page and the reduction left
// empty, then saved from the page "Geral": after the message the page of
// the reduction is in front with the caret in it, so what the user types
// next goes there; completed, the item is saved as typed.
TEST_F(ItemValidacao, ARefusalOnAHiddenPageBringsItForwardWithTheCaretInItsField) {
    const std::string antes = Linha();
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        SelectItem(form, kItem);
        InItemEditor(form.b_modifica, [&](TF_Grupo_Icms_Item& editor) {
            WindowClickTab(editor.tabSimplesNacional);
            Tick(editor.ckbPossuiExcecaoSimplesNacional, true);
            Type(*editor.edtAliquotaSimplesNacional, "4");
            // Empties the reduction, which is the only required Simples Nacional field left blank
            // here.
            Type(*editor.edtReducaoSimplesNacional, "");
            // The save is pressed from "Geral", so the page assertion below shows that the refusal
            // itself brought the Simples Nacional page forward.
            WindowClickTab(editor.TabGeral);
            VclScript::ClearShown();
            WindowClick(editor.B_Grava);
            EXPECT_EQ(Messages(), std::vector<std::string>{"Informar o Redução referente a Aba Simples Nacional ! "});
            EXPECT_EQ(editor.ModalResult(), mrNone) << "the editor stays open";
            EXPECT_EQ(editor.PageControl1->ActivePage(), editor.tabSimplesNacional);
            ASSERT_NE(editor.ActiveControl(), nullptr);
            EXPECT_EQ(editor.ActiveControl()->Name(), "edtReducaoSimplesNacional");
            EXPECT_EQ(Linha(), antes) << "nothing written";
            // Typed with no click first, so "25" reaches the reduction only if the caret really
            // sits there.
            KeyboardType("25");
            Type(*editor.memObsSimplesNacional, "Exceção");
            Type(*editor.edtRetencaoSimplesNacional, "1");
            Type(*editor.edtPresumidoSimplesNacional, "2");
            // Cleared again, so the empty check after the editor closes covers only the second
            // save.
            VclScript::ClearShown();
            WindowClick(editor.B_Grava);
            EXPECT_NE(editor.ModalResult(), mrNone) << "saved and closed";
        });
    });
    EXPECT_THAT(Messages(), ::testing::IsEmpty());
    // Read back after the editor closed, which shows the second save wrote what was typed on the
    // page.
    EXPECT_EQ(CommittedItemValue(kItem, "POSSUI_EXCEC_SIMPLES_NACIONAL"), "1");
    EXPECT_EQ(CommittedItemValue(kItem, "REDUCAO_SIMPLES_NACIONAL"), "25");
    EXPECT_EQ(CommittedItemValue(kItem, "ALIQUOTA_SIMPLES_NACIONAL"), "4");
}

// One accepted save: the case name, the edit, the column or expression to read back, and the value
// the row must then hold.
struct Aceite {
    const char* caso;
    Edicao edita;
    const char* coluna;
    Variant gravado;
};

TEST_F(ItemValidacao, AnAcceptedSaveWritesTheRowWithTheFieldsTheValidationCompletes) {
    using F = TF_Grupo_Icms_Item;
    // Boundaries and completions: 17 equal to the origin and 100 in both ST fields are accepted,
    // while 16.99 and 100.01 were refused; " de " is stored trimmed and in capitals as "DE"; a DAE
    // code typed for document type "G" is not stored; and a fuel CST with ALIQUOTA_DESTINO 0 is
    // stored with 0.3333.
    const Aceite casos[] = {
        {"difal igual à origem", NoDifal({{"ALIQUOTA_INTERNA_DEST_DIFAL", Variant(17.0)}}),
         "aliquota_interna_dest_difal", Variant(17.0)},
        {"st antecipada em 100",
         NaPagina(&F::TabSheet2, {{"ICMS_INTERNO_DESTINO", Variant(100.0)}, {"ICMS_OPERACAO", Variant(100.0)}}),
         "icms_operacao", Variant(100.0)},
        {"destino aparado", NaPagina(nullptr, {{"DESTINO", Variant(" de ")}}), "destino", Variant("DE")},
        {"código dae de outro documento",
         NaPagina(nullptr, {{"TIPO_DOCUMENTO_ICMSST_ANTEC", Variant("G")}, {"CODIGO_DAE", Variant("123")}}),
         "nvl(codigo_dae, 'vazio')", Variant("vazio")},
        {"combustível sem percentual destino",
         NaPagina(nullptr, {{"CODIGO_SITUACAO_TRIBUTARIA", Variant("015")},
                            {"ALIQUOTA", Variant(1.5)},
                            {"ALIQUOTA_DESTINO", Variant(0.0)}}),
         "aliquota_destino", Variant(0.3333)},
    };
    for (const Aceite& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const Gravacao gravacao = Grava(caso.edita);
        EXPECT_TRUE(gravacao.fechou);
        EXPECT_THAT(gravacao.mensagens, ::testing::IsEmpty());
        // Compared as Variant, so both the type and the value read back must match gravado.
        EXPECT_EQ(Coluna(caso.coluna), caso.gravado);
        VclScript::ClearShown();
        errors_.clear();
    }
}

// Without the unified chart the retention page is hidden: its stored data
// do not block the save.
TEST_F(ItemValidacao, TheRetentionPageAndItsChecksNeedTheUnifiedChartAndPresumedCredit) {
    // Turns the unified chart off in the host before the editor opens, so the editor reads the
    // setting when it is created.
    HostExec("UPDATE TULVA.CONFIG_TULVA SET PLANO_CONTAS_UNIFICADO = 0");
    // Starts as true, so the check below passes only if the edit ran and found the page hidden.
    bool mostrada = true;
    const Gravacao gravacao = Grava([&](TF_Grupo_Icms_Item& editor) {
        mostrada = editor.TabSheet1->TabVisible();
        // The same values that the retention case of the refusal test rejects; here they must not
        // block the save.
        Define(editor, "GERAR_TITULO_PAGAR_RETENCAO", 1.0);
        Define(editor, "ALIQUOTA_RETENCAO", 0.0);
    });
    EXPECT_FALSE(mostrada);
    EXPECT_TRUE(gravacao.fechou);
    EXPECT_THAT(gravacao.mensagens, ::testing::IsEmpty());
    // The stored flag shows that the data of the hidden page was still written.
    EXPECT_EQ(Coluna("gerar_titulo_pagar_retencao"), Variant(1.0));
}

}  // namespace
}  // namespace tulva::testing
