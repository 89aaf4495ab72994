// The item editor of a tax group, opened by the group form over one of the
// seeded items: its pages by configuration and line of business, what its
// opening does to the row, its child lists' buttons and a user who may
// only look.

#include "icms/U_Grupo_Icms_Item.h"
#include "plugin/Tulva.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/Pictures.h"
#include "tests/support/TabSheets.h"
#include "tests/support/WindowInput.h"

#include <QGroupBox>
#include <QTableView>
#include <QTabBar>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Fixture for the item editor: it opens the editor through the group form, the way the user does,
// and lets each test act inside the modal editor before it closes.
class GrupoIcmsItem : public IcmsForms {
protected:
    using EditorAction = std::function<void(TF_Grupo_Icms_Item& editor)>;

    void SetUp() override {
        IcmsForms::SetUp();
        // The host's user works in the meat packer.
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    }

    // Opens the editor from the group form, over the item with this key
    // (b_modifica) or over a new item (b_adiciona with 0), and runs the
    // action in it. before runs first, in the editor just shown; changeRow
    // changes the item row before the editor opens.
    void InEditor(int codigoGrupo, int sequencialItem, const EditorAction& action, const EditorAction& before = nullptr,
                  const std::function<void(TDataSet& item)>& changeRow = nullptr) {
        // The item is chosen and changed inside the group form, before the editor is shown,
        // because the editor reads the form's item query.
        InGroup(codigoGrupo, [&](TF_Grupo_Icms_Detalhe& grupo) {
            if (sequencialItem != 0) {
                SelectItem(grupo, sequencialItem);
                if (changeRow) {
                    // The query has to be in edit before changeRow can set fields; the change is
                    // never posted, so it only affects the editor that opens next.
                    grupo.Q_Item_Grupo_Icms->Edit();
                    changeRow(*grupo.Q_Item_Grupo_Icms);
                }
            }
            bool opened = false;
            // The callback is registered before the click, because the modal editor blocks the
            // click until it closes.
            VclScript::OnModalForm([&](TCustomForm& form) {
                opened = true;
                auto& editor = dynamic_cast<TF_Grupo_Icms_Item&>(form);
                if (before) {
                    before(editor);
                    // Recomputes the list buttons after before has replaced the row editors, since
                    // the editor set them while it was opening.
                    editor.AtualizaBotoesListas();
                }
                action(editor);
                // Opening fills defaults into the row; closing is not about them.
                if (editor.MainTable->State() != dsBrowse) editor.MainTable->Cancel();
            });
            // A key of 0 means a new item, so the add button opens the editor.
            if (sequencialItem == 0) WindowClick(grupo.b_adiciona);
            // Read-only, the form locks its buttons: the row's double click
            // still opens the item.
            else if (grupo.NO_Update) DoubleClickCurrentRow(*grupo.DBGrid1);
            else WindowClick(grupo.b_modifica);
            // Fails if no modal form appeared, which would mean the action never ran.
            EXPECT_TRUE(opened) << "no editor";
        });
    }

    // Deletes the user's rights row and inserts a new one with only this column set to 1, so each
    // call replaces any right denied earlier.
    void Deny(const std::string& right) {
        HostExec("DELETE FROM TULVA.DIREITO_USUARIO WHERE USUARIO = 'TULVA'");
        HostExec("INSERT INTO TULVA.DIREITO_USUARIO (USUARIO, " + right + ") VALUES ('TULVA', 1)");
    }

    // The controls showing inside the page that draw something of their
    // own: those without controls in them, but for the labels without text.
    static std::vector<TControl*> DrawnControls(TWinControl& page) {
        // Filled depth first, in control order; a container is not listed itself, only what it
        // holds.
        std::vector<TControl*> drawn;
        for (int i = 0; i < page.ControlCount(); ++i) {
            TControl* control = page.Controls(i);
            auto* container = dynamic_cast<TWinControl*>(control);
            if (container && container->ControlCount() > 0) {
                const std::vector<TControl*> inside = DrawnControls(*container);
                drawn.insert(drawn.end(), inside.begin(), inside.end());
            } else if (control->Showing() && !(dynamic_cast<TLabel*>(control) && control->Caption().empty())) {
                drawn.push_back(control);
            }
        }
        return drawn;
    }

    // Names of the pages whose tabs are visible, in page order.
    static std::vector<std::string> TabsShown(const TF_Grupo_Icms_Item& editor) {
        std::vector<std::string> tabs;
        for (int i = 0; i < editor.PageControl1->PageCount(); ++i) {
            TTabSheet* page = editor.PageControl1->Pages(i);
            // The DIFAL and DIEF tabs follow the item's destination and
            // operation nature; every other one the configuration.
            if (page == editor.tbsDIFAL || page == editor.tabDief) continue;
            if (page->TabVisible()) tabs.push_back(page->Name());
        }
        return tabs;
    }
};

// One layout case: the SET clauses written into the configuration and company tables, the tabs
// expected in order, and the tab style.
struct PagesCase {
    const char* name;
    const char* configuration;  // columns of TULVA.CONFIG_TULVA
    const char* company;        // columns of the companies
    std::vector<std::string> tabs;
    TTabStyle style;
};

TEST_F(GrupoIcmsItem, ShowsThePagesTheConfigurationAndTheLineOfBusinessAskFor) {
    const std::vector<std::string> all = {"TabGeral",           "TabImpostoAgregado",   "TabProdutoPauta",
                                          "TabSheet1",          "TabS_BeneficioFiscal", "TabSheet2",
                                          "tabSimplesNacional", "tabConsumidorFinal",   "TBS_Fundersul"};
    // The cases run in order on the same database, and a column set in one case keeps its value in
    // the later ones: the last case still has FRIG and ST anticipated and Fundersul set to 0 from
    // the case before it.
    const PagesCase cases[] = {
        {"everything configured, a meat packer in Brazil", "UTILIZA_ICMS_ST_ANTECIPADO = 1, UTILIZA_FUNDERSUL = 1",
         "RAMO_ATIVIDADE = 'FRIG', ID_PAIS = 1", all, tsTabs},
        {"a trader sees no price guideline",
         "UTILIZA_ICMS_ST_ANTECIPADO = 1, UTILIZA_FUNDERSUL = 1",
         "RAMO_ATIVIDADE = 'COME', ID_PAIS = 1",
         {"TabGeral", "TabImpostoAgregado", "TabSheet1", "TabS_BeneficioFiscal", "TabSheet2", "tabSimplesNacional",
          "tabConsumidorFinal", "TBS_Fundersul"},
         tsTabs},
        {"without anticipated substitution, Fundersul (empty counts as 0) nor unified chart",
         "UTILIZA_ICMS_ST_ANTECIPADO = 0, UTILIZA_FUNDERSUL = NULL, PLANO_CONTAS_UNIFICADO = 0",
         "RAMO_ATIVIDADE = 'FRIG', ID_PAIS = 1",
         {"TabGeral", "TabImpostoAgregado", "TabProdutoPauta", "TabS_BeneficioFiscal", "tabSimplesNacional",
          "tabConsumidorFinal"},
         tsTabs},
        {"a company outside Brazil gets buttons without the first three",
         "UTILIZA_ICMS_ST_ANTECIPADO = 0, UTILIZA_FUNDERSUL = 0",
         "RAMO_ATIVIDADE = 'FRIG', ID_PAIS = 2",
         {"TabProdutoPauta", "TabS_BeneficioFiscal", "tabSimplesNacional", "tabConsumidorFinal"},
         tsButtons},
        {"presumed credit without the unified chart",
         "PLANO_CONTAS_UNIFICADO = 1, UTILIZA_CREDITO_PRESUMIDO = 0",
         "ID_PAIS = 1",
         {"TabGeral", "TabImpostoAgregado", "TabProdutoPauta", "TabS_BeneficioFiscal", "tabSimplesNacional",
          "tabConsumidorFinal"},
         tsTabs},
    };
    for (const PagesCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The UPDATEs have no WHERE, so every configuration and company row takes the case's
        // values.
        HostExec(std::string("UPDATE TULVA.CONFIG_TULVA SET ") + c.configuration);
        HostExec(std::string("UPDATE TULVA_FIS.EMPRESA SET ") + c.company);
        InEditor(100, 1, [&](TF_Grupo_Icms_Item& editor) {
            EXPECT_THAT(TabsShown(editor), ElementsAreArray(c.tabs));
            EXPECT_EQ(editor.PageControl1->Style(), c.style);
            // TabGeral is active even in the case where its tab is hidden.
            EXPECT_EQ(editor.PageControl1->ActivePage(), editor.TabGeral) << "the first page in every layout";
            EXPECT_TRUE(editor.PageControl1->Visible());
            EXPECT_TRUE(editor.PnlDesconto->Visible());
            EXPECT_FALSE(editor.DBEditInciso->Visible());
            EXPECT_EQ(editor.Label7->Caption(), "Situação Tributária");
        });
    }
    EXPECT_THAT(Messages(), IsEmpty());
}

// Outside Brazil the tabs are buttons, and the page "Geral", shown first,
// has none: no button looks pressed until the user picks a page.
TEST_F(GrupoIcmsItem, OutsideBrazilTheTabsAreButtonsAndNoneIsPressedOverTheFirstPage) {
    HostExec("UPDATE TULVA_FIS.EMPRESA SET ID_PAIS = 2");
    InEditor(100, 1, [&](TF_Grupo_Icms_Item& editor) {
        // The tab bar is a child of the page control's widget; the ASSERT stops the test before a
        // null is used.
        auto* tabs = editor.PageControl1->Widget()->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        ASSERT_EQ(editor.PageControl1->ActivePage(), editor.TabGeral);
        // TabGeral's tab is hidden, so tab 0 belongs to the price guideline page.
        ASSERT_EQ(tabs->tabText(0).toStdString(), "Pauta");
        // While the active page has no tab, every tab must look like an unpressed button.
        for (int tab = 0; tab < tabs->count(); ++tab)
            EXPECT_EQ(TabPicture(*tabs, tab), ButtonPicture(*tabs, tab, false, false))
                << tabs->tabText(tab).toStdString();
        // After the click only tab 0 changes its picture; tab 1 still looks as it did.
        WindowClickTab(editor.PageControl1, 0);
        EXPECT_EQ(editor.PageControl1->ActivePage(), editor.TabProdutoPauta);
        EXPECT_EQ(TabPicture(*tabs, 0), ButtonPicture(*tabs, 0, false, true));
        EXPECT_EQ(TabPicture(*tabs, 1), ButtonPicture(*tabs, 1, false, false));
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(GrupoIcmsItem, TheInstallationOf5860HasNoPagesAndAsksForTheClauseInstead) {
    // With this country code in the configuration the editor hides its pages and shows the clause
    // field instead.
    HostExec("UPDATE TULVA.CONFIG_TULVA SET CODIGO_PAIS_EMPRESA = 5860");
    InEditor(100, 1, [&](TF_Grupo_Icms_Item& editor) {
        EXPECT_FALSE(editor.PageControl1->Visible());
        EXPECT_FALSE(editor.PnlDesconto->Visible());
        EXPECT_EQ(editor.Label7->Caption(), "Rubro");
        EXPECT_TRUE(editor.LblInciso->Visible());
        EXPECT_TRUE(editor.DBEditInciso->Visible());
        EXPECT_TRUE(editor.DBEditInciso->Enabled());
        // The window shrinks by the hidden page control's height, from a client height of 640.
        EXPECT_EQ(editor.ClientHeight(), 640 - editor.PageControl1->Height());
    });
}

TEST_F(GrupoIcmsItem, OpeningAChangedItemLaysItOutAndKeepsItsRow) {
    // Item 1: CST 000 allows no reduction; no poverty-fund type yet.
    HostExec(
        "UPDATE TULVA_VEN.ITEM_GRUPO_ICMS SET REDUCAO = 5, REDUCAO_CONSUMIDOR_FINAL = 3, "
        "TIPO_FUNDO_POBREZA_DIFAL = NULL, ALIQUOTA_FUNDO_POBREZA_DIFAL = NULL WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 1");
    // Item 4 goes to another state; its poverty fund is by NCM.
    HostExec(
        "UPDATE TULVA_VEN.ITEM_GRUPO_ICMS SET TIPO_FUNDO_POBREZA_DIFAL = 'P', ALIQUOTA_FUNDO_POBREZA_DIFAL = 2 "
        "WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 4");
    InEditor(100, 1, [&](TF_Grupo_Icms_Item& editor) {
        TDataSet& item = *editor.MainTable;
        // Opening keeps the stored reduction of 5 even though the CST locks its field.
        EXPECT_EQ(item.FieldByName("REDUCAO")->AsFloat(), 5);
        EXPECT_FALSE(editor.DBEdit6->Enabled()) << "locked by the CST";
        EXPECT_EQ(item.FieldByName("REDUCAO_CONSUMIDOR_FINAL")->AsFloat(), 3);
        EXPECT_TRUE(item.FieldByName("TIPO_FUNDO_POBREZA_DIFAL")->IsNull());
        // An empty fund type is laid out as the general type, which shows the rate field.
        EXPECT_TRUE(editor.edtAliquotaFundoPobreza->Visible()) << "no type counts as Geral";
        // Chosen once, for a new item.
        for (TDBCheckBox* flag :
             {editor.AdrockDBCheckBox1, editor.AdrockDBCheckBox2, editor.AdrockDBCheckBox3, editor.AdrockDBCheckBox4})
            EXPECT_FALSE(flag->Enabled()) << flag->Name();
        EXPECT_FALSE(editor.cxCalculaICMSRetido->Enabled());
        EXPECT_EQ(editor.Q_Imposto->RecordCount(), 1) << "the item's aggregated tax";
        // The aggregated tax's rate of 0.5 shows as "0,50".
        EXPECT_EQ(editor.Q_Imposto->FieldByName("ALIQUOTA")->DisplayText(), "0,50");
    });
    InEditor(200, 3, [&](TF_Grupo_Icms_Item& editor) {
        TDataSet& item = *editor.MainTable;
        EXPECT_EQ(item.FieldByName("REDUCAO")->AsFloat(), 41.6667);
        EXPECT_TRUE(editor.DBEdit6->Enabled());
        // Item 3 of group 200 is seeded with two products and one fiscal benefit.
        EXPECT_EQ(editor.Q_ItemProdutosPauta->RecordCount(), 2);
        EXPECT_EQ(editor.Qr_BeneficioFiscal->RecordCount(), 1);
        EXPECT_EQ(editor.Qr_BeneficioFiscal->FieldByName("FORMULA")->AsString(),
                  "VALOR_ICMS * ALIQUOTA_CREDITO_PRESUMIDO / 100");
    });
    InEditor(200, 4, [&](TF_Grupo_Icms_Item& editor) {
        EXPECT_EQ(editor.MainTable->FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL")->AsFloat(), 2);
        // Item 4's fund type was set to 'P' above, which hides both the rate field and its label.
        EXPECT_FALSE(editor.edtAliquotaFundoPobreza->Visible());
        EXPECT_FALSE(editor.lblPercAliquotaFundoPobreza->Visible());
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(GrupoIcmsItem, ANewItemMayChooseItsOnceOnlyFlags) {
    InEditor(100, 0, [&](TF_Grupo_Icms_Item& editor) {
        EXPECT_EQ(editor.MainTable->State(), dsInsert);
        for (TDBCheckBox* flag :
             {editor.AdrockDBCheckBox1, editor.AdrockDBCheckBox2, editor.AdrockDBCheckBox3, editor.AdrockDBCheckBox4})
            EXPECT_TRUE(flag->Enabled()) << flag->Name();
        // A new item has no aggregated tax rows.
        EXPECT_TRUE(editor.Q_Imposto->IsEmpty());
    });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(GrupoIcmsItem, ACstTheTablesDoNotHoldLocksTheDeferralAndTheEditorStillOpens) {
    bool opened = false;
    // The stored row cannot name such a CST; a row being changed can.
    const auto unknownCsts = [](TDataSet& item) {
        item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("999");
        item.FieldByName("ICMS_DIFERIDO")->SetAsFloat(4);
        item.FieldByName("CST_SIMPLES_NACIONAL")->SetAsString("998");
        item.FieldByName("ICMS_DIFERIDO_SIMPLES_NACIONAL")->SetAsFloat(2);
    };
    InEditor(
        100, 1,
        [&](TF_Grupo_Icms_Item& editor) {
            opened = true;
            EXPECT_FALSE(editor.dbIcmsDiferidoGeral->Enabled());
            // The general deferral is reset to 0 along with locking its field.
            EXPECT_EQ(editor.MainTable->FieldByName("ICMS_DIFERIDO")->AsFloat(), 0);
            EXPECT_FALSE(editor.dbIcmsDiferidoSN->Enabled());
            // The benefit query being open shows that the unknown CST did not cut the rest of the
            // opening short.
            EXPECT_TRUE(editor.Qr_BeneficioFiscal->Active()) << "the later opening steps ran";
        },
        nullptr, unknownCsts);
    EXPECT_TRUE(opened);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(GrupoIcmsItem, AUserWithoutUpdateRightsSeesTheItemReadOnly) {
    // With this right denied, InEditor opens the item by double click, because the form locks its
    // change button.
    Deny("NO_UPDATE");
    InEditor(
        200, 3,
        [&](TF_Grupo_Icms_Item& editor) {
            EXPECT_TRUE(editor.SomenteLeitura());
            EXPECT_FALSE(editor.B_Grava->Enabled());
            for (TCustomEdit* edit :
                 std::initializer_list<TCustomEdit*>{editor.DBEdit4, editor.DBEdit6, editor.DBEdit5,
                                                     editor.edtAliquotaSimplesNacional, editor.DBE_Aliquota})
                EXPECT_TRUE(edit->ReadOnly()) << edit->Name();
            EXPECT_TRUE(editor.DBMemo1->ReadOnly());
            EXPECT_TRUE(editor.AdrockDBCheckBox1->ReadOnly());
            EXPECT_TRUE(editor.DBCheckBox3->ReadOnly());
            EXPECT_TRUE(editor.rdgAliqFundoPobreza->ReadOnly());
            EXPECT_TRUE(editor.DBGrid2->ReadOnly());
            for (TControl* button : std::initializer_list<TControl*>{
                     editor.b_adiciona, editor.b_modifica, editor.b_exclui, editor.b_AdicionaProduto,
                     editor.b_ExcluiProduto, editor.Spb_AdicionarBeneficioFiscal, editor.Spb_AtualizaBeneficioFiscal,
                     editor.Spb_ExcluirBeneficioFiscal})
                EXPECT_FALSE(button->Enabled()) << button->Name();
        },
        [](TF_Grupo_Icms_Item& editor) {
            // Row editors that do nothing are installed, and before then recomputes the buttons:
            // the checks above prove the read-only editor keeps the list buttons off even when row
            // editors exist.
            const TEditorLinhaFilha any{[](TQuery*&) {}, [](TQuery*&) {}, [](TQuery*&) {}};
            editor.EditorImposto = editor.EditorProdutoPauta = editor.EditorBeneficioFiscal = any;
        });
}

// Row editors that stand in for the real ones: they write the list as a
// row editor does and record what they were asked.
class GrupoIcmsItemListas : public GrupoIcmsItem {
protected:
    void Install(TF_Grupo_Icms_Item& editor) {
        // Replaces the aggregated tax's row editors: new writes a row of tax type 6 and applies
        // and commits it at once, while change and delete only record their call.
        editor.EditorImposto = {[this](TQuery*& list) {
                                    calls_.push_back("Novo");
                                    // Reached through the global, because the callback gets only
                                    // the list; it records whether the item row was stored before
                                    // the tax was added.
                                    itemStateAtNovo_ = F_Grupo_Icms_Item->MainTable->State();
                                    list->Insert();
                                    list->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsFloat(6);
                                    list->Post();
                                    list->ApplyUpdates();
                                    list->CommitUpdates();
                                },
                                [this](TQuery*&) { calls_.push_back("Altera"); },
                                [this](TQuery*&) { calls_.push_back("Exclui"); }};
        // The product list gets no change editor; new inserts a row with produto_ and posts it
        // without applying, so the editor's own check decides if it is kept.
        editor.EditorProdutoPauta = {[this](TQuery*& list) {
                                         calls_.push_back("NovoProduto");
                                         list->Insert();
                                         list->FieldByName("CODIGO_PRODUTO")->SetAsString(produto_);
                                         list->Post();
                                     },
                                     nullptr, [this](TQuery*&) { calls_.push_back("ExcluiProduto"); }};
    }

    // Names of the row editor calls, in the order the buttons triggered them.
    std::vector<std::string> calls_;
    // Starts at dsInactive, so a test can tell when new never ran.
    TDataSetState itemStateAtNovo_ = dsInactive;
    std::string produto_;
};

TEST_F(GrupoIcmsItemListas, ChangeAndDeleteNeedRows) {
    const auto install = [this](TF_Grupo_Icms_Item& editor) { Install(editor); };
    InEditor(
        200, 4,
        [&](TF_Grupo_Icms_Item& editor) {  // no aggregated tax, no product, no benefit
            EXPECT_TRUE(editor.b_adiciona->Enabled());
            EXPECT_FALSE(editor.b_modifica->Enabled());
            EXPECT_FALSE(editor.b_exclui->Enabled());
            EXPECT_FALSE(editor.Modifica1->Enabled());
            EXPECT_TRUE(editor.b_AdicionaProduto->Enabled());
            EXPECT_FALSE(editor.b_ExcluiProduto->Enabled());
            EXPECT_TRUE(editor.Spb_AdicionarBeneficioFiscal->Enabled());
            EXPECT_FALSE(editor.Spb_AtualizaBeneficioFiscal->Enabled());
            EXPECT_FALSE(editor.Spb_ExcluirBeneficioFiscal->Enabled());
            WindowClick(editor.b_adiciona);
            EXPECT_TRUE(editor.b_modifica->Enabled()) << "the list has its first row";
            EXPECT_TRUE(editor.b_exclui->Enabled());
            // The fake new never sets ORDEM, so the editor numbers the first row 1 itself.
            EXPECT_EQ(editor.Q_Imposto->FieldByName("ORDEM")->AsFloat(), 1);
            auto* impostos = qobject_cast<QTableView*>(editor.DBGrid1->Widget());
            WindowClickCell(impostos, 0, 0);
            // Alt+Return on the grid runs the change menu item, and the double click below runs it
            // again, giving two "Altera" calls and no delete.
            WindowKey(impostos, Qt::Key_Return, Qt::AltModifier);  // Modifica1
            WindowDoubleClickCell(impostos, 0, 0);
        },
        install);
    EXPECT_THAT(calls_, ElementsAreArray({"Novo", "Altera", "Altera"}));
    // The fake new applied and committed its row, so the tax is stored under item 4.
    EXPECT_EQ(
        DatabaseValue("SELECT COUNT(*) FROM TULVA_VEN.ITEM_GRUPO_ICMS_IMPOSTO WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 4")
            .AsFloat(),
        1);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(GrupoIcmsItemListas, TheFirstAggregatedTaxOfANewItemStoresTheItemFirstAndTheNextTakesTheNextOrder) {
    InEditor(
        200, 0,
        [&](TF_Grupo_Icms_Item& editor) {
            // Fields of the new item filled before the first tax is added.
            editor.MainTable->FieldByName("DESTINO")->SetAsString("SP");
            editor.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(6101);
            editor.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(2);
            editor.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("000");
            editor.MainTable->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->SetAsString("Tributada integralmente");
            WindowClick(editor.b_adiciona);
            // Adding the first tax stores the new item first and then returns it to edit, so the
            // tax has an item to point at.
            EXPECT_EQ(itemStateAtNovo_, dsEdit) << "stored, and back in editing";
            EXPECT_EQ(editor.MainTable->State(), dsEdit);
            WindowClick(editor.b_adiciona);
            // The second tax takes order 2; the list's order is not fixed, so the check ignores
            // it.
            EXPECT_THAT(Column(*editor.Q_Imposto, "ORDEM"), UnorderedElementsAre("1", "2"));
        },
        [this](TF_Grupo_Icms_Item& editor) { Install(editor); });
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(GrupoIcmsItemListas, AProductOfAnotherGroupOrNoneIsRefused) {
    const auto install = [this](TF_Grupo_Icms_Item& editor) { Install(editor); };
    // An empty code and a product of another group are each refused with their own message.
    for (const auto& [code, message] : {std::pair{"", "Por favor informe um produto!"},
                                        {"000201", "O produto informado não pertence a este Grupo de Icms!"}}) {
        produto_ = code;
        // Clears the messages shown in the previous round, so each round's message list holds only
        // its own.
        VclScript::ClearShown();
        InEditor(
            200, 3,
            [&](TF_Grupo_Icms_Item& editor) {
                WindowClick(editor.b_AdicionaProduto);
                // The refused row stays in insert, so the user can correct the code.
                EXPECT_EQ(editor.Q_ItemProdutosPauta->State(), dsInsert) << "the row stays for correcting";
            },
            install);
        EXPECT_THAT(Messages(), ElementsAreArray({message}));
    }
    produto_ = "000103";
    InEditor(
        200, 3,
        [&](TF_Grupo_Icms_Item& editor) {
            WindowClick(editor.b_AdicionaProduto);
            // An accepted product is resolved from its code to its key, 3.
            EXPECT_EQ(editor.Q_ItemProdutosPauta->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat(), 3);
        },
        install);
}

TEST_F(GrupoIcmsItemListas, WithoutTheRightToInsertOrDeleteTheButtonsAreOffAndTheirHandlersRefuse) {
    const auto install = [this](TF_Grupo_Icms_Item& editor) { Install(editor); };
    Deny("NO_INSERT");
    InEditor(
        200, 3,
        [&](TF_Grupo_Icms_Item& editor) {
            EXPECT_FALSE(editor.b_adiciona->Enabled());
            EXPECT_FALSE(editor.Adiciona1->Enabled());
            EXPECT_FALSE(editor.b_AdicionaProduto->Enabled());
            EXPECT_TRUE(editor.b_ExcluiProduto->Enabled());
            RunHandlerOfDisabled(editor.b_adiciona);
            RunHandlerOfDisabled(editor.b_AdicionaProduto);
        },
        install);
    // Deny replaces the rights row, so this second call lifts the insert denial and denies delete
    // instead, which the enabled add button shows.
    Deny("NO_DELETE");
    InEditor(
        200, 3,
        [&](TF_Grupo_Icms_Item& editor) {
            EXPECT_TRUE(editor.b_AdicionaProduto->Enabled());
            EXPECT_FALSE(editor.b_ExcluiProduto->Enabled());
            EXPECT_FALSE(editor.MenuItem3->Enabled());
            RunHandlerOfDisabled(editor.b_ExcluiProduto);
        },
        install);
    // Every refusal happened before any row editor was called.
    EXPECT_THAT(calls_, IsEmpty());
    // Two insert refusals from the two add handlers and one delete refusal, in the order they ran.
    EXPECT_THAT(Messages(), ElementsAreArray({"Usuário sem permissão para incluir registros.",
                                              "Usuário sem permissão para incluir registros.",
                                              "Usuário sem permissão para excluir registros."}));
}

TEST_F(GrupoIcmsItem, AnEditorWorksOnTheItemsOfTheFormThatMadeItWhateverTheGlobalsDesignate) {
    OpenBrowse();
    TF_Grupo_Icms_Detalhe* first = F_Grupo_Icms_Detalhe;
    // Opening a second list window points the global detail form at that window's form.
    executa_grupo_icms(false);  // a second modeless list window
    ASSERT_NE(F_Grupo_Icms_Detalhe, first);
    // The editor is built over the first form, and its edits must use that form's data source, not
    // the global's.
    auto editor = std::make_unique<TF_Grupo_Icms_Item>(first);
    EXPECT_EQ(editor->DBEdit4->DataSource(), first->DS_Item_Grupo_Icms);
    EXPECT_EQ(editor->DBMemo1->DataSource(), first->DS_Item_Grupo_Icms);
    // A newer editor keeps the global when an older one goes.
    auto newer = std::make_unique<TF_Grupo_Icms_Item>(F_Grupo_Icms_Detalhe);
    // Destroying the older editor leaves the global on the newer one; only when the newer one goes
    // does it become null.
    editor.reset();
    EXPECT_EQ(F_Grupo_Icms_Item, newer.get());
    newer.reset();
    EXPECT_EQ(F_Grupo_Icms_Item, nullptr);
}

// The check box on the Simples Nacional frame sits in the blanks before the
// frame's caption and covers none of its letters.
TEST_F(GrupoIcmsItem, TheSimplesNacionalCheckBoxLeavesTheCaptionUncovered) {
    InEditor(200, 3, [&](TF_Grupo_Icms_Item& editor) {
        // The page must be active and laid out before the geometry is read.
        WindowClickTab(editor.tabSimplesNacional);
        ProcessEvents();
        EXPECT_TRUE(VclScript::SaveImage(editor, ScreenshotPath("grupo_icms_item_simples_nacional")));
        // The frame is looked up by name and reached through its widget; a control that is not a
        // group box gives null, which the ASSERT catches.
        auto* frame =
            qobject_cast<QGroupBox*>(dynamic_cast<TControl*>(editor.FindComponent("Grp_SimplesNacional"))->Widget());
        ASSERT_NE(frame, nullptr);
        // Built the way a group box paints itself, so the style returns the same label rectangle
        // that is drawn.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // The caption's leading blanks: the text before its first 'P'.
        const QString blanks = frame->title().left(frame->title().indexOf(QLatin1Char('P')));
        // The frame's x is added so that the first letter's position is measured in the same
        // coordinates as the check box's geometry.
        const int firstLetter = frame->x() + label.left() + frame->fontMetrics().horizontalAdvance(blanks);
        const QRect box = editor.ckbPossuiExcecaoSimplesNacional->Widget()->geometry();
        // The box must end at or before the first letter.
        EXPECT_LE(box.right(), firstLetter) << "the check box covers the caption's first letter";
        // The box must span the vertical centre of the caption's line, so it sits beside the
        // caption and not above or below it.
        EXPECT_LE(box.top(), frame->y() + label.center().y()) << "on the caption's line";
        EXPECT_GE(box.bottom(), frame->y() + label.center().y());
    });
}

// Each page's picture shows every control on it that has something to
// draw; a blank one shows none of them.
TEST_F(GrupoIcmsItem, PicturesOfEveryPage) {
    InEditor(200, 3, [&](TF_Grupo_Icms_Item& editor) {
        const QWidget& window = *editor.Widget();
        // Every page is pictured, including those whose tab this item hides.
        for (int i = 0; i < editor.PageControl1->PageCount(); ++i) {
            TTabSheet* page = editor.PageControl1->Pages(i);
            // A page whose tab this item hides is pictured all the same.
            if (page->TabVisible()) WindowClickTab(page);
            else editor.PageControl1->SetActivePage(page);
            ProcessEvents();
            const std::string path = ScreenshotPath("grupo_icms_item_" + page->Name());
            ASSERT_TRUE(VclScript::SaveImage(editor, path));
            // The ASSERT keeps a page with nothing to check from passing without any test.
            const std::vector<TControl*> controls = DrawnControls(*page);
            ASSERT_FALSE(controls.empty()) << page->Name();
            // Names the controls whose area in the given picture shows nothing drawn.
            const auto undrawn = [&](const QImage& picture) {
                std::vector<std::string> names;
                for (TControl* control : controls)
                    if (!Drawn(picture, AreaIn(window, *control->Widget()))) names.push_back(control->Name());
                return names;
            };
            // The saved picture must show something in every control's area.
            EXPECT_THAT(undrawn(SavedPicture(path)), IsEmpty()) << page->Name();
            // Against a blank picture of the same size every control counts as undrawn, which
            // proves the check can fail.
            EXPECT_EQ(undrawn(BlankPicture(window.size())).size(), controls.size()) << page->Name();
        }
    });
}

}  // namespace
}  // namespace tulva::testing
