#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "tests/framework/LibraryForms.h"
#include "tests/framework/LookupSupport.h"
#include "tests/support/WindowInput.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;

const char* const kTipos = "select CODIGO_TIPO_IMPOSTO \"Codigo\", DESCRICAO \"Descricao\" from TULVA_FIS.TIPO_IMPOSTO";
constexpr int kContendo2 = 1;  // "Contendo" in TF_PesquisaGlobal2's list
constexpr int kContendo5 = 3;  // and in TF_PesquisaGlobal5's

class PesquisaConsulta : public LibraryForms {
protected:
    void SetUp() override {
        LibraryForms::SetUp();
        AttachLibrary();
        // A description with a quote in it.
        HostExec(
            "INSERT INTO TULVA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, SAIDA) VALUES (10, 'Taxa d''Agua', "
            "0)");
        dialog2_ = new TF_PesquisaGlobal2(application_.get());
        dialog5_ = new TF_PesquisaGlobal5(application_.get());
    }

    static void While(std::function<void()> action) {
        VclScript::OnModalForm([action = std::move(action)](TCustomForm&) { action(); });
    }

    static std::vector<std::string> Lines(const TQuery& query) {
        std::vector<std::string> lines;
        for (int i = 0; i < query.SQL()->Count(); ++i) lines.push_back(query.SQL()->Strings(i));
        return lines;
    }

    TF_PesquisaGlobal2* dialog2_ = nullptr;
    TF_PesquisaGlobal5* dialog5_ = nullptr;
};

TEST(Predicado, TheTypedValueIsAlwaysTheBoundParameter) {
    struct Case {
        const char* operador;
        const char* valor;
        const char* texto;
        const char* bound;
    };
    const Case cases[] = {
        {"Contendo", " abc ", "LIKE :PESQUISA", "%abc%"},
        {"Iniciado", "abc", "LIKE :PESQUISA", "abc%"},
        {"Finalizado", "abc", "LIKE :PESQUISA", "%abc"},
        {"=", "x' or '1'='1", "= :PESQUISA", "x' or '1'='1"},
        {"<", "3", "< :PESQUISA", "3"},
        {"<=", "3", "<= :PESQUISA", "3"},
        {">", "3", "> :PESQUISA", "3"},
        {">=", "3", ">= :PESQUISA", "3"},
        {"<>", "3", "<> :PESQUISA", "3"},
    };
    for (const Case& c : cases) {
        for (const TPredicado& p :
             {TF_PesquisaGlobal2::Predicado(c.operador, c.valor), TF_PesquisaGlobal5::Predicado(c.operador, c.valor)}) {
            EXPECT_EQ(p.Texto, c.texto) << c.operador;
            EXPECT_EQ(p.Valor, c.bound) << c.operador;
        }
    }
}

struct SearchCase {
    int field;  // entry of the field list, from 0
    const char* operador;
    const char* caixa;
    const char* typed;
    const char* whereLine;
    const char* bound;
    int rows;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.operador << " " << c.caixa << " '" << c.typed << "'"; }

TEST_F(PesquisaConsulta, EachOperatorAndCaseModeFiltersByTheBoundText) {
    const SearchCase cases[] = {
        {1, "Contendo", "RadioMaiuscula", "icms", "WHERE Upper(\"Descricao\") LIKE :PESQUISA", "%ICMS%", 2},
        {1, "Iniciado", "RadioMaiuscula", " co ", "WHERE Upper(\"Descricao\") LIKE :PESQUISA", "CO%", 1},
        {1, "Finalizado", "RadioMinuscula", "NS", "WHERE Lower(\"Descricao\") LIKE :PESQUISA", "%ns", 1},
        {1, "Contendo", "RadioIdentico", "icms", "WHERE \"Descricao\" LIKE :PESQUISA", "%icms%", 0},
        {1, "Contendo", "RadioMaiuscula", "", "WHERE Upper(\"Descricao\") LIKE :PESQUISA", "%%", 10},
        {1, "=", "RadioMaiuscula", "", "WHERE Upper(\"Descricao\") = :PESQUISA", "", 0},
        {1, "=", "RadioIdentico", "IPI", "WHERE \"Descricao\" = :PESQUISA", "IPI", 1},
        {1, "<>", "RadioIdentico", "IPI", "WHERE \"Descricao\" <> :PESQUISA", "IPI", 9},
        {0, "<", "RadioIdentico", "3", "WHERE \"Codigo\" < :PESQUISA", "3", 2},
        {0, "<=", "RadioIdentico", "3", "WHERE \"Codigo\" <= :PESQUISA", "3", 3},
        {0, ">", "RadioIdentico", "8", "WHERE \"Codigo\" > :PESQUISA", "8", 2},
        {0, ">=", "RadioIdentico", "8", "WHERE \"Codigo\" >= :PESQUISA", "8", 3},
        {1, "Contendo", "RadioMaiuscula", "d'a", "WHERE Upper(\"Descricao\") LIKE :PESQUISA", "%D'A%", 1},
    };
    While([&] {
        for (const SearchCase& c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c));
            dialog2_->ComboBox1->SetItemIndex(c.field);
            dialog2_->ComboBox2->SetItemIndex(dialog2_->ComboBox2->Items().IndexOf(c.operador));
            static_cast<TRadioButton*>(dialog2_->FindComponent(c.caixa))->SetChecked(true);
            dialog2_->Word_Search->SetText(c.typed);
            KeyboardKey(Qt::Key_F3);
            EXPECT_THAT(Lines(*dialog2_->Query), ElementsAre("SELECT * FROM (", kTipos, ")", "/* Clausula WHERE */",
                                                             c.whereLine, "/* Clausula ORDER BY */"));
            EXPECT_EQ(dialog2_->Query->ParamByName("PESQUISA")->AsString(), c.bound);
            EXPECT_EQ(dialog2_->Query->RecordCount(), c.rows);
        }
    });
    dialog2_->Open(kTipos, 1, 2, kContendo2, pgWordSearch);
    EXPECT_TRUE(errors_.empty());
}

// A number is filtered as the screen shows it, with the session's decimal
// comma, whichever way the filter compares it.
TEST_F(PesquisaConsulta, ANumberTypedAsTheScreenShowsItFindsItsRows) {
    const char* const kValores =
        "select 5102.1 \"Valor\", DESCRICAO \"Descricao\" from TULVA_FIS.TIPO_IMPOSTO where CODIGO_TIPO_IMPOSTO = 1";
    const struct {
        const char* operador;
        const char* typed;
        int rows;
    } cases[] = {{"Contendo", "2,1", 1}, {"Iniciado", "5102,1", 1}, {"Finalizado", "02,1", 1}, {"Contendo", "2.1", 0}};
    While([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.operador) + " " + c.typed);
            dialog2_->ComboBox1->SetItemIndex(0);
            dialog2_->ComboBox2->SetItemIndex(dialog2_->ComboBox2->Items().IndexOf(c.operador));
            static_cast<TRadioButton*>(dialog2_->FindComponent("RadioIdentico"))->SetChecked(true);
            dialog2_->Word_Search->SetText("");
            KeyboardType(c.typed);
            KeyboardKey(Qt::Key_F3);
            EXPECT_EQ(dialog2_->Query->RecordCount(), c.rows);
        }
    });
    dialog2_->Open(kValores, 1, 2, kContendo2, pgWordSearch);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PesquisaConsulta, BothDialogsReturnTheChosenRowsColumnOrNullOnCancel) {
    const std::function<Variant()> opens[] = {
        [this] { return dialog2_->Open(kTipos, 2, 2, kContendo2, pgWordSearch); },
        [this] { return dialog5_->Open(kTipos, 2, 2, kContendo5, pgWordSearch, ""); },
    };
    for (const auto& open : opens) {
        While([] {
            KeyboardType("fins");
            KeyboardKey(Qt::Key_Return);  // TF_PesquisaGlobal5 confirms its one row by itself
            KeyboardKey(Qt::Key_Return);
        });
        EXPECT_EQ(open().AsString(), "COFINS");
        While([] { KeyboardKey(Qt::Key_Escape); });
        EXPECT_TRUE(open().IsNull());
    }
    EXPECT_FALSE(dialog2_->Query->Active());
    EXPECT_FALSE(dialog5_->Query->Active());
}

TEST_F(PesquisaConsulta, ADoubleClickOnARowChoosesIt) {
    const std::function<Variant()> opens[] = {
        [this] { return dialog2_->Open(kTipos, 2, 2, kContendo2, pgWordSearch); },
        [this] { return dialog5_->Open(kTipos, 2, 2, kContendo5, pgWordSearch, ""); },
    };
    for (const auto& open : opens) {
        std::string secondRow;
        VclScript::OnModalForm([&](TCustomForm& shown) {
            auto& dialog = dynamic_cast<TF_PesquisaConsulta&>(shown);
            auto* grid = dynamic_cast<TControl*>(dialog.FindComponent("DBGrid1"));
            ASSERT_NE(grid, nullptr);
            secondRow = ColumnTexts(*dialog.Query, "Descricao").at(1);
            DoubleClickCell(*grid, 1, 1);
        });
        EXPECT_EQ(open().AsString(), secondRow);
        EXPECT_FALSE(secondRow.empty());
    }
}

// Each opening puts the dialog where it was designed, wholly on the screen.
TEST_F(PesquisaConsulta, TheFifthGenerationDialogOpensAtItsPlaceEveryTime) {
    std::vector<QRect> placed;
    for (int i = 0; i < 3; ++i) {
        While([&] { placed.push_back(QRect(dialog5_->Widget()->pos(), dialog5_->Widget()->size())); });
        dialog5_->Open(kTipos, 2, 2, kContendo5, pgWordSearch, "");
    }
    const QRect screen = dialog5_->Widget()->screen()->availableGeometry();
    for (const QRect& at : placed) {
        EXPECT_EQ(at, QRect(209, 128, 540, 438));
        EXPECT_TRUE(screen.contains(dialog5_->Widget()->frameGeometry())) << "wholly on the screen";
    }
}

TEST_F(PesquisaConsulta, ASingleRowSearchConfirmsByItselfATwoRowSearchStaysOnTheFirstRow) {
    int rows = 0, recNo = 0;
    TModalResult whileOpen = mrOk;
    While([&] {
        KeyboardType("icms");
        KeyboardKey(Qt::Key_Return);
        rows = dialog5_->Query->RecordCount();
        recNo = dialog5_->Query->RecNo();
        whileOpen = dialog5_->ModalResult();
        dialog5_->Word_Search->SetText("ipi");
        WindowClick(dialog5_->B_Localiza);
    });
    EXPECT_EQ(dialog5_->Open(kTipos, 1, 2, kContendo5, pgWordSearch, "").AsInteger(), 3);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(recNo, 1);
    EXPECT_EQ(whileOpen, mrNone);
    EXPECT_TRUE(errors_.empty()) << "two rows end the search silently";
}

TEST_F(PesquisaConsulta, ARowIdColumnIsNeitherShownNorOffered) {
    std::vector<std::string> fields, columns;
    std::string selected, first, lastLine;
    While([&] {
        for (int i = 0; i < dialog5_->ComboBox1->Items().Count(); ++i)
            fields.push_back(dialog5_->ComboBox1->Items().Strings(i));
        selected = dialog5_->ComboBox1->Text();
        for (int i = 0; i < dialog5_->DBGrid1->Columns().Count(); ++i)
            if (dialog5_->DBGrid1->Columns()[i]->Visible())
                columns.push_back(dialog5_->DBGrid1->Columns()[i]->FieldName());
        first = dialog5_->Query->FieldByName("Descricao")->AsString();
        lastLine = dialog5_->Query->SQL()->Strings(dialog5_->Query->SQL()->Count() - 1);
    });
    // DefaultField 3 counts the ROWID column.
    dialog5_->Open("select ROWID, CODIGO_TIPO_IMPOSTO \"Codigo\", DESCRICAO \"Descricao\" from TULVA_FIS.TIPO_IMPOSTO",
                   3, 3, kContendo5, pgWordSearch, " Descricao ");
    EXPECT_THAT(fields, ElementsAre("Codigo", "Descricao"));
    EXPECT_EQ(selected, "Descricao");
    EXPECT_THAT(columns, ElementsAre("Codigo", "Descricao"));
    EXPECT_EQ(first, "COFINS");
    EXPECT_EQ(lastLine, "ORDER BY \"Descricao\"");
}

TEST_F(PesquisaConsulta, TheSearchButtonFollowsTheTextButEnterAlwaysSearches) {
    std::vector<bool> enabled;
    std::string whereLine;
    While([&] {
        enabled.push_back(dialog5_->B_Localiza->Enabled());
        KeyboardType("x");
        enabled.push_back(dialog5_->B_Localiza->Enabled());
        KeyboardKey(Qt::Key_Backspace);
        enabled.push_back(dialog5_->B_Localiza->Enabled());
        KeyboardKey(Qt::Key_Return);
        whereLine = dialog5_->Query->SQL()->Strings(4);
    });
    dialog5_->Open(kTipos, 1, 2, kContendo5, pgWordSearch, "");
    EXPECT_THAT(enabled, ElementsAre(false, true, false));
    EXPECT_EQ(whereLine, "WHERE Upper(\"Descricao\") LIKE :PESQUISA");
}

TEST_F(PesquisaConsulta, OpeningAgainKeepsTheTextSelectedButStartsUnfiltered) {
    While([] {
        KeyboardType("icms");
        KeyboardKey(Qt::Key_F3);
    });
    dialog5_->Open(kTipos, 1, 2, kContendo5, pgWordSearch, "");
    std::string text;
    int selected = 0, rows = 0, lines = 0;
    While([&] {
        text = dialog5_->Word_Search->Text();
        selected = dialog5_->Word_Search->SelLength();
        rows = dialog5_->Query->RecordCount();
        lines = dialog5_->Query->SQL()->Count();
    });
    dialog5_->Open(kTipos, 1, 2, kContendo5, pgWordSearch, "");
    EXPECT_EQ(text, "icms");
    EXPECT_EQ(selected, 4);
    EXPECT_EQ(rows, 10);
    EXPECT_EQ(lines, 5);
}

TEST_F(PesquisaConsulta, ASortKeepsTheFilterAndASearchKeepsTheSort) {
    std::vector<std::string> afterSort, afterSearch;
    std::vector<std::string> sortedRows;
    While([&] {
        KeyboardType("icms");
        KeyboardKey(Qt::Key_F3);
        ClickTitle(*dialog2_->DBGrid1, 1);
        afterSort = Lines(*dialog2_->Query);
        sortedRows = ColumnTexts(*dialog2_->Query, "Descricao");
        dialog2_->Word_Search->SetText("s");
        KeyboardKey(Qt::Key_F3);
        afterSearch = Lines(*dialog2_->Query);
    });
    dialog2_->Open(
        "select DESCRICAO \"Descricao\", CODIGO_TIPO_IMPOSTO \"Codigo\" from TULVA_FIS.TIPO_IMPOSTO order by 2 desc", 1,
        1, kContendo2, pgWordSearch);
    ASSERT_EQ(afterSort.size(), 7u);
    EXPECT_EQ(afterSort[4], "WHERE Upper(\"Descricao\") LIKE :PESQUISA");
    EXPECT_EQ(afterSort[6], "ORDER BY \"Codigo\"");
    EXPECT_THAT(sortedRows, ElementsAre("ICMS", "ICMS Substituição Tributária"));
    ASSERT_EQ(afterSearch.size(), 7u);
    EXPECT_EQ(afterSearch[6], "ORDER BY \"Codigo\"");
}

// "Iniciado" on the column the look-up is ordered by (the caller's order
// field) finds what the LIKE alone finds, in that order, as it does ordered
// by another column (a click on its title). Each search finds more than one
// row: a single one is chosen at once.
TEST_F(PesquisaConsulta, APrefixSearchInAnyOrderFindsWhatTheLikeFinds) {
    const auto expected = [&](const std::string& typed) {
        return HostValue("SELECT COUNT(*) FROM TULVA_FIS.TIPO_IMPOSTO WHERE DESCRICAO || '' LIKE '" + typed + "%'")
            .AsInteger();
    };
    struct Found {
        std::vector<std::string> descriptions, codes;
    };
    std::vector<Found> found;
    While([&] {
        for (const char* typed : {"I", "IC", "F"}) {
            static_cast<TRadioButton*>(dialog5_->FindComponent("RadioIdentico"))->SetChecked(true);
            dialog5_->Word_Search->SetText("");
            KeyboardType(typed);
            KeyboardKey(Qt::Key_Return);
            found.push_back({ColumnTexts(*dialog5_->Query, "Descricao"), {}});
        }
        ClickTitle(*dialog5_->DBGrid1, 0);  // "Codigo"
        WindowClick(dialog5_->Word_Search);
        dialog5_->Word_Search->SetText("");
        KeyboardType("I");
        KeyboardKey(Qt::Key_Return);
        found.push_back({ColumnTexts(*dialog5_->Query, "Descricao"), ColumnTexts(*dialog5_->Query, "Codigo")});
    });
    dialog5_->Open(kTipos, 1, 2, 1, pgWordSearch, "Descricao");
    ASSERT_EQ(found.size(), 4u);
    const char* typed[] = {"I", "IC", "F", "I"};
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(typed[i]);
        EXPECT_EQ(static_cast<std::int64_t>(found[i].descriptions.size()), expected(typed[i]));
        for (const std::string& description : found[i].descriptions)
            EXPECT_EQ(description.rfind(typed[i], 0), 0u) << description;
    }
    EXPECT_GT(found[0].descriptions.size(), 1u);
    EXPECT_TRUE(std::is_sorted(found[0].descriptions.begin(), found[0].descriptions.end()));
    std::vector<int> codes;
    for (const std::string& code : found[3].codes) codes.push_back(std::stoi(code));
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PesquisaConsulta, ARejectedSelectFailsBeforeShowingARejectedSearchReachesTheErrorDialog) {
    EXPECT_THROW(dialog5_->Open("select NADA from TULVA_FIS.NAO_EXISTE", 1, 1, 1, pgWordSearch, ""), Exception);
    EXPECT_TRUE(VclScript::Shown().empty()) << "the dialog never showed";
    EXPECT_FALSE(dialog5_->Query->Active());

    bool openAfter = true;
    While([&] {
        dialog2_->ComboBox1->SetItemIndex(-1);  // no field: "" is no column
        KeyboardKey(Qt::Key_F3);
        openAfter = dialog2_->Query->Active();
    });
    dialog2_->Open(kTipos, 1, 1, kContendo2, pgWordSearch);
    EXPECT_FALSE(openAfter);
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(PesquisaConsulta, WithoutTheSearchPanelTheGridHasTheFocus) {
    bool panel = true, button = true, menu = true, gridFocused = false;
    While([&] {
        panel = dialog5_->Panel1->Showing();
        button = dialog5_->B_Localiza->Visible();
        menu = dialog5_->Pesquisar1->Enabled();
        gridFocused = dialog5_->ActiveControl() == dialog5_->DBGrid1;
        KeyboardKey(Qt::Key_Return);
    });
    EXPECT_EQ(dialog5_->Open(kTipos, 2, 1, 1, pgSingle, "Codigo").AsString(), "ICMS");
    EXPECT_FALSE(panel);
    EXPECT_FALSE(button);
    EXPECT_FALSE(menu);
    EXPECT_TRUE(gridFocused);
}

TEST_F(PesquisaConsulta, APictureOfTheFifthGenerationDialog) {
    bool saved = false;
    While([&] {
        KeyboardType("i");
        KeyboardKey(Qt::Key_F3);
        dialog5_->Query->SetRecNo(3);
        saved = VclScript::SaveImage(*dialog5_, ScreenshotPath("pesquisa_global5"));
    });
    dialog5_->Open(kTipos, 1, 2, kContendo5, pgWordSearch, "Descricao");
    EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace tulva::testing
