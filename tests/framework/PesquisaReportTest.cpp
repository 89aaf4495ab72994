#include "framework/C_PesquisaGlobal5Report.h"
#include "platform/vcl/Dialogs.h"
#include "tests/framework/LibraryForms.h"
#include "tests/framework/LookupSupport.h"
#include "tests/support/Pictures.h"
#include "tests/support/WindowInput.h"

#include <QImage>
#include <QTableView>

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const kObjetosComSel =
    "select 0 SEL, CODIGO_OBJETO_CUSTO \"Codigo\", DESCRICAO \"Descricao\", ATIVO from TULVA_GER.OBJETO_CUSTO order by "
    "2";
const char* const kObjetos =
    "select CODIGO_OBJETO_CUSTO \"Codigo\", DESCRICAO \"Descricao\", ATIVO from TULVA_GER.OBJETO_CUSTO order by 1";

std::vector<std::string> Items(const TStringList* list) {
    std::vector<std::string> items;
    for (int i = 0; list && i < list->Count(); ++i) items.push_back(list->Strings(i));
    return items;
}

class PesquisaReport : public LibraryForms {
protected:
    void SetUp() override {
        LibraryForms::SetUp();
        AttachLibrary();
        dialog_ = new TF_PesquisaGlobal5Report(application_.get());
    }

    void Prepara(const std::string& sql, bool multipla, int resultField = 1) {
        dialog_->parametrosPesquisa.Sql = sql;
        dialog_->parametrosPesquisa.utilizaMultiplasSelecao = multipla;
        dialog_->parametrosPesquisa.ResultField = resultField;
    }

    std::unique_ptr<TStringList> OpenWith(std::function<void()> action) {
        VclScript::OnModalForm([action = std::move(action)](TCustomForm&) { action(); });
        return dialog_->Open();
    }

    void ExpectReset() const {
        const TParametrosPesquisa& p = dialog_->parametrosPesquisa;
        EXPECT_EQ(p.Sql, "");
        EXPECT_EQ(p.ResultField.AsInteger(), 1);
        EXPECT_EQ(p.DefaultField.AsInteger(), 2);
        EXPECT_EQ(p.DefaultOperator.AsInteger(), 3);
        EXPECT_EQ(p.nomeCampoAtivo, "");
        EXPECT_EQ(p.Style, pgWordSearch);
        EXPECT_FALSE(p.utilizaMultiplasSelecao);
    }

    std::vector<std::string> VisibleCaptions() const {
        std::vector<std::string> captions;
        TcxGridDBTableView& view = *dialog_->cxGrid1DBTableView1;
        for (int i = 0; i < view.VisibleColumnCount(); ++i) captions.push_back(view.VisibleColumns(i)->Caption());
        return captions;
    }

    TF_PesquisaGlobal5Report* dialog_ = nullptr;
};

TEST_F(PesquisaReport, TickedRowsAreReturnedAndTheTicksStayInTheCache) {
    Prepara(kObjetosComSel, true);
    std::vector<std::string> captions, fields;
    bool activePanel = false, selectionBar = false;
    std::string selected;
    TakeSentSql();
    auto chosen = OpenWith([&] {
        captions = VisibleCaptions();
        for (int i = 0; i < dialog_->ComboBox1->Items().Count(); ++i) fields.push_back(dialog_->ComboBox1->Items()[i]);
        selected = dialog_->ComboBox1->Text() + " " + dialog_->ComboBox2->Text();
        activePanel = dialog_->pnlAtivo->Showing();
        selectionBar = dialog_->pnlMultiplasSelecao->Showing();
        ClickCell(*dialog_->cxGrid1, 0, 0);
        ClickCell(*dialog_->cxGrid1, 2, 0);
        ClickCell(*dialog_->cxGrid1, 3, 0);
        ClickCell(*dialog_->cxGrid1, 3, 0);  // and off again
        WindowClick(dialog_->B_OK);
    });
    EXPECT_THAT(Items(chosen.get()), ElementsAre("1", "3"));
    EXPECT_THAT(captions, ElementsAre("", "Codigo", "Descricao"));
    EXPECT_THAT(fields, ElementsAre("Codigo", "Descricao"));
    EXPECT_EQ(selected, "Descricao Contendo");
    EXPECT_TRUE(activePanel);
    EXPECT_TRUE(selectionBar);
    for (const std::string& sql : TakeSentSql()) EXPECT_EQ(UpperCase(sql).find("UPDATE"), std::string::npos) << sql;
    ExpectReset();
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PesquisaReport, SelectAllNoneAndInvertTickEveryRowShown) {
    struct Case {
        const char* name;
        std::function<void(TF_PesquisaGlobal5Report&)> act;
        std::vector<std::string> chosen;
    };
    const Case cases[] = {
        {"all", [](TF_PesquisaGlobal5Report& d) { WindowClick(d.b_SelecionarTodos); }, {"1", "2", "3", "4"}},
        {"none",
         [](TF_PesquisaGlobal5Report& d) {
             WindowClick(d.b_SelecionarTodos);
             WindowClick(d.b_DesmarcarTodos);
         },
         {}},
        {"invert",
         [](TF_PesquisaGlobal5Report& d) {
             ClickCell(*d.cxGrid1, 1, 0);
             WindowClick(d.b_InverterSelecao);
         },
         {"1", "3", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepara(kObjetosComSel, true);
        int recNo = 0;
        auto chosen = OpenWith([&] {
            dialog_->Query->SetRecNo(3);
            c.act(*dialog_);
            recNo = dialog_->Query->RecNo();
            WindowClick(dialog_->B_OK);
        });
        EXPECT_EQ(Items(chosen.get()), c.chosen);
        EXPECT_EQ(recNo, c.name == std::string("invert") ? 2 : 3) << "back on the row it was on";
    }
}

TEST_F(PesquisaReport, OneRowIsReturnedEvenUntickedAndNoTickGivesAnEmptyList) {
    Prepara(kObjetosComSel, true);
    dialog_->Word_Search->SetText("admin");
    auto one = dialog_->Open();  // the first search finds one row and confirms
    EXPECT_THAT(Items(one.get()), ElementsAre("1"));

    Prepara(kObjetosComSel, true);
    dialog_->Word_Search->SetText("");
    auto none = OpenWith([&] { WindowClick(dialog_->B_OK); });
    ASSERT_NE(none, nullptr);
    EXPECT_THAT(Items(none.get()), IsEmpty());
}

TEST_F(PesquisaReport, WithoutMultiSelectADoubleClickChoosesTheRowAndCancelGivesNothing) {
    Prepara(kObjetos, false, 2);
    bool checkColumn = true, selectionBar = true;
    std::vector<std::string> captions;
    auto chosen = OpenWith([&] {
        checkColumn = dialog_->grdColunSelecionado->Visible();
        selectionBar = dialog_->pnlMultiplasSelecao->Showing();
        captions = VisibleCaptions();
        DoubleClickCell(*dialog_->cxGrid1, 1, 1);
    });
    EXPECT_THAT(Items(chosen.get()), ElementsAre("Comercial"));
    EXPECT_FALSE(checkColumn);
    EXPECT_FALSE(selectionBar);
    EXPECT_THAT(captions, ElementsAre("Codigo", "Descricao"));

    Prepara(kObjetos, false, 2);
    EXPECT_EQ(OpenWith([] { KeyboardKey(Qt::Key_Escape); }), nullptr);
    ExpectReset();
    EXPECT_FALSE(dialog_->Query->Active());
}

TEST_F(PesquisaReport, TheActiveFlagFiltersAndBothBoxesClearedOnlyShowAMessage) {
    Prepara(kObjetos, false);
    int rowsBefore = 0, rowsAfterMessage = 0;
    std::string lastLine;
    auto chosen = OpenWith([&] {
        rowsBefore = dialog_->Query->RecordCount();
        lastLine = dialog_->Query->SQL()->Strings(dialog_->Query->SQL()->Count() - 1);
        dialog_->chkAtivos->SetChecked(false);
        rowsAfterMessage = dialog_->Query->RecordCount();
        dialog_->chkInativos->SetChecked(true);  // one inactive row: confirmed
    });
    EXPECT_EQ(rowsBefore, 4);
    EXPECT_EQ(lastLine, " AND ATIVO = 1 ");
    EXPECT_EQ(rowsAfterMessage, 4);
    ASSERT_EQ(VclScript::Shown().size(), 2u);
    EXPECT_EQ(VclScript::Shown()[1].Type, mtInformation);
    EXPECT_EQ(VclScript::Shown()[1].Text, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
    EXPECT_THAT(Items(chosen.get()), ElementsAre("5"));
}

TEST_F(PesquisaReport, CellsAreWhiteOnNavyWhenSelectedRedWhenInactiveBlackOtherwise) {
    Prepara(kObjetos, false);
    QImage picture;
    std::vector<QRect> rows;  // the rows 1 (current), 4 (inactive) and 0
    OpenWith([&] {
        WindowClick(dialog_->chkInativos);  // five rows: the dialog stays
        ClickCell(*dialog_->cxGrid1, 1, 0);
        QTableView& table = TableOf(*dialog_->cxGrid1);
        picture = table.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int row : {1, 4, 0}) {
            const QRect cell = table.visualRect(table.model()->index(row, 0));
            rows.emplace_back(0, cell.top(), table.viewport()->width(), cell.height());
        }
    });
    ASSERT_EQ(rows.size(), 3u);
    const QColor navy(10, 36, 106), red(Qt::red), black(Qt::black), white(Qt::white);
    const auto drawnAsSaid = [&](const QImage& shown) {
        return Share(shown, rows[0], navy) > 0.5 && InkedLines(shown, rows[0], white, 60) == 1 &&
               Share(shown, rows[1], white) > 0.5 && InkedLines(shown, rows[1], red, 60) == 1 &&
               Share(shown, rows[2], white) > 0.5 && InkedLines(shown, rows[2], black, 60) > 0 &&
               InkedLines(shown, rows[2], red, 60) == 0;
    };
    EXPECT_TRUE(drawnAsSaid(picture)) << "white on navy, red for \"Armazém Desativado\", black";
    EXPECT_FALSE(drawnAsSaid(BlankPicture(picture.size())));
}

TEST_F(PesquisaReport, APictureOfTheMultiSelectDialog) {
    Prepara(kObjetosComSel, true);
    bool saved = false;
    OpenWith([&] {
        dialog_->chkInativos->SetChecked(true);
        ClickCell(*dialog_->cxGrid1, 0, 0);
        ClickCell(*dialog_->cxGrid1, 2, 0);
        dialog_->Query->SetRecNo(2);
        saved = VclScript::SaveImage(*dialog_, ScreenshotPath("pesquisa_global5_report"));
    });
    EXPECT_TRUE(saved);
}

// Each of these used to come back as "nothing", as if the user had
// cancelled, or as a partial list.
TEST_F(PesquisaReport, AnErrorInsideOpenResetsTheRecordAndReachesTheCaller) {
    struct Case {
        const char* name;
        std::string sql;
        bool multipla;
        int resultField;
    };
    const std::string twelve = "select 0 SEL, 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I, 10 J, 11 K from DUAL";
    const Case cases[] = {
        {"rejected SELECT", "select NADA from TULVA_GER.NAO_EXISTE", false, 1},
        {"more columns than the grid", twelve, true, 1},
        {"ATIVO only inside a word",
         "select CODIGO_OBJETO_CUSTO \"Codigo\", DESCRICAO \"INATIVOS\" from TULVA_GER.OBJETO_CUSTO", false, 1},
        {"result column beyond the row", kObjetosComSel, true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepara(c.sql, c.multipla, c.resultField);
        dialog_->Word_Search->SetText("admin");  // one row, confirmed at once
        EXPECT_THROW(dialog_->Open(), Exception);
        ExpectReset();
        EXPECT_FALSE(dialog_->Visible());
        EXPECT_FALSE(dialog_->Query->Active());
    }
    EXPECT_EQ(VclScript::PendingCount(), 0);
}

}  // namespace
}  // namespace tulva::testing
