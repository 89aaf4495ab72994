#include "framework/C_FiltroGlobal.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "platform/report/qrPreview.h"
#include "library/U_TULVA.h"
#include "tests/framework/BrowseForms.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowInput.h"

#include <QHeaderView>
#include <QTableView>

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class BrowseForm : public BrowseForms {
protected:
    void ClickTitle(const std::string& field) const {
        TDBGridColumns& columns = form_->DBGrid1->Columns();
        for (int i = 0; i < columns.Count(); ++i)
            if (columns[i]->FieldName() == field)
                return WindowClickTitle(qobject_cast<QTableView*>(form_->DBGrid1->Widget()), i);
        ADD_FAILURE() << "no column " << field;
    }

    void FilterWith(const std::function<void(TF_FiltroGlobal&)>& action) {
        VclScript::OnModalForm([&](TCustomForm& shown) { action(dynamic_cast<TF_FiltroGlobal&>(shown)); });
        WindowClick(form_->B_Filtro);
    }

    void FilterWithCriterion(const std::string& criterion) {
        FilterWith([&](TF_FiltroGlobal& dialog) {
            dialog.MemoWhere->SetText(criterion);
            WindowClick(dialog.B_OK);
        });
    }

    std::string Base() const { return form_->SQL_INICIAL_Filtro; }
};

TEST_F(BrowseForm, RightsSwitchTheButtonsAndTheirMenuItems) {
    delete form_;
    form_ = nullptr;
    const struct {
        bool noInsert, noUpdate, noDelete;
        const char* alteraCaption;
    } cases[] = {{false, false, false, "&Altera"},
                 {true, false, false, "&Altera"},
                 {false, true, false, "&Visualiza"},
                 {false, false, true, "&Altera"},
                 {true, true, true, "&Visualiza"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.noInsert) + std::to_string(c.noUpdate) + std::to_string(c.noDelete));
        HostExec("DELETE FROM TULVA.DIREITO_USUARIO WHERE USUARIO = 'TULVA'");
        HostExec("INSERT INTO TULVA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('TULVA', " +
                 std::to_string(c.noInsert) + ", " + std::to_string(c.noUpdate) + ", " + std::to_string(c.noDelete) +
                 ")");
        auto form = std::make_unique<TF_Titulos>(application_.get());
        TakeSentSql();
        form->Show();
        EXPECT_THAT(TakeSentSql(), Contains("SELECT NVL(tulva.pkg_tulva.get_NO_INSERT,0) NO_INSERT, "
                                            "NVL(tulva.pkg_tulva.get_NO_UPDATE,0) NO_UPDATE, "
                                            "NVL(tulva.pkg_tulva.get_NO_DELETE,0) NO_DELETE from DUAL\r\n"));
        EXPECT_EQ(form->NO_Insert, c.noInsert);
        EXPECT_EQ(form->NO_Update, c.noUpdate);
        EXPECT_EQ(form->NO_Delete, c.noDelete);
        EXPECT_EQ(form->B_Novo->Enabled(), !c.noInsert);
        EXPECT_EQ(form->Novo1->Enabled(), !c.noInsert);
        EXPECT_EQ(form->B_Exclui->Enabled(), !c.noDelete);
        EXPECT_EQ(form->Exclui1->Enabled(), !c.noDelete);
        EXPECT_TRUE(form->B_Altera->Enabled());
        EXPECT_TRUE(form->Altera1->Enabled());
        EXPECT_EQ(form->B_Altera->Caption(), c.alteraCaption);
        EXPECT_TRUE(form->Q_Titulos->Active());

        form->DBGrid1->SetFocus();
        KeyboardKey(Qt::Key_Insert);
        KeyboardKey(Qt::Key_Delete, Qt::ControlModifier);
        KeyboardKey(Qt::Key_Return, Qt::AltModifier);
        std::vector<std::string> expected;
        if (!c.noInsert) expected.push_back("Novo");
        if (!c.noDelete) expected.push_back("Exclui");
        expected.push_back("Altera");
        EXPECT_EQ(form->acoes, expected) << "a denied action's shortcut does nothing";
    }
}

// CONSULTA may not change: emptying DUAL in a session of his own, which
// would make the rights query find no row, is refused, so the browse still
// offers him no change.
TEST_F(BrowseForm, AReaderWhoTriesToEmptyDualGainsNoRight) {
    dbengine::hDBIDb own = dbengine::EngineSession::Default().OpenDatabase(
        "ORACLE", {{"SERVER NAME", kAlias}, {"USER NAME", kReader}, {"PASSWORD", kReaderPassword}});
    std::string refusal;
    try {
        own->Prepare("DELETE FROM DUAL")->Execute();
    } catch (const EDBEngineError& error) {
        refusal = error.Message();
    }
    dbengine::EngineSession::Default().CloseDatabase(own);
    EXPECT_THAT(refusal, HasSubstr("ORA-01031"));
    ReconnectAs(kReader, kReaderPassword);
    ShowBrowse();
    EXPECT_FALSE(form_->B_Novo->Enabled());
    EXPECT_FALSE(form_->B_Exclui->Enabled());
    EXPECT_EQ(form_->B_Altera->Caption(), "&Visualiza");
    EXPECT_EQ(HostValue("SELECT COUNT(*) FROM DUAL").AsInteger(), 1);
}

// A database whose DUAL lost its row (emptied below the sessions' limits,
// as only a damaged file would be): the rights are unknown, which is an
// error for the user, and the browse offers no change at all.
TEST_F(BrowseForm, ARightsQueryThatFindsNoRowIsAnErrorAndOffersNoChange) {
    for (const auto& [user, password] : {std::pair{kReader, kReaderPassword}, std::pair{kSeller, kSellerPassword}}) {
        SCOPED_TRACE(user);
        ReconnectAs(user, password);
        DictionaryExec("DELETE FROM DUAL");
        std::string error;
        try {
            form_->Show();
        } catch (const Exception& e) {
            error = e.Message();
        }
        DictionaryExec("INSERT INTO DUAL (DUMMY) VALUES ('X')");
        EXPECT_THAT(error, HasSubstr("Os direitos do usuário não puderam ser lidos"));
        for (TSpeedButton* button : {form_->B_Novo, form_->B_Altera, form_->B_Exclui})
            EXPECT_FALSE(button->Enabled()) << button->Name();
        for (TMenuItem* item : {form_->Novo1, form_->Altera1, form_->Exclui1})
            EXPECT_FALSE(item->Enabled()) << item->Name();
        EXPECT_FALSE(form_->Q_Titulos->Active());
    }
}

TEST_F(BrowseForm, StartUpKeepsTheStartingTextAndTheFrameworkGlobals) {
    delete form_;
    form_ = nullptr;
    EntryGridCriado = FormCriado = false;
    auto form = std::make_unique<TF_Titulos>(application_.get());
    EXPECT_TRUE(EntryGridCriado);
    EXPECT_TRUE(FormCriado);
    form->Show();
    EXPECT_EQ(form->MainTableFiltro, form->Q_Titulos);
    EXPECT_EQ(form->GetSQLPrincipal(), form->Q_Titulos->SQL()->Text());
    EXPECT_EQ(NomeFormAtivo, form->Name());
    EXPECT_FALSE(form->B_Print->Enabled()) << "descendants enable it";
    form.reset();
    EXPECT_EQ(NomeFormAtivo, "");
}

TEST_F(BrowseForm, TitleClicksToggleTheOrderWithOneOrderByLineAndOneWrapping) {
    ShowBrowse();
    const std::string base = Base();
    const std::string wrapped = "SELECT * FROM (" + base + ") X\r\n/* Clausula ORDER BY */\r\n";
    const struct {
        const char* field;
        const char* orderLine;
        std::vector<std::string> values;
    } clicks[] = {
        {"VALOR", "ORDER BY \"VALOR\" ASC /* ORDER ASC */", {"1850", "2400,5", "2400,5"}},
        {"VALOR", "ORDER BY \"VALOR\" DESC /* ORDER DESC */", {"2400,5", "2400,5", "1850"}},
        {"VALOR", "ORDER BY \"VALOR\" ASC /* ORDER ASC */", {"1850", "2400,5", "2400,5"}},
        {"DATA_VENCIMENTO",
         "ORDER BY \"DATA_VENCIMENTO\" ASC /* ORDER ASC */",
         {"05/03/2024", "04/04/2024", "04/05/2024"}},
        {"DATA_VENCIMENTO",
         "ORDER BY \"DATA_VENCIMENTO\" DESC /* ORDER DESC */",
         {"04/05/2024", "04/04/2024", "05/03/2024"}},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.orderLine);
        ClickTitle(click.field);
        EXPECT_EQ(BrowseSql(), wrapped + click.orderLine + "\r\n");
        EXPECT_EQ(Column(click.field), click.values);
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }
    EXPECT_EQ(form_->ULTIMO_ORDER_BY_Filtro, "\"DATA_VENCIMENTO\"");

    std::vector<std::string> offered, available;
    FilterWith([&](TF_FiltroGlobal& dialog) {
        TStrings& order = dialog.ListFieldOrderSelect->Items();
        for (int i = 0; i < order.Count(); ++i) offered.push_back(order[i]);
        TStrings& rest = dialog.ListFieldOrder->Items();
        for (int i = 0; i < rest.Count(); ++i) available.push_back(rest[i]);
        WindowClick(dialog.B_OK);
    });
    EXPECT_THAT(offered, ElementsAre("DATA_VENCIMENTO"));
    EXPECT_THAT(available, Not(Contains("DATA_VENCIMENTO")));
    EXPECT_EQ(BrowseSql(), "SELECT * FROM ( " + base + ") X/* Clausula ORDER BY */ order by DATA_VENCIMENTO\r\n");
    ClickTitle("VALOR");
    EXPECT_EQ(BrowseSql(), "SELECT * FROM ( " + base + ") X\r\n/* Clausula ORDER BY */\r\n" +
                               "ORDER BY \"VALOR\" ASC /* ORDER ASC */\r\n")
        << "a filtered text loses its order, not its wrapping";
}

TEST_F(BrowseForm, OrdenaColunaSortsAnyGridAscendingWithoutTouchingTheBrowseOrder) {
    ShowBrowse();
    auto* especies = new TQuery(form_);
    especies->SetDatabaseName("Data_Base");
    especies->SQL()->Add("SELECT ID_ESPECIE_COBRANCA, DESCRICAO FROM TULVA_FIN.ESPECIE_COBRANCA");
    auto* source = new TDataSource(form_);
    source->SetDataSet(especies);
    auto* grid = new TDBGrid(form_);
    grid->SetParent(form_);
    grid->SetDataSource(source);
    especies->Open();
    for (int click = 0; click < 2; ++click) {
        OrdenaColuna(*grid, grid->Columns()[1]);
        EXPECT_EQ(especies->SQL()->Text(),
                  "SELECT * FROM (SELECT ID_ESPECIE_COBRANCA, DESCRICAO FROM "
                  "TULVA_FIN.ESPECIE_COBRANCA\r\n) X\r\n/* Clausula ORDER BY */\r\n"
                  "ORDER BY \"DESCRICAO\"\r\n");
    }
    especies->First();
    EXPECT_EQ(especies->FieldByName("DESCRICAO")->AsString(), "A prazo");
    EXPECT_EQ(form_->ULTIMO_ORDER_BY_Filtro, "");
}

TEST_F(BrowseForm, EnterMovesTheFocusOnFromEveryControlGridsIncluded) {
    ShowBrowse();
    KeyboardKey(Qt::Key_Return);
    EXPECT_EQ(form_->ActiveControl(), form_->Edit1);
    EXPECT_EQ(form_->DBGrid1->SelectedIndex(), 0) << "no column step";
    KeyboardType("abc");
    KeyboardKey(Qt::Key_Return);
    EXPECT_EQ(form_->ActiveControl(), form_->DBGrid1);
    EXPECT_EQ(form_->Edit1->Text(), "abc");
}

TEST_F(BrowseForm, PopupShortcutsFilterAndClose) {
    ShowBrowse();
    KeyboardKey(Qt::Key_F, Qt::ControlModifier);
    ASSERT_FALSE(VclScript::Shown().empty());
    EXPECT_EQ(VclScript::Shown().back().Kind, VclScript::ShownKind::ModalForm);
    EXPECT_EQ(VclScript::Shown().back().Text, "F_FiltroGlobal");
    EXPECT_EQ(F_FiltroGlobal, nullptr) << "freed after use";
    KeyboardKey(Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(form_->Visible());
}

TEST_F(BrowseForm, AFilterIsAppliedWhenConfirmedAndOnlyThenEvenIfItDiffersOnlyInCase) {
    ShowBrowse();
    FilterWithCriterion("\"DESCRICAO\" = 'A prazo'");
    EXPECT_EQ(form_->Q_Titulos->RecordCount(), 2);
    FilterWithCriterion("\"DESCRICAO\" = 'A PRAZO'");
    EXPECT_EQ(form_->Q_Titulos->RecordCount(), 0);
    EXPECT_EQ(form_->GetCriterioFiltro(), "\"DESCRICAO\" = 'A PRAZO'");

    const std::string filtered = BrowseSql();
    FilterWith([](TF_FiltroGlobal& dialog) {
        dialog.MemoWhere->SetText("\"VALOR\" > 0");
        WindowClick(dialog.B_Cancela);
    });
    EXPECT_EQ(BrowseSql(), filtered);
    EXPECT_EQ(form_->GetCriterioFiltro(), "\"DESCRICAO\" = 'A PRAZO'");
}

TEST_F(BrowseForm, AFilterKeepsTheQueryParameters) {
    form_->Q_Titulos->ParamByName("VALOR_MINIMO")->SetAsFloat(2000);
    ShowBrowse();
    EXPECT_EQ(form_->Q_Titulos->RecordCount(), 2);
    FilterWithCriterion("\"DATA_VENCIMENTO\" > TO_DATE('10/04/2024', 'DD/MM/YYYY')");
    EXPECT_EQ(form_->Q_Titulos->RecordCount(), 1);
    EXPECT_EQ(form_->Q_Titulos->ParamByName("VALOR_MINIMO")->AsFloat(), 2000);
}

TEST_F(BrowseForm, AplicaFiltroAddsItsConditionWithoutTheDialog) {
    ShowBrowse();
    form_->AplicaFiltro("\"VALOR\" < 2000");
    EXPECT_EQ(form_->Q_Titulos->RecordCount(), 1);
    EXPECT_EQ(form_->ULTIMA_CONDICAO_EXTRA, "\"VALOR\" < 2000");
    EXPECT_THAT(VclScript::Shown(), IsEmpty());

    FilterWithCriterion("\"DESCRICAO\" = 'A prazo'");
    EXPECT_EQ(BrowseSql(),
              "SELECT * FROM ( " + Base() + ") X where (\"DESCRICAO\" = 'A prazo') AND (\"VALOR\" < 2000)\r\n");
    EXPECT_EQ(form_->Q_Titulos->RecordCount(), 0);

    const std::string before = BrowseSql();
    VclScript::ClearShown();
    try {
        form_->AplicaFiltro("\"VALOR\" <");
        ADD_FAILURE() << "a rejected condition aborts";
    } catch (const EAbort&) {
    }
    ASSERT_EQ(VclScript::Shown().size(), 1u);
    EXPECT_THAT(VclScript::Shown()[0].Text, HasSubstr("Erro no filtro!"));
    EXPECT_EQ(BrowseSql(), before);
    EXPECT_EQ(form_->ULTIMA_CONDICAO_EXTRA, "\"VALOR\" < 2000");
}

TEST_F(BrowseForm, AtualizaValueFieldsReloadsTheRowWithoutWritingIt) {
    ShowBrowse();
    TQuery& titulos = *form_->Q_Titulos;
    ASSERT_TRUE(titulos.Locate("SEQUENCIAL_TITULO_RECEBER", 2, {}));
    HostExec("UPDATE TULVA_FIN.TITULO_RECEBER SET VALOR = 9999 WHERE SEQUENCIAL_TITULO_RECEBER = 2");
    const std::string modify = form_->Upd_Titulos->ModifySQL()->Text();
    TakeSentSql();
    form_->AtualizaValueFields("SEQUENCIAL_TITULO_RECEBER");
    EXPECT_EQ(titulos.FieldByName("VALOR")->AsFloat(), 9999);
    EXPECT_EQ(titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat(), 2);
    EXPECT_FALSE(titulos.UpdatesPending());
    EXPECT_EQ(titulos.State(), dsBrowse);
    EXPECT_EQ(form_->Upd_Titulos->ModifySQL()->Text(), modify);
    const std::vector<std::string> sent = TakeSentSql();
    EXPECT_THAT(sent,
                Contains("SELECT * FROM ( " + Base() + " )\r\n WHERE SEQUENCIAL_TITULO_RECEBER = :pChaveUnica\r\n"));
    EXPECT_THAT(sent, Contains("UPDATE DUAL SET DUMMY = DUMMY\r\n"));
    EXPECT_THAT(sent, Not(Contains(HasSubstr("UPDATE TULVA_FIN"))));
}

TEST_F(BrowseForm, AtualizaValueFieldsRefusesWhileChangesArePending) {
    ShowBrowse();
    TQuery& titulos = *form_->Q_Titulos;
    ASSERT_TRUE(titulos.Locate("SEQUENCIAL_TITULO_RECEBER", 1, {}));
    for (const bool posted : {false, true}) {
        SCOPED_TRACE(posted ? "posted" : "in edit");
        titulos.Edit();
        titulos.FieldByName("VALOR")->SetAsFloat(1);
        if (posted) titulos.Post();
        try {
            form_->AtualizaValueFields("SEQUENCIAL_TITULO_RECEBER");
            ADD_FAILURE() << "refused";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "O registro não pode ser recarregado: Q_Titulos tem alterações ainda não gravadas.");
        }
        EXPECT_EQ(titulos.FieldByName("VALOR")->AsFloat(), 1);
    }
    titulos.ApplyUpdates();
    titulos.CommitUpdates();
    EXPECT_EQ(HostValue("SELECT VALOR FROM TULVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1").AsFloat(), 1)
        << "the change was still written";
}

TEST_F(BrowseForm, PrintPreviewsTheGridOrAViewAsAListingTitledByTheCaption) {
    form_->B_Print->SetEnabled(true);  // as descendants do: a user cannot click the base's disabled button
    ShowBrowse();
    struct Preview {
        std::vector<std::string> texts;
        bool fromGrid;
    };
    std::vector<Preview> previews;
    qrSetPreviewHook([&](TQRPreview& preview) {
        previews.push_back({preview.PageTexts(1), F_Listagem != nullptr});
        EXPECT_NE((F_Listagem != nullptr), (F_Listagem5 != nullptr));
    });
    struct ResetHook {
        ~ResetHook() { qrSetPreviewHook({}); }
    } resetHook;

    form_->Grid = nullptr;
    WindowClick(form_->B_Print);
    EXPECT_THAT(previews, IsEmpty()) << "nothing to print";

    form_->Grid = form_->DBGrid1;
    KeyboardKey(Qt::Key_P, Qt::ControlModifier);
    auto* view = new TcxGridDBTableView(form_);
    auto* banded = new TcxGridDBBandedTableView(form_);
    for (TcxGridDBTableView* v : {view, static_cast<TcxGridDBTableView*>(banded)}) {
        v->DataController().SetDataSource(form_->DS_Titulos);
        TcxGridDBColumn* column = v->CreateColumn();
        column->DataBinding().SetFieldName("DESCRICAO");
        column->SetCaption("Espécie de cobrança");
    }
    form_->Grid = nullptr;
    form_->cxGridTV = view;
    WindowClick(form_->B_Print);
    form_->cxGridTV = nullptr;
    form_->cxGridBandTV = banded;
    WindowClick(form_->B_Print);

    ASSERT_EQ(previews.size(), 3u);
    for (std::size_t i = 0; i < previews.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(previews[i].fromGrid, i == 0);
        EXPECT_THAT(previews[i].texts, Contains("Listagem Títulos a Receber"));
        EXPECT_THAT(previews[i].texts, Contains("Espécie de cobrança"));
        EXPECT_THAT(previews[i].texts, Contains("À vista"));
    }
    EXPECT_EQ(F_Listagem, nullptr);
    EXPECT_EQ(F_Listagem5, nullptr);
    EXPECT_THAT(errors_, IsEmpty());

    qrSetPreviewHook({});
    WindowClick(form_->B_Print);
    EXPECT_THAT(errors_, IsEmpty()) << "the scripted preview ends by itself";
}

// The picture shows a line of text for each row and one for the titles,
// every button and the edit; a blank one shows none of them.
TEST_F(BrowseForm, Picture) {
    form_->B_Print->SetEnabled(true);
    ShowBrowse();
    const std::string path = ScreenshotPath("browse_form");
    ASSERT_TRUE(VclScript::SaveImage(*form_, path));
    const QWidget& window = *form_->Widget();
    auto* grid = qobject_cast<QTableView*>(form_->DBGrid1->Widget());
    const auto missing = [&](const QImage& picture) {
        std::vector<std::string> absent;
        if (InkedLines(picture, AreaIn(window, *grid->viewport()), grid->palette().color(QPalette::Text)) !=
            form_->Q_Titulos->RecordCount())
            absent.push_back("the rows");
        if (InkedLines(picture, AreaIn(window, *grid->horizontalHeader()),
                       grid->palette().color(QPalette::ButtonText)) != 1)
            absent.push_back("the titles");
        for (TControl* control :
             std::initializer_list<TControl*>{form_->B_Novo, form_->B_Altera, form_->B_Exclui, form_->B_Filtro,
                                              form_->B_Print, form_->B_Sair, form_->Edit1})
            if (!Drawn(picture, AreaIn(window, *control->Widget()))) absent.push_back(control->Name());
        return absent;
    };
    EXPECT_THAT(missing(SavedPicture(path)), IsEmpty());
    EXPECT_EQ(missing(BlankPicture(window.size())).size(), 9u);
}

}  // namespace
}  // namespace tulva::testing
