// The group form as the user meets it: the group's code and description
// over the list of its items, the items added, changed, deleted and sorted
// through the item editor, and a group still new saved before its first
// item.

#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <gmock/gmock.h>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture for the group form: it adds two shortcuts that read the host database directly, so each
// assertion checks what was really written and not what the form's datasets hold in memory.
class GrupoIcmsDetalhe : public IcmsForms {
protected:
    // Pastes the where clause in as given and reads the first column of the result as text;
    // callers pass a clause meant to match one item row, such as the filter on keys of 1000 or
    // more.
    std::string ItemValue(const std::string& where, const std::string& column) {
        return HostValue("select " + column + " from tulva_ven.item_grupo_icms where " + where).AsString();
    }
    // Narrows HostValue's integer to int; every caller passes a count(*) statement, so the value
    // stays small.
    int Count(const std::string& sql) { return static_cast<int>(HostValue(sql).AsInteger()); }
};

TEST_F(GrupoIcmsDetalhe, ShowsTheGroupOverItsItemsInTheirOrder) {
    // Set inside the callback so the test fails if InGroup never shows the form; otherwise every
    // check inside would be skipped and the test would pass silently.
    bool shown = false;
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        shown = true;
        EXPECT_EQ(form.Caption(), "Grupo Icms Detalhe");
        EXPECT_EQ(form.DBEdit1->Text(), "200");
        EXPECT_EQ(form.DBEdit2->Text(), "Carnes bovinas");
        // The keys come in the order 9, 3, 5, 6, 4, not in key order, so the expected order is the
        // one the item query gives.
        EXPECT_THAT(Column(*form.Q_Item_Grupo_Icms, "SEQUENCIAL_ITEM_GRUPO_ICMS"),
                    ElementsAre("9", "3", "5", "6", "4"));
        // Display texts use a decimal comma and the field's scale: a rate of 17 shows as "17,00"
        // and a reduction of 0 as "0,0000".
        EXPECT_EQ(form.Q_Item_Grupo_Icms->FieldByName("ALIQUOTA")->DisplayText(), "17,00");
        EXPECT_EQ(form.Q_Item_Grupo_Icms->FieldByName("REDUCAO")->DisplayText(), "0,0000");
        EXPECT_EQ(form.plano_contas_unificado, 1);
        EXPECT_EQ(form.utiliza_credito_presumido, 1);
        EXPECT_EQ(form.utiliza_ICMS_ST_antecipado, 1);
        // SaveImage returns false when the picture cannot be written, which fails the test instead
        // of leaving a screenshot missing without notice.
        EXPECT_TRUE(VclScript::SaveImage(form, ScreenshotPath("grupo_icms_detalhe")));
    });
    EXPECT_TRUE(shown);
    EXPECT_THAT(Messages(), IsEmpty());
}

// A group of many items: the grid's vertical scroll bar leaves every column
// title in view.
TEST_F(GrupoIcmsDetalhe, EveryColumnTitleShowsBesideTheScrollBar) {
    // Group 100 is seeded with enough items to make the grid scroll, which the ASSERT below
    // depends on.
    InGroup(100, [&](TF_Grupo_Icms_Detalhe& form) {
        // Lets pending layout events run, so the header and viewport geometry read below are
        // final.
        ProcessEvents();
        EXPECT_TRUE(VclScript::SaveImage(form, ScreenshotPath("grupo_icms_detalhe_100")));
        auto* table = qobject_cast<QTableView*>(form.DBGrid1->Widget());
        // Without a visible scroll bar the width check below would pass trivially, so the test
        // stops here.
        ASSERT_TRUE(table->verticalScrollBar()->isVisible());
        QHeaderView* header = table->horizontalHeader();
        // Index of the rightmost section; its title must be "Redução".
        const int last = header->count() - 1;
        EXPECT_EQ(header->model()->headerData(last, Qt::Horizontal).toString().toStdString(), "Redução");
        // The viewport's width leaves out the scroll bar, so a last section whose right edge is
        // past it is partly hidden under the bar.
        EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last), header->viewport()->width())
            << "the last title lies under the scroll bar";
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(GrupoIcmsDetalhe, AClickOnAColumnTitleSortsTheItemsByIt) {
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        // Clicks the title of column 5, the ALIQUOTA column.
        WindowClickTitle(qobject_cast<QTableView*>(form.DBGrid1->Widget()), 5);
        // The order is numeric: as text, "12" and "17" would sort before "7", giving 0, 12, 17,
        // 17, 7.
        EXPECT_THAT(Column(*form.Q_Item_Grupo_Icms, "ALIQUOTA"), ElementsAre("0", "7", "12", "17", "17"));
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(GrupoIcmsDetalhe, ANewItemIsWrittenWithEveryDefault) {
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        InItemEditor(form.b_adiciona, [&](TF_Grupo_Icms_Item& editor) {
            // The editor edits the group form's own item query, so saving in the editor writes
            // into the list the form shows.
            EXPECT_EQ(editor.MainTable, form.Q_Item_Grupo_Icms);
            EXPECT_EQ(form.Q_Item_Grupo_Icms->State(), dsInsert);
            // The destination has a leading blank and is lower case, to show that saving trims it
            // and makes it upper case.
            FillItem(editor, " mt");
            WindowClick(editor.B_Grava);
        });
    });
    EXPECT_THAT(Messages(), IsEmpty());
    // Rows inserted here get keys of 1000 or more and the seeded rows have lower keys, so this
    // clause picks out the new row; the ASSERT below checks that there is exactly one.
    const std::string novo = "sequencial_item_grupo_icms >= 1000";
    ASSERT_EQ(Count("select count(*) from tulva_ven.item_grupo_icms where " + novo), 1);
    EXPECT_EQ(ItemValue(novo, "DESTINO"), "MT") << "trimmed, in upper case";
    // Group code 200 has the internal key 2, so the new item must carry 2, not the code.
    EXPECT_EQ(ItemValue(novo, "SEQUENCIAL_GRUPO_ICMS"), "2");
    // Every column listed must be stored as 0, not left null; the column's name goes into the
    // failure message so a broken default can be found.
    for (const char* zero : {"REDUCAO",
                             "REDUCAO_ST_ANTECIPADO",
                             "GERA_COMISSAO",
                             "GERA_CONTAS_RECEBER",
                             "GERA_SAIDA_ESTOQUE",
                             "REGIME_RICMS_DECRETO_49113",
                             "DESCONTO_SUFRAMA",
                             "ALIQUOTA_RETENCAO",
                             "GERAR_TITULO_PAGAR_RETENCAO",
                             "IVA",
                             "ICMS_INTERNO_DESTINO",
                             "ICMS_OPERACAO",
                             "GERAR_TITULO_PAGAR_ICMSST_ANT",
                             "DESCONTA_ICMS_ISENTO",
                             "ALIQUOTA_DESCONTO_ICMS_ISENTO",
                             "AGREGAR_IPI_ICMS",
                             "ALIQUOTA_CREDITO_PRESUMIDO_MT",
                             "ALIQUOTA_INTERNA_DEST_DIFAL",
                             "ALIQ_INT_REDUCAO_DEST_DIFAL",
                             "ALIQUOTA_FUNDO_POBREZA_DIFAL",
                             "ALIQUOTA_DESONERACAO_BENEFICIO",
                             "ALIQUOTA_FUNDERSUL",
                             "GERAR_TITULO_PAGAR_FUNDERSUL",
                             "CALCULA_ICMSST_RETIDO_ANT",
                             "POSSUI_EXCEC_SIMPLES_NACIONAL",
                             "RETENCAO_SIMPLES_NACIONAL",
                             "PRESUMIDO_SIMPLES_NACIONAL",
                             "MARGEM_LUCRO_SSN",
                             "REDUCAO_SUBSTITUICAO_SSN",
                             "ANULACAO_PROPORCIONAL_SSN",
                             "ICMS_INTERNO_SSN",
                             "CALCULA_ICMSST_RETIDO_SSN",
                             "MARGEM_LUCRO_SSC",
                             "REDUCAO_SUBSTITUICAO_SSC",
                             "ANULACAO_PROPORCIONAL_SSC",
                             "ICMS_INTERNO_SSC",
                             "CALCULA_ICMSST_RETIDO_SSC",
                             "ICMS_DIFERIDO",
                             "ICMS_DIFERIDO_SIMPLES_NACIONAL",
                             "ICMS_DIFERIDO_CONSUMIDOR_FINAL",
                             "POSSUI_EXCECAO_BASE_PIS_COFINS",
                             "DEDUZ_ICMS_BASE_PIS",
                             "DEDUZ_ICMS_BASE_COFINS",
                             "DEDUZ_FECP_BASE_PIS",
                             "DEDUZ_FECP_BASE_COFINS",
                             "ALIQUOTA_FUNDEINFRA",
                             "ADREMICMSRET",
                             "ALIQUOTA_DESTINO",
                             "NAO_UTILIZAR_PAUTA_ICMS",
                             "NAO_UTILIZAR_PAUTA_ICMS_ST"})
        EXPECT_EQ(ItemValue(novo, zero), "0") << zero;
    // Text columns whose defaults are not zero, each paired with the value a new item must get.
    const struct {
        const char* column;
        const char* value;
    } texts[] = {{"TIPO_FUNDO_POBREZA_DIFAL", "G"},
                 {"TIPO_DOCUMENTO_ICMSST_ANTEC", "G"},
                 {"FORMA_DIFAL_NAO_CONTRIBUINTE", "U"},
                 {"FORMA_DIFAL_CONSUMIDOR_FINAL", "N"},
                 {"MOTREDADREM", "9"},
                 {"MARGEM_LUCRO", "0"}};
    for (const auto& t : texts) EXPECT_EQ(ItemValue(novo, t.column), t.value) << t.column;
}

TEST_F(GrupoIcmsDetalhe, EmptyValuesAreWrittenAsEachStatementSays) {
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        InItemEditor(form.b_adiciona, [&](TF_Grupo_Icms_Item& editor) {
            FillItem(editor, "MT");
            // Fields cleared after FillItem, so the save must decide what an empty value becomes.
            editor.MainTable->FieldByName("MOTREDADREM")->Clear();
            editor.MainTable->FieldByName("MARGEM_LUCRO")->Clear();
            WindowClick(editor.B_Grava);
        });
    });
    const std::string novo = "sequencial_item_grupo_icms >= 1000";
    // On insert the two cleared fields differ: MOTREDADREM stays empty while MARGEM_LUCRO becomes
    // "0".
    EXPECT_EQ(ItemValue(novo, "MOTREDADREM"), "") << "an insert writes it empty";
    EXPECT_EQ(ItemValue(novo, "MARGEM_LUCRO"), "0");

    // The form is opened again so that the next change goes through the editor's update path, not
    // the insert path.
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        SelectItem(form, 4);
        InItemEditor(form.b_modifica, [&](TF_Grupo_Icms_Item& editor) {
            EXPECT_EQ(editor.MainTable->FieldByName("DESTINO")->AsString(), "SP");
            for (const char* campo : {"MOTREDADREM", "FORMA_DIFAL_NAO_CONTRIBUINTE", "FORMA_DIFAL_CONSUMIDOR_FINAL"})
                editor.MainTable->FieldByName(campo)->Clear();
            // Lower case and a trailing blank; the update must trim and raise it to "RS", just as
            // the insert did.
            editor.MainTable->FieldByName("DESTINO")->SetAsString("rs ");
            WindowClick(editor.B_Grava);
        });
    });
    EXPECT_THAT(Messages(), IsEmpty());
    const std::string quatro = "sequencial_item_grupo_icms = 4";
    EXPECT_EQ(ItemValue(quatro, "DESTINO"), "RS");
    // Unlike the insert above, the update writes the cleared fields as their defaults "9", "U" and
    // "N".
    EXPECT_EQ(ItemValue(quatro, "MOTREDADREM"), "9");
    EXPECT_EQ(ItemValue(quatro, "FORMA_DIFAL_NAO_CONTRIBUINTE"), "U");
    EXPECT_EQ(ItemValue(quatro, "FORMA_DIFAL_CONSUMIDOR_FINAL"), "N");
}

TEST_F(GrupoIcmsDetalhe, ADoubleClickOnAnItemOpensItInTheEditor) {
    std::string destino;
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        SelectItem(form, 4);
        // Registered before the double click, because the editor opens modally and the click does
        // not return until the editor is closed.
        VclScript::OnModalForm([&](TCustomForm& editor) {
            destino = dynamic_cast<TF_Grupo_Icms_Item&>(editor).MainTable->FieldByName("DESTINO")->AsString();
        });
        DoubleClickCurrentRow(*form.DBGrid1);
    });
    EXPECT_EQ(destino, "SP");
    // The global that points at the editor is reset once the editor is freed, so nothing keeps a
    // dangling pointer to it.
    EXPECT_EQ(F_Grupo_Icms_Item, nullptr) << "freed after its use";
}

TEST_F(GrupoIcmsDetalhe, AnItemIsDeletedAtOnceWhenConfirmedWhateverBecomesOfTheGroup) {
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        SelectItem(form, 6);
        // The answer is queued before the click, because the confirmation is modal and would
        // otherwise block the test.
        VclScript::AnswerDialog(mrNo);
        WindowClick(form.b_exclui);
        // Answering No leaves the row in the database.
        EXPECT_EQ(Count("select count(*) from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = 6"), 1);
        SelectItem(form, 6);
        VclScript::AnswerDialog(mrYes);
        WindowClick(form.b_exclui);
        // Answering Yes deletes the row in the database at once, while the group form is still
        // open and unsaved.
        EXPECT_EQ(Count("select count(*) from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = 6"), 0);
        // The grid drops only the deleted row and keeps the order of the rest.
        EXPECT_THAT(Column(*form.Q_Item_Grupo_Icms, "SEQUENCIAL_ITEM_GRUPO_ICMS"), ElementsAre("9", "3", "5", "4"));
    });
    // Each of the two clicks asked once, with the same text.
    EXPECT_THAT(Messages(), ElementsAre("Deseja excluir registro?", "Deseja excluir registro?"));
}

TEST_F(GrupoIcmsDetalhe, ANewGroupIsSavedAndFoundAgainBeforeItsFirstItem) {
    // B_Novo on this list opens the group form for a group not yet saved.
    TF_Grupo_Icms& browse = OpenBrowse();
    Variant chave;
    InGroupForm(browse.B_Novo, [&](TF_Grupo_Icms_Detalhe& form) {
        EXPECT_FALSE(form.b_modifica->Enabled()) << "no item yet";
        EXPECT_FALSE(form.b_exclui->Enabled());
        Type(*form.DBEdit1, "500");
        Type(*form.DBEdit2, "Laticínios");
        InItemEditor(form.b_adiciona, [&](TF_Grupo_Icms_Item& editor) {
            // Read while the editor is open: the group must already be in the database, or the
            // item would have no key to point at.
            chave = HostValue("select sequencial_grupo_icms from tulva_ven.grupo_icms where codigo_grupo_icms = 500");
            EXPECT_FALSE(chave.IsNull()) << "committed before the editor opened";
            // The list's query is back in edit on the row just saved, and that row has code 500.
            EXPECT_EQ(browse.Q_Grupo_Icms->State(), dsEdit);
            EXPECT_EQ(browse.Q_Grupo_Icms->FieldByName("CODIGO_GRUPO_ICMS")->AsInteger(), 500);
            // The new item carries the key the database gave the group.
            EXPECT_EQ(editor.MainTable->FieldByName("SEQUENCIAL_GRUPO_ICMS")->Value(), chave);
            // Cancelled so that no item is written; the test is only about the group's save.
            editor.MainTable->Cancel();
        });
    });
    EXPECT_THAT(Messages(), IsEmpty());
    // Cancelling the item and then the group form leaves the saved group in place.
    EXPECT_EQ(Count("select count(*) from tulva_ven.grupo_icms where codigo_grupo_icms = 500"), 1)
        << "cancelling the group form does not undo the save";
}

TEST_F(GrupoIcmsDetalhe, ANewGroupWithACodeInUseGetsNoItem) {
    TF_Grupo_Icms& browse = OpenBrowse();
    InGroupForm(browse.B_Novo, [&](TF_Grupo_Icms_Detalhe& form) {
        Type(*form.DBEdit1, "100");
        Type(*form.DBEdit2, "Grupo novo");
        // Adding an item saves the group first, and the duplicate code stops the save before the
        // editor opens.
        WindowClick(form.b_adiciona);
        EXPECT_NE(browse.Q_Grupo_Icms->State(), dsEdit) << "no other group put into edit";
        VclScript::AnswerDialog(mrNo);
    });
    // ASSERT first, because front() on an empty vector is undefined.
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), "Atenção já existe Grupo de ICMS com o código 100 ! Por favor verifique");
    // Shown lists every window and dialog that appeared; the editor's name must not be among them.
    for (const VclScript::ShownItem& item : VclScript::Shown())
        EXPECT_NE(item.Text, "F_Grupo_Icms_Item") << "the editor did not open";
    // No item was written for any group.
    EXPECT_EQ(Count("select count(*) from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms >= 1000"), 0);
}

// The saved group is the list's row with the key the database gave it: a
// filter of the list or a code stored with decimals cannot lose it.
TEST_F(GrupoIcmsDetalhe, ANewGroupGetsItsItemsWhateverTheListShows) {
    TF_Grupo_Icms& browse = OpenBrowse();
    // The list shows only codes below 1000, so a new group with code 1707 is not among the rows
    // the list shows.
    browse.AplicaFiltro("CODIGO_GRUPO_ICMS < 1000");
    const std::string primeiro = "select count(*) from tulva_ven.item_grupo_icms where sequencial_grupo_icms = 1";
    // Baseline for the list's first group, compared at the end to prove the new items did not land
    // under it.
    const int itensDoPrimeiro = Count(primeiro);
    // One code outside the filter, and one with a decimal comma that a lookup by code could fail
    // to match.
    for (const char* codigo : {"1707", "450,5"}) {
        SCOPED_TRACE(codigo);
        InGroupForm(browse.B_Novo, [&](TF_Grupo_Icms_Detalhe& form) {
            Type(*form.DBEdit1, codigo);
            Type(*form.DBEdit2, std::string("Grupo ") + codigo);
            InItemEditor(form.b_adiciona, [&](TF_Grupo_Icms_Item& editor) {
                FillItem(editor, "MT");
                WindowClick(editor.B_Grava);
            });
            // The form still shows the new group after its item is saved, not some other row of
            // the list.
            EXPECT_EQ(form.DBEdit2->Text(), std::string("Grupo ") + codigo);
        });
        // Each item is found through the join on the group's key and its description, so it
        // belongs to the group just created.
        EXPECT_EQ(
            Count(std::string("select count(*) from tulva_ven.item_grupo_icms i, tulva_ven.grupo_icms g "
                              "where i.sequencial_grupo_icms = g.sequencial_grupo_icms and g.descricao = 'Grupo ") +
                  codigo + "'"),
            1);
    }
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(Count(primeiro), itensDoPrimeiro) << "nothing under the list's first group";
}

// Statements that find a group by its code never let the row learn its key.
TEST_F(GrupoIcmsDetalhe, ANewGroupNotFoundAgainClosesTheForm) {
    TF_Grupo_Icms& browse = OpenBrowse();
    // The list's update and delete statements are changed to find the group by code instead of by
    // key, so after the save the row never receives the key the database gave it.
    for (TStrings* sql : {browse.Upd_Grupo_Icms->ModifySQL(), browse.Upd_Grupo_Icms->DeleteSQL()})
        sql->SetText(StringReplace(sql->Text(), "SEQUENCIAL_GRUPO_ICMS = :OLD_SEQUENCIAL_GRUPO_ICMS",
                                   "CODIGO_GRUPO_ICMS = :OLD_CODIGO_GRUPO_ICMS", {}));
    TModalResult fechado = mrNone;
    InGroupForm(browse.B_Novo, [&](TF_Grupo_Icms_Detalhe& form) {
        Type(*form.DBEdit1, "808");
        Type(*form.DBEdit2, "Grupo novo");
        WindowClick(form.b_adiciona);
        // Read inside the callback, while the form still exists.
        fechado = form.ModalResult();
    });
    // The form closes with mrCancel instead of leaving the user on a group other than the one just
    // saved.
    EXPECT_EQ(fechado, mrCancel) << "no other group left under the user's hand";
    EXPECT_THAT(Messages(), ElementsAre("O grupo 808 foi gravado, mas não foi encontrado novamente. Abra o grupo na "
                                        "lista para incluir seus itens."));
    // The group stays saved even though the form could not find it again.
    EXPECT_EQ(Count("select count(*) from tulva_ven.grupo_icms where codigo_grupo_icms = 808"), 1);
    EXPECT_EQ(Count("select count(*) from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms >= 1000"), 0);
}

TEST_F(GrupoIcmsDetalhe, ChangeAndDeleteNeedAnItem) {
    // Group 900 is created here with no items.
    HostExec("insert into tulva_ven.grupo_icms (codigo_grupo_icms, descricao) values (900, 'Sem itens')");
    InGroup(900, [&](TF_Grupo_Icms_Detalhe& form) {
        for (TSpeedButton* button : {form.b_modifica, form.b_exclui}) EXPECT_FALSE(button->Enabled());
        for (TMenuItem* item : {form.Modifica1, form.Exclui1}) EXPECT_FALSE(item->Enabled());
        EXPECT_TRUE(form.b_adiciona->Enabled());
        // Runs the click handlers of disabled buttons; the empty Messages at the end shows that,
        // with no item, they do nothing and show no message.
        RunHandlerOfDisabled(form.b_modifica);
        RunHandlerOfDisabled(form.b_exclui);
        InItemEditor(form.b_adiciona, [&](TF_Grupo_Icms_Item& editor) {
            FillItem(editor, "MT");
            WindowClick(editor.B_Grava);
        });
        // The first saved item enables change and delete.
        for (TSpeedButton* button : {form.b_modifica, form.b_exclui})
            EXPECT_TRUE(button->Enabled()) << "its first item";
    });
    // A group that already has items opens with both buttons enabled.
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        for (TSpeedButton* button : {form.b_modifica, form.b_exclui}) EXPECT_TRUE(button->Enabled());
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

// Fixture for a user who may change items but not insert or delete them.
class GrupoIcmsDetalheSemInclusao : public GrupoIcmsDetalhe {
protected:
    void SetUp() override {
        // The base setup runs first, so the update below changes the rights it seeded rather than
        // being overwritten by them.
        GrupoIcmsDetalhe::SetUp();
        HostExec(
            "update tulva.direito_usuario set no_insert = 1, no_update = 0, no_delete = 1 where usuario = 'TULVA'");
    }
};

TEST_F(GrupoIcmsDetalheSemInclusao, NoItemIsAddedCopiedOrDeletedEvenWhenTheHandlerRuns) {
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        // The buttons are checked in the same order as the expected messages below: add, copy,
        // delete and new group.
        for (TSpeedButton* button : {form.b_adiciona, form.SpeedButton2, form.b_exclui, form.B_Novo})
            EXPECT_FALSE(button->Enabled()) << button->Name();
        for (TMenuItem* item : {form.Adiciona1, form.Copiar1, form.Exclui1, form.Novo1})
            EXPECT_FALSE(item->Enabled()) << item->Name();
        EXPECT_TRUE(form.b_modifica->Enabled());
        // Selects an existing item, so the delete handler has a row it could act on.
        SelectItem(form, 6);
        // Each handler still runs and must refuse with its own message, in click order.
        for (TSpeedButton* button : {form.b_adiciona, form.SpeedButton2, form.b_exclui, form.B_Novo})
            RunHandlerOfDisabled(button);
    });
    EXPECT_THAT(Messages(),
                ElementsAre("Usuário sem permissão para incluir itens.", "Usuário sem permissão para copiar itens.",
                            "Usuário sem permissão para excluir itens.", "Usuário sem permissão para incluir grupos."));
    // Group 200 still has all five of its items.
    EXPECT_EQ(Count("select count(*) from tulva_ven.item_grupo_icms where sequencial_grupo_icms = 2"), 5);
}

}  // namespace
}  // namespace tulva::testing
