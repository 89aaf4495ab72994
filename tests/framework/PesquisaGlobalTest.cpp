#include "framework/C_PesquisaGlobal.h"
#include "platform/vcl/Dialogs.h"
#include "tests/framework/LibraryForms.h"
#include "tests/framework/LookupSupport.h"
#include "tests/support/WindowInput.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;

const std::vector<std::string> kTiposPorPalavra = {
    "select CODIGO_TIPO_IMPOSTO \"Código\", DESCRICAO \"Descrição\"",
    "from TULVA_FIS.TIPO_IMPOSTO",
    "where Upper(DESCRICAO) like :WordSearch",
    "order by 1",
};

// The lookup dialog over a query the test prepares as a caller does.
class PesquisaGlobal : public LibraryForms {
protected:
    void SetUp() override {
        LibraryForms::SetUp();
        AttachLibrary();
        dialog_ = new TF_PesquisaGlobal(application_.get());
    }

    void Prepara(const std::vector<std::string>& linhas, int resultField, bool wordSearch) {
        dialog_->Query->SQL()->Clear();
        for (const std::string& linha : linhas) dialog_->Query->SQL()->Add(linha);
        dialog_->ResultField = resultField;
        dialog_->WordSearch = wordSearch;
    }

    // Opens the dialog with the action run inside it.
    Variant OpenWith(std::function<void()> action) {
        VclScript::OnModalForm([action = std::move(action)](TCustomForm&) { action(); });
        return dialog_->Open();
    }

    TF_PesquisaGlobal* dialog_ = nullptr;
};

TEST_F(PesquisaGlobal, OkReturnsTheResultColumnAndKeepsTheRowCancelKeepsWhatWasThere) {
    Prepara(kTiposPorPalavra, 2, true);
    int rows = 0;
    bool gridFocused = false;
    const Variant chosen = OpenWith([&] {
        KeyboardType("ipi");
        KeyboardKey(Qt::Key_Return);  // the search, then the grid
        rows = dialog_->Query->RecordCount();
        gridFocused = dialog_->ActiveControl() == dialog_->DBGrid1;
        KeyboardKey(Qt::Key_Return);  // OK
    });
    EXPECT_EQ(chosen.AsString(), "IPI");
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(gridFocused);
    ASSERT_EQ(dialog_->Results.size(), 2u);
    EXPECT_EQ(dialog_->GetResults(1).AsInteger(), 3);
    EXPECT_EQ(dialog_->GetResults(2).AsString(), "IPI");
    EXPECT_THROW(dialog_->GetResults(3), EListError);
    EXPECT_FALSE(dialog_->Query->Active());

    const Variant cancelled = OpenWith([] { KeyboardKey(Qt::Key_Escape); });
    EXPECT_TRUE(cancelled.IsNull());
    EXPECT_EQ(dialog_->GetResults(2).AsString(), "IPI") << "Results keep the last confirmed row";
    EXPECT_FALSE(dialog_->Query->Active());
    EXPECT_TRUE(errors_.empty());
}

struct ModoCase {
    const char* radio;
    const char* typed;
    const char* atOpening;  // bound when the dialog opens
    const char* bound;
    int rows;  // -1: not counted
};

void PrintTo(const ModoCase& c, std::ostream* os) { *os << c.radio << " '" << c.typed << "'"; }

TEST_F(PesquisaGlobal, ADoubleClickOnARowChoosesIt) {
    Prepara({"select CODIGO_TIPO_IMPOSTO, DESCRICAO from TULVA_FIS.TIPO_IMPOSTO order by 1"}, 2, false);
    std::string secondRow;
    const Variant chosen = OpenWith([&] {
        secondRow = ColumnTexts(*dialog_->Query, "DESCRICAO").at(1);
        DoubleClickCell(*dialog_->DBGrid1, 1, 1);
    });
    EXPECT_FALSE(secondRow.empty());
    EXPECT_EQ(chosen.AsString(), secondRow);
}

TEST_F(PesquisaGlobal, EachSearchModeBindsItsPatternOfTheCapitalisedText) {
    const ModoCase cases[] = {
        {"RadioButton1", "  icms ", "%%", "%ICMS%", 2}, {"RadioButton2", "icms", "%", "ICMS%", 2},
        {"RadioButton3", "icms", "%", "%ICMS", 1},      {"RadioButton1", "substituição", "%%", "%SUBSTITUIçãO%", -1},
        {"RadioButton1", "d'a", "%%", "%D'A%", 0},
    };
    Prepara(kTiposPorPalavra, 1, true);
    for (const ModoCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        static_cast<TRadioButton*>(dialog_->FindComponent(c.radio))->SetChecked(true);
        std::string atOpening, bound;
        int openRows = 0, rows = 0;
        OpenWith([&] {
            atOpening = dialog_->Query->ParamByName("WordSearch")->AsString();
            openRows = dialog_->Query->RecordCount();
            KeyboardType(c.typed);
            KeyboardKey(Qt::Key_F3);
            bound = dialog_->Query->ParamByName("WordSearch")->AsString();
            rows = dialog_->Query->RecordCount();
        });
        EXPECT_EQ(atOpening, c.atOpening);
        EXPECT_EQ(openRows, 9) << "the first display lets every row through";
        EXPECT_EQ(bound, c.bound);
        if (c.rows >= 0) {
            EXPECT_EQ(rows, c.rows);
        }
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PesquisaGlobal, WithoutTheSearchPanelTheCallersParametersStay) {
    Prepara(
        {"select CODIGO_TIPO_IMPOSTO, DESCRICAO from TULVA_FIS.TIPO_IMPOSTO", "where CODIGO_TIPO_IMPOSTO = :CODIGO"}, 2,
        false);
    dialog_->Query->ParamByName("CODIGO")->SetAsInteger(4);
    bool panelShown = true, searchEnabled = true;
    const Variant chosen = OpenWith([&] {
        panelShown = dialog_->Panel1->Showing();
        searchEnabled = dialog_->Pesquisar1->Enabled();
        dialog_->DBGrid1->SetFocus();
        KeyboardKey(Qt::Key_Return);
    });
    EXPECT_FALSE(panelShown);
    EXPECT_FALSE(searchEnabled);
    EXPECT_EQ(chosen.AsString(), "PIS");
}

TEST_F(PesquisaGlobal, ConfirmingAnEmptyListGivesNullsAndAResultFieldTooFarFails) {
    Prepara(kTiposPorPalavra, 2, true);
    const Variant chosen = OpenWith([&] {
        KeyboardType("nada assim");
        WindowClick(dialog_->B_Pesquisa);
        WindowClick(dialog_->B_OK);
    });
    EXPECT_TRUE(chosen.IsNull());
    ASSERT_EQ(dialog_->Results.size(), 2u);
    EXPECT_TRUE(dialog_->Results[0].IsNull());
    EXPECT_TRUE(dialog_->Results[1].IsNull());

    dialog_->ResultField = 3;
    EXPECT_THROW(OpenWith([&] { WindowClick(dialog_->B_OK); }), Exception);
    EXPECT_FALSE(dialog_->Query->Active());
}

TEST_F(PesquisaGlobal, ABadQueryGoesToTheErrorDialogAndTheDialogStaysOpen) {
    Prepara({"select NADA from TULVA_FIS.NAO_EXISTE"}, 1, false);
    bool shown = false, open = true;
    OpenWith([&] {
        shown = dialog_->Showing();
        open = dialog_->Query->Active();
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(open);
    EXPECT_EQ(errors_.size(), 1u);
}

// ----------------------------------------------------------- column sort

struct SortCase {
    std::vector<std::string> sql;
    // The grid's column clicked, and the SQL and first row after each click.
    std::vector<std::pair<int, std::string>> clicks;
    std::vector<std::string> firstRows;
};

TEST_F(PesquisaGlobal, ATitleClickSortsByItsColumnAndTogglesTheDirection) {
    const std::string base = "select CODIGO_TIPO_IMPOSTO A, DESCRICAO B\r\nfrom TULVA_FIS.TIPO_IMPOSTO\r\n";
    const std::string asc = " order by \"B\" ASC /* ORDER ASC */";
    const std::string desc = " order by \"B\" DESC /* ORDER DESC */";
    const SortCase cases[] = {
        {{"select CODIGO_TIPO_IMPOSTO A, DESCRICAO B", "from TULVA_FIS.TIPO_IMPOSTO", "order by A"},
         // The text before the old " order by" keeps its blank.
         {{1, base + asc + "\r\n"}, {1, base + " " + desc + "\r\n"}, {1, base + "  " + asc + "\r\n"}},
         {"COFINS", "PIS", "COFINS"}},
        {{"select CODIGO_TIPO_IMPOSTO A, DESCRICAO B", "from TULVA_FIS.TIPO_IMPOSTO", "where SAIDA = 1", "order by A"},
         {{1, base + " where SAIDA = 1" + asc + "\r\n"}, {1, base + "  where SAIDA = 1" + desc + "\r\n"}},
         {"COFINS", "PIS"}},
        // An old sort that is the bare quoted name leaves no sort at all.
        {{"select CODIGO_TIPO_IMPOSTO A, DESCRICAO B", "from TULVA_FIS.TIPO_IMPOSTO", "order by \"B\""},
         {{1, base + "\r\n"}},
         {"ICMS"}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.sql.back());
        Prepara(c.sql, 1, false);
        std::vector<std::string> sqls, firstRows;
        OpenWith([&] {
            for (const auto& click : c.clicks) {
                ClickTitle(*dialog_->DBGrid1, click.first);
                sqls.push_back(dialog_->Query->SQL()->Text());
                dialog_->Query->First();
                firstRows.push_back(dialog_->Query->FieldByName("B")->AsString());
            }
        });
        std::vector<std::string> expected;
        for (const auto& click : c.clicks) expected.push_back(click.second);
        EXPECT_EQ(sqls, expected);
        EXPECT_EQ(firstRows, c.firstRows);
    }
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(PesquisaGlobal, ASortKeepsTheBoundSearch) {
    Prepara(kTiposPorPalavra, 2, true);
    std::vector<std::string> found;
    OpenWith([&] {
        KeyboardType("icms");
        WindowClick(dialog_->B_Pesquisa);
        ClickTitle(*dialog_->DBGrid1, 1);
        ClickTitle(*dialog_->DBGrid1, 1);
        found = ColumnTexts(*dialog_->Query, "Descrição");
    });
    EXPECT_THAT(found, ElementsAre("ICMS Substituição Tributária", "ICMS"));
}

TEST_F(PesquisaGlobal, AFailingSortShowsErroNoFiltroAndPutsTheOldSqlBack) {
    // "where" inside a column name splits the text there.
    const std::vector<std::string> sql = {"select CODIGO_TIPO_IMPOSTO, DESCRICAO SOMEWHERE",
                                          "from TULVA_FIS.TIPO_IMPOSTO"};
    Prepara(sql, 1, false);
    std::string after;
    int rows = 0;
    OpenWith([&] {
        ClickTitle(*dialog_->DBGrid1, 0);
        after = dialog_->Query->SQL()->Text();
        rows = dialog_->Query->Active() ? dialog_->Query->RecordCount() : -1;
    });
    EXPECT_EQ(after, sql[0] + "\r\n" + sql[1] + "\r\n");
    EXPECT_EQ(rows, 9) << "the old query runs again";
    bool erroNoFiltro = false;
    for (const VclScript::ShownItem& item : VclScript::Shown())
        erroNoFiltro |=
            item.Kind == VclScript::ShownKind::MessageDialog && item.Type == mtError && item.Text == "Erro no filtro!";
    EXPECT_TRUE(erroNoFiltro);
    EXPECT_TRUE(errors_.empty()) << "the user sees only the message";
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

}  // namespace
}  // namespace tulva::testing
