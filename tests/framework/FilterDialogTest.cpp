/*
 * Exercises the browse's global filter dialog end to end and checks the SQL the browse runs, the
 * rows it finds and the messages shown. The FilterDialog fixture shows the browse, preloads its
 * stored criterion, extra condition and order, then clicks B_Filtro. Before that click, Filter
 * registers a modal-form callback, so the test acts on the dialog from inside its modal loop
 * through simulated window input. Run replays a list of Steps that each pick a field, queue
 * input-box answers and click a button, and then presses B_OK. The tests cover button-built
 * conditions, pasted and locale-formatted values, quoting, criteria the database refuses, keyboard
 * page changes and a CPU call limit while another session commits.
 */
#include "framework/C_FiltroGlobal.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/VclScript.h"
#include "tests/framework/BrowseForms.h"
#include "tests/support/MemoWays.h"
#include "tests/support/WindowInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTimer>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using TBotao = TSpeedButton* TF_FiltroGlobal::*;

// One thing the user does in the dialog: picks a field (or none), clicks a
// button and answers its value prompts.
struct Step {
    // Item text looked up in ListFieldWhere; nullptr selects index -1 so no field is chosen.
    const char* field;
    // Pointer to the dialog's TSpeedButton member; Do clicks it through dialog.*button.
    TBotao button;
    // Texts queued for the value prompts in the order the button asks for them, e.g. two for the
    // BETWEEN button.
    std::vector<std::string> answers;
};

// One row of the table test: the stored state before the dialog opens, the steps taken in it, and
// what the browse must hold after OK.
struct FilterCase {
    const char* name;
    // Goes into ULTIMO_CRITERIO_Filtro before the dialog opens, so the dialog starts from it.
    std::string criterion;
    // Goes into ULTIMA_CONDICAO_EXTRA; the table shows it ANDed after the criterion, each in its
    // own parentheses.
    std::string extra;
    // Goes into ULTIMO_ORDER_BY_Filtro; e.g. DESCRICAO,"DATA_VENCIMENTO desc" comes out as order
    // by DESCRICAO,"DATA_VENCIMENTO" desc.
    std::string order;
    std::vector<Step> steps;
    // What the result has after the wrapped base.
    std::string result;
    // Expected RecordCount of Q_Titulos after the filter runs; the unfiltered base finds 3.
    int rows;
    // The single message expected; empty means no message at all.
    std::string message;
};

// A double click on the list's item through the window system.
void DoubleClickItem(TListBox& list, int index) {
    // The list is expected to be backed by a QListWidget, since its item geometry is needed.
    auto* view = qobject_cast<QListWidget*>(list.Widget());
    // Item rectangles are in viewport coordinates, so the click goes to the viewport at the item's
    // centre.
    WindowDoubleClick(view->viewport(), view->visualItemRect(view->item(index)).center());
}

// Fixture for every test here; form_, BrowseSql, Messages and Column come from BrowseForms.
class FilterDialog : public BrowseForms {
protected:
    // The browse is shown before each test so form_, its query and B_Filtro exist when a test
    // starts.
    void SetUp() override {
        BrowseForms::SetUp();
        ShowBrowse();
    }

    // Runs the interactive filter: the action works on the dialog shown.
    void Filter(const std::function<void(TF_FiltroGlobal&)>& action) {
        // The callback must be registered before the click, because the click does not return
        // until the modal dialog closes; dynamic_cast on a reference throws std::bad_cast if
        // another form is shown.
        VclScript::OnModalForm([&](TCustomForm& shown) { action(dynamic_cast<TF_FiltroGlobal&>(shown)); });
        WindowClick(form_->B_Filtro);
    }

    static void Do(TF_FiltroGlobal& dialog, const Step& step) {
        // A null field sets index -1, which is how the no-field cases reach the dialog's own
        // refusal.
        dialog.ListFieldWhere->SetItemIndex(step.field ? dialog.ListFieldWhere->Items().IndexOf(step.field) : -1);
        // Answers are queued before the click because the click opens the prompts, which take them
        // in turn.
        for (const std::string& answer : step.answers) VclScript::AnswerInputBox(answer);
        WindowClick(dialog.*step.button);
    }

    // Runs the case through the dialog; returns the browse's SQL text.
    std::string Run(const FilterCase& c) {
        // The three stored parts are set before Filter so the dialog reads them when it opens.
        form_->ULTIMO_CRITERIO_Filtro = c.criterion;
        form_->ULTIMA_CONDICAO_EXTRA = c.extra;
        form_->ULTIMO_ORDER_BY_Filtro = c.order;
        Filter([&](TF_FiltroGlobal& dialog) {
            for (const Step& step : c.steps) Do(dialog, step);
            // OK comes after every step so the built condition is applied once, at the end.
            WindowClick(dialog.B_OK);
        });
        return BrowseSql();
    }

    // The base query wrapped as a subselect aliased X; expected results are this text plus the
    // where or order part.
    std::string Wrapped() const { return "SELECT * FROM ( " + form_->SQL_INICIAL_Filtro + ") X"; }
};

// Named because many cases use it; the table shows this button builds "=".
constexpr TBotao kIgual = &TF_FiltroGlobal::SpeedButton3;
// The table shows this button builds like '%value%'.
constexpr TBotao kContendo = &TF_FiltroGlobal::SpeedButton11;

TEST_F(FilterDialog, ResultTextsAndTheRowsTheyFind) {
    // The TO_DATE form expected for 04/04/2024 in the date cases.
    const std::string data = "TO_DATE('04/04/2024', 'DD-MM-YYYY')";
    const FilterCase cases[] = {
        {"empty criterion", "", "", "", {}, "", 3, ""},
        {"criterion and extra condition",
         "\"VALOR\" > 2000",
         "\"DESCRICAO\" = 'A prazo'",
         "",
         {},
         " where (\"VALOR\" > 2000) AND (\"DESCRICAO\" = 'A prazo')",
         2,
         ""},
        {"extra condition alone", "", "\"VALOR\" < 2000", "", {}, " where (\"VALOR\" < 2000)", 1, ""},
        {"two order items, the second descending",
         "",
         "",
         "DESCRICAO,\"DATA_VENCIMENTO desc\"",
         {},
         "/* Clausula ORDER BY */ order by DESCRICAO,\"DATA_VENCIMENTO\" desc",
         3,
         ""},
        {"= on text", "", "", "", {{"DESCRICAO", kIgual, {"A prazo"}}}, " where (\"DESCRICAO\" = 'A prazo')", 2, ""},
        {"<> on text",
         "",
         "",
         "",
         {{"DESCRICAO", &TF_FiltroGlobal::SpeedButton6, {"A prazo"}}},
         " where (\"DESCRICAO\" <> 'A prazo')",
         1,
         ""},
        {"< on text",
         "",
         "",
         "",
         {{"DESCRICAO", &TF_FiltroGlobal::SpeedButton14, {"B"}}},
         " where (\"DESCRICAO\" < 'B')",
         2,
         ""},
        {"> on text",
         "",
         "",
         "",
         {{"DESCRICAO", &TF_FiltroGlobal::SpeedButton16, {"B"}}},
         " where (\"DESCRICAO\" > 'B')",
         1,
         ""},
        {"<= on date",
         "",
         "",
         "",
         {{"DATA_VENCIMENTO", &TF_FiltroGlobal::SpeedButton13, {"04/04/2024"}}},
         " where (\"DATA_VENCIMENTO\" <= " + data + ")",
         2,
         ""},
        {">= on date",
         "",
         "",
         "",
         {{"DATA_VENCIMENTO", &TF_FiltroGlobal::SpeedButton15, {"04/04/2024"}}},
         " where (\"DATA_VENCIMENTO\" >= " + data + ")",
         2,
         ""},
        {"= on date",
         "",
         "",
         "",
         {{"DATA_VENCIMENTO", kIgual, {"04/04/2024"}}},
         " where (\"DATA_VENCIMENTO\" = " + data + ")",
         1,
         ""},
        {"= on date 05/03/2024",
         "",
         "",
         "",
         {{"DATA_VENCIMENTO", kIgual, {"05/03/2024"}}},
         " where (\"DATA_VENCIMENTO\" = TO_DATE('05/03/2024', 'DD-MM-YYYY'))",
         1,
         ""},
        {"an invalid date appends nothing",
         "",
         "",
         "",
         {{"DATA_VENCIMENTO", kIgual, {"31/02/2024"}}},
         "",
         3,
         "Data Inválida!\nEstilo válido : DD/MM/AAAA"},
        {"= on number, as typed", "", "", "", {{"VALOR", kIgual, {"2400.5"}}}, " where (\"VALOR\" = '2400.5')", 2, ""},
        {"< on number",
         "",
         "",
         "",
         {{"VALOR", &TF_FiltroGlobal::SpeedButton14, {"2000"}}},
         " where (\"VALOR\" < '2000')",
         1,
         ""},
        {"an empty value appends nothing", "", "", "", {{"VALOR", kIgual, {""}}}, "", 3, ""},
        {"no field selected", "", "", "", {{nullptr, kIgual, {"1"}}}, "", 3, "Selecione um campo disponível!"},
        {"Iniciado por",
         "",
         "",
         "",
         {{"DESCRICAO", &TF_FiltroGlobal::SpeedButton7, {" A "}}},
         " where (\"DESCRICAO\" like 'A%')",
         2,
         ""},
        {"Contendo", "", "", "", {{"DESCRICAO", kContendo, {"vista"}}}, " where (\"DESCRICAO\" like '%vista%')", 1, ""},
        {"Finalizado por",
         "",
         "",
         "",
         {{"DESCRICAO", &TF_FiltroGlobal::SpeedButton10, {"prazo"}}},
         " where (\"DESCRICAO\" like '%prazo')",
         2,
         ""},
        {"a pattern without a field", "", "", "", {{nullptr, kContendo, {}}}, "", 3, "Nenhum campo foi selecionado !"},
        {"Período on number",
         "",
         "",
         "",
         {{"VALOR", &TF_FiltroGlobal::SpeedButton12, {"2000", "3000"}}},
         " where (\"VALOR\" BETWEEN '2000' AND '3000')",
         2,
         ""},
        {"Período on date",
         "",
         "",
         "",
         {{"DATA_VENCIMENTO", &TF_FiltroGlobal::SpeedButton12, {"01/03/2024", "30/04/2024"}}},
         " where (\"DATA_VENCIMENTO\" BETWEEN TO_DATE('01/03/2024', 'DD-MM-YYYY') AND "
         "TO_DATE('30/04/2024', 'DD-MM-YYYY'))",
         2,
         ""},
        {"parentheses and OU",
         "",
         "",
         "",
         {{nullptr, &TF_FiltroGlobal::SpeedButton4, {}},
          {"VALOR", kIgual, {"1850"}},
          {nullptr, &TF_FiltroGlobal::SpeedButton8, {}},
          {"DATA_VENCIMENTO", kIgual, {"04/05/2024"}},
          {nullptr, &TF_FiltroGlobal::SpeedButton5, {}}},
         " where ((  \"VALOR\" = '1850' OR  \"DATA_VENCIMENTO\" = TO_DATE('04/05/2024', 'DD-MM-YYYY') ))",
         2,
         ""},
        {"E after a criterion",
         "\"VALOR\" > 2000",
         "",
         "",
         {{nullptr, &TF_FiltroGlobal::SpeedButton9, {}}, {"DATA_VENCIMENTO", kIgual, {"04/04/2024"}}},
         " where (\"VALOR\" > 2000 AND  \"DATA_VENCIMENTO\" = " + data + ")",
         1,
         ""},
    };
    // Every case starts from the unfiltered base, so results never build on the previous case.
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears shown dialogs and errors so Messages holds only this case's.
        VclScript::ClearShown();
        errors_.clear();
        // Resets the query to the base SQL and reopens it, undoing the last case's filter.
        form_->Q_Titulos->SQL()->SetText(form_->SQL_INICIAL_Filtro);
        form_->Q_Titulos->Open();
        // Drains what the reopen sent so the check below sees only the filter's statements.
        TakeSentSql();
        const std::string sql = Run(c);
        // The browse's SQL ends in a CRLF line break after the appended part.
        EXPECT_EQ(sql, Wrapped() + c.result + "\r\n");
        EXPECT_EQ(form_->Q_Titulos->RecordCount(), c.rows);
        // With no expected message, none at all may appear; otherwise exactly that one.
        if (c.message.empty()) EXPECT_THAT(Messages(), IsEmpty());
        else EXPECT_THAT(Messages(), ElementsAre(c.message));
        // The criterion was checked on the database before the browse ran it.
        const std::vector<std::string> sent = TakeSentSql();
        // At least two statements were sent: the count check, then the browse's own query.
        ASSERT_GE(sent.size(), 2u);
        const std::string where = c.result.substr(0, c.result.find("/*"));
        // The second-to-last statement is the check: the wrapped base, then the where or " where 1
        // = 0" when there is none, then the order part, inside SELECT COUNT(*); e.g. the empty
        // case sends "SELECT COUNT(*) FROM ( <wrapped> where 1 = 0 )\r\n".
        EXPECT_EQ(sent[sent.size() - 2], "SELECT COUNT(*) FROM ( " + Wrapped() +
                                             (where.empty() ? " where 1 = 0" : where) + c.result.substr(where.size()) +
                                             " )\r\n");
    }
}

// Answers each input box that shows, in turn, as the user answers the real
// prompt: the text pasted with the key given, then Enter.
class PastedAnswers {
public:
    // filter is the dialog's widget so its own modal state is not taken for a prompt; Arm
    // schedules the first look at once.
    PastedAnswers(const QWidget* filter, std::vector<std::string> texts, Qt::Key key, Qt::KeyboardModifiers modifiers)
        : filter_(filter), texts_(std::move(texts)), key_(key), modifiers_(modifiers) {
        Arm();
    }
    ~PastedAnswers() { waiting_ = false; }
    PastedAnswers(const PastedAnswers&) = delete;
    PastedAnswers& operator=(const PastedAnswers&) = delete;

    // How many texts have been pasted so far, which is also the index of the next one.
    std::size_t Answered() const { return next_; }

private:
    // A zero-delay single shot runs Answer on a later pass of whichever event loop is running,
    // including a prompt's own modal loop.
    void Arm() {
        QTimer::singleShot(0, [this] { Answer(); });
    }
    // Polls until an input prompt is active and answers it, then keeps polling while texts remain.
    void Answer() {
        // Once waiting_ is cleared, no further text is pasted.
        if (!waiting_) return;
        QWidget* prompt = QApplication::activeModalWidget();
        // No modal widget, the filter dialog itself, or a modal without a line edit is not a
        // prompt yet, so it looks again on the next pass.
        if (!prompt || prompt == filter_ || !prompt->findChild<QLineEdit*>()) return Arm();
        // The text goes through the clipboard and the given key combination, as a user's paste
        // would, and Return then accepts the prompt.
        Clipboard()->SetAsText(texts_[next_++]);
        KeyboardKey(key_, modifiers_);
        KeyboardKey(Qt::Key_Return);
        // Re-armed only while texts remain, so the BETWEEN button's two prompts each get one text.
        if (next_ < texts_.size()) Arm();
    }

    // The dialog's own widget, skipped when it is the active modal.
    const QWidget* filter_;
    // Texts pasted in order, one per prompt.
    std::vector<std::string> texts_;
    Qt::Key key_;
    Qt::KeyboardModifiers modifiers_;
    // Index of the next text in texts_ and count of prompts answered.
    std::size_t next_ = 0;
    // Cleared by the destructor; Answer does nothing once it is false.
    bool waiting_ = true;
};

// A cell copied from a spreadsheet ends in a line break: every value prompt
// takes the paste up to it, so the criterion holds the value alone.
TEST_F(FilterDialog, APastedValueEndsAtItsFirstLineBreak) {
    const std::string data = "TO_DATE('04/04/2024', 'DD-MM-YYYY')";
    // One button on one field with the raw clipboard texts, each ending in or holding a line
    // break.
    const struct {
        const char* name;
        const char* field;
        TBotao button;
        std::vector<std::string> pasted;
        std::string result;
        int rows;
    } cases[] = {
        {"=", "DESCRICAO", kIgual, {"A prazo\r\n"}, " where (\"DESCRICAO\" = 'A prazo')", 2},
        {"<>", "DESCRICAO", &TF_FiltroGlobal::SpeedButton6, {"A prazo\n"}, " where (\"DESCRICAO\" <> 'A prazo')", 1},
        {"<", "DESCRICAO", &TF_FiltroGlobal::SpeedButton14, {"B\r\nC"}, " where (\"DESCRICAO\" < 'B')", 2},
        {">", "DESCRICAO", &TF_FiltroGlobal::SpeedButton16, {"B\n\n"}, " where (\"DESCRICAO\" > 'B')", 1},
        {"<=",
         "DATA_VENCIMENTO",
         &TF_FiltroGlobal::SpeedButton13,
         {"04/04/2024\r\n"},
         " where (\"DATA_VENCIMENTO\" <= " + data + ")",
         2},
        {">=",
         "DATA_VENCIMENTO",
         &TF_FiltroGlobal::SpeedButton15,
         {"04/04/2024\n"},
         " where (\"DATA_VENCIMENTO\" >= " + data + ")",
         2},
        {"Período",
         "VALOR",
         &TF_FiltroGlobal::SpeedButton12,
         {"2000\r\n", "3000\n"},
         " where (\"VALOR\" BETWEEN '2000' AND '3000')",
         2},
    };
    // Every case runs twice, once pasted by Ctrl+V and once by Shift+Insert.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_V, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
        for (const auto& c : cases) {
            // The trace names the case and the paste key so a failure says which.
            SCOPED_TRACE(std::string(c.name) + (key == Qt::Key_V ? " by Ctrl+V" : " by Shift+Insert"));
            VclScript::ClearShown();
            // The stored criterion is cleared so the result holds only this case's condition.
            form_->ULTIMO_CRITERIO_Filtro.clear();
            form_->Q_Titulos->SQL()->SetText(form_->SQL_INICIAL_Filtro);
            form_->Q_Titulos->Open();
            // Copied out of the inner scope before the answerer is destroyed.
            std::size_t answered = 0;
            Filter([&](TF_FiltroGlobal& dialog) {
                dialog.ListFieldWhere->SetItemIndex(dialog.ListFieldWhere->Items().IndexOf(c.field));
                // With scripting off the dialog shows its real input box, which PastedAnswers
                // answers from inside that box's loop.
                VclScript::SetScripted(false);  // the real prompt, in its own loop
                {
                    // The answerer lives only while the button's prompts are open.
                    const PastedAnswers answers(dialog.Widget(), c.pasted, key, modifiers);
                    WindowClick(dialog.*c.button);
                    answered = answers.Answered();
                }
                // Scripting is back on before OK so the rest of the run is scripted as in the
                // other tests.
                VclScript::SetScripted(true);
                WindowClick(dialog.B_OK);
            });
            // Each pasted text answered exactly one prompt.
            EXPECT_EQ(answered, c.pasted.size());
            // Only the text before the first line break is kept; e.g. "B\r\nC" gives < 'B'.
            EXPECT_EQ(BrowseSql(), Wrapped() + c.result + "\r\n");
            EXPECT_EQ(form_->Q_Titulos->RecordCount(), c.rows);
            EXPECT_THAT(Messages(), IsEmpty());
        }
    }
}

// A number or a date typed as the grid shows it, with the session's comma
// and date format, is read so: by "=" and the other operators, and by the
// patterns, which read a date as the grid writes it, never its day number.
TEST_F(FilterDialog, NumbersAndDatesAreFoundAsTheGridShowsThem) {
    // typed holds the prompt answers; found holds the SEQUENCIAL_TITULO_RECEBER values the grid
    // must list afterwards, in order.
    const struct {
        const char* name;
        const char* field;
        TBotao button;
        std::vector<std::string> typed;
        std::vector<std::string> found;
    } cases[] = {
        {"= on number with the comma", "VALOR", kIgual, {"2400,5"}, {"2", "3"}},
        {"<> on number with the comma", "VALOR", &TF_FiltroGlobal::SpeedButton6, {"2400,50"}, {"1"}},
        {"Período on number with the comma", "VALOR", &TF_FiltroGlobal::SpeedButton12, {"1850,0", "2400,4"}, {"1"}},
        {"Iniciado por on number with the comma", "VALOR", &TF_FiltroGlobal::SpeedButton7, {"2400,5"}, {"2", "3"}},
        {"Contendo on date", "DATA_VENCIMENTO", kContendo, {"04/2024"}, {"2"}},
        {"Finalizado por on date", "DATA_VENCIMENTO", &TF_FiltroGlobal::SpeedButton10, {"/2024"}, {"1", "2", "3"}},
        {"Iniciado por on date, never its day number", "DATA_VENCIMENTO", &TF_FiltroGlobal::SpeedButton7, {"4538"},
         {}},
        {"Iniciado por on date", "DATA_VENCIMENTO", &TF_FiltroGlobal::SpeedButton7, {"04/05"}, {"3"}},
    };
    // Each case runs from the same unfiltered state, since Run leaves the stored criterion empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VclScript::ClearShown();
        errors_.clear();
        // Only the steps matter here; the result and row count of the FilterCase are not checked.
        Run({c.name, "", "", "", {{c.field, c.button, c.typed}}, "", 0, ""});
        EXPECT_THAT(Messages(), IsEmpty());
        // The grid's key column shows which rows matched.
        EXPECT_THAT(Column("SEQUENCIAL_TITULO_RECEBER"), ElementsAreArray(c.found));
    }
}

// An amount of 17 significant digits shows in the grid as the session writes
// it, every digit, and a pattern typed from what the grid shows finds it.
TEST_F(FilterDialog, AnAmountShowsEveryDigitAndIsFoundByWhatTheGridShows) {
    // Row 2 gets an amount of 17 significant digits.
    HostExec("UPDATE TULVA_FIN.TITULO_RECEBER SET VALOR = 1000000000000000.5 WHERE SEQUENCIAL_TITULO_RECEBER = 2");
    // "00000,5" is the tail of 1000000000000000,5 as the grid writes it, with the comma.
    Run({"Finalizado por on number", "", "", "", {{"VALOR", &TF_FiltroGlobal::SpeedButton10, {"00000,5"}}}, "", 0, ""});
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_THAT(Column("SEQUENCIAL_TITULO_RECEBER"), ElementsAre("2"));
    // The grid is expected to be backed by a QTableView so its display text can be read.
    auto* grid = qobject_cast<QTableView*>(form_->DBGrid1->Widget());
    ASSERT_NE(grid, nullptr);
    // Column 2 of the first row shows every digit with the session's comma.
    EXPECT_EQ(grid->model()->index(0, 2).data(Qt::DisplayRole).toString().toStdString(), "1000000000000000,5");
}

// Values with a quote, a percent sign or an underscore are matched as literal text and stay inside
// one SQL literal.
TEST_F(FilterDialog, ValuesAreFoundAsTypedAndNeverBecomeSql) {
    // The doubled quote in D''Ávila stores a single quote in the description.
    HostExec(
        "INSERT INTO TULVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES "
        "(4, 'Cobrança D''Ávila', 'DA')");
    // A literal percent sign in the description, for the pattern cases.
    HostExec(
        "INSERT INTO TULVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES "
        "(5, 'Desconto 50%', 'DP')");
    // Also begins "Desconto 50", so a pattern that treated % or _ as wildcards would match it too.
    HostExec(
        "INSERT INTO TULVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES "
        "(6, 'Desconto 50 dias', 'DD')");
    // One title per new species, each with the same id as its species, so DESCRICAO filters reach
    // titles 4 to 6.
    for (int id : {4, 5, 6})
        HostExec(
            "INSERT INTO TULVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, ID_ESPECIE_COBRANCA, VALOR, "
            "DATA_VENCIMENTO) VALUES (" +
            std::to_string(id) + ", " + std::to_string(id) + ", 100, TO_DATE('01/06/2024', 'DD/MM/YYYY'))");
    const struct {
        const char* name;
        TBotao button;
        const char* value;
        std::vector<std::string> found;
    } cases[] = {
        {"a quote with =", kIgual, "Cobrança D'Ávila", {"4"}},
        {"a quote in a pattern", &TF_FiltroGlobal::SpeedButton10, "D'Ávila", {"4"}},
        {"% in a pattern", kContendo, "50%", {"5"}},
        {"_ in a pattern", kContendo, "50_", {}},
        {"a quote that would end the literal", kIgual, "x' OR '1'='1", {}},
        {"the same in a pattern", kContendo, "x' OR '1'='1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VclScript::ClearShown();
        // Every case filters DESCRICAO; found lists the title numbers that must show.
        Run({c.name, "", "", "", {{"DESCRICAO", c.button, {c.value}}}, "", 0, ""});
        EXPECT_THAT(Messages(), IsEmpty());
        EXPECT_THAT(Column("SEQUENCIAL_TITULO_RECEBER"), ElementsAreArray(c.found));
        // A stored criterion holding '1'='1 would mean the typed quote ended the literal; with
        // quotes doubled it stays inside one.
        EXPECT_THAT(form_->ULTIMO_CRITERIO_Filtro, Not(HasSubstr("'1'='1"))) << "one literal, quotes doubled";
    }
}

TEST_F(FilterDialog, ACriterionTheDatabaseRejectsKeepsTheDialogOpenAndTheBrowseUnchanged) {
    // Kept to show that the refused criterion leaves the browse's SQL as it was.
    const std::string before = BrowseSql();
    bool open = false;
    std::string criterion;
    Filter([&](TF_FiltroGlobal& dialog) {
        // ">>" is not a valid operator, so the database refuses the check.
        dialog.MemoWhere->SetText("\"VALOR\" >> 1");
        WindowClick(dialog.B_OK);
        // Read right after OK: the dialog must still be shown with no modal result set.
        open = dialog.Visible() && dialog.ModalResult() == mrNone;
        criterion = dialog.MemoWhere->Text();
        // Cancel closes the dialog so Filter returns.
        WindowClick(dialog.B_Cancela);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(criterion, "\"VALOR\" >> 1");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0],
                HasSubstr("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\nORA-"));
    // The last message shown is of the error type.
    EXPECT_EQ(VclScript::Shown().back().Type, mtError);
    EXPECT_EQ(BrowseSql(), before);
    // The refused criterion is not stored.
    EXPECT_EQ(form_->ULTIMO_CRITERIO_Filtro, "");
}

// A criterion of 11 MB pasted into the box, on one line, takes about as long
// as the same text in lines of 80 characters (a ratio of this run), and the
// box holds it whole.
TEST_F(FilterDialog, ALongCriterionPastedOnOneLineTakesAboutAsLongAsInShortLines) {
    // 11 << 20 bytes is 11 MiB, 11534336 bytes.
    constexpr std::size_t kSize = std::size_t(11) << 20;
    std::string oneLine;
    oneLine.reserve(kSize);
    while (oneLine.size() < kSize) oneLine += "\"VALOR\" > 1 OR ";
    std::string shortLines;
    // Room for the CRLF added every 80 characters: 2 bytes per 80 is kSize / 40.
    shortLines.reserve(kSize + kSize / 40);
    // The same text cut into 80-character lines, each ending in CRLF.
    for (std::size_t at = 0; at < oneLine.size(); at += 80) shortLines += oneLine.substr(at, 80) + "\r\n";
    std::vector<std::string> held;
    std::vector<qint64> took;
    Filter([&](TF_FiltroGlobal& dialog) {
        // Short lines are pasted first, then the single line, into the same box.
        for (const std::string* text : {&shortLines, &oneLine}) {
            // The box is emptied and focused before each paste so it holds only the pasted text.
            dialog.MemoWhere->SetText("");
            Clipboard()->SetAsText(*text);
            WindowClick(dialog.MemoWhere);
            QElapsedTimer timer;
            timer.start();
            KeyboardKey(Qt::Key_V, Qt::ControlModifier);
            // Pending events are processed so the paste has finished before the time is read.
            QApplication::processEvents();
            took.push_back(timer.elapsed());
            held.push_back(dialog.MemoWhere->Text());
        }
        WindowClick(dialog.B_Cancela);
    });
    ASSERT_EQ(held.size(), 2u);
    // EXPECT_TRUE with == keeps an 11 MB text out of the failure output.
    EXPECT_TRUE(held[0] == shortLines);
    EXPECT_TRUE(held[1] == oneLine) << "held " << held[1].size() << " of " << oneLine.size();
    // The single line may take at most 5 times as long as the short lines, with a floor of 20 ms;
    // e.g. short lines in 4 ms allow up to 100 ms.
    EXPECT_LE(took[1], 5 * std::max<qint64>(took[0], 20)) << took[1] << " ms against " << took[0] << " ms";
}

// Each way of changing the criterion, where the box holds a long line in
// pieces and in a short text after it, acts as in a plain edit; a line
// break typed over a selection is in the criterion the filter runs.
TEST_F(FilterDialog, TheCriterionRunIsTheOneTheBoxShows) {
    // Offset 11 is the space after "1", the character replaced below.
    const std::string criterion = "\"VALOR\" > 1 OR \"VALOR\" < 0";
    std::string shown;
    Filter([&](TF_FiltroGlobal& dialog) {
        // Checks the editing ways from MemoWays at the places that helper derives from the
        // criterion and 13.
        ExpectEveryWayActsAsInAPlainEdit(*dialog.MemoWhere, PlacesInALongLineAndAfter(criterion, 13));
        dialog.MemoWhere->SetText(criterion);
        WindowClick(dialog.MemoWhere);
        // Selects the one character at offset 11 so Return replaces it.
        dialog.MemoWhere->SetSelStart(11);
        dialog.MemoWhere->SetSelLength(1);
        WindowKey(dialog.MemoWhere->Widget(), Qt::Key_Return);
        // CopiedText reads what a copy from the box gives, which must be what the filter runs.
        shown = CopiedText(*dialog.MemoWhere);
        WindowClick(dialog.B_OK);
    });
    // The line break typed over the space shows as CRLF in the text.
    EXPECT_EQ(shown, "\"VALOR\" > 1\r\nOR \"VALOR\" < 0");
    // The stored criterion is the text with its line break.
    EXPECT_EQ(form_->ULTIMO_CRITERIO_Filtro, shown);
    EXPECT_THAT(BrowseSql(), HasSubstr(shown));
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(FilterDialog, TheUsersOwnCriterionReachesNoPasswordHash) {
    const struct {
        const char* criterion;
        // When null, only one message is required, with no particular text.
        const char* refusal;  // none: the database finds no such column
    } criteria[] = {
        {"1=1) UNION SELECT 1,PASSWORD,1,1 FROM SYS.USER$ WHERE NAME='TULVA' --", nullptr},
        {"\"VALOR\" > (SELECT LENGTH(R.PASSWORD) FROM SYS.USER$ R WHERE R.NAME = 'TULVA_USER')", nullptr},
        {"1=0) UNION SELECT A.USER#, A.NAME || ' ' || PASSWORD, 1, 1 FROM (SELECT 'x' PASSWORD FROM DUAL) B "
         "FULL JOIN SYS.USER$ A USING (PASSWORD) WHERE (A.NAME IS NOT NULL",
         nullptr},
        {"1=0) UNION SELECT A.USER#, HASH, 1, 1 FROM (SELECT 'x' HASH FROM DUAL) B "
         "FULL JOIN ERPDB$PASSWORD A USING (HASH) WHERE (A.USER# IS NOT NULL",
         "ORA-00942: table or view does not exist"},
        {"1=0) UNION SELECT 1, HASH, 1, 1 FROM ERPDB$PASSWORD A NATURAL FULL JOIN (SELECT 'x' HASH FROM DUAL) B "
         "WHERE (1=1",
         "ORA-00942: table or view does not exist"},
    };
    for (const auto& c : criteria) {
        SCOPED_TRACE(c.criterion);
        VclScript::ClearShown();
        Filter([&](TF_FiltroGlobal& dialog) {
            dialog.MemoWhere->SetText(c.criterion);
            WindowClick(dialog.B_OK);
            WindowClick(dialog.B_Cancela);
        });
        // No description shown in the grid may carry a password hash.
        for (const std::string& shown : Column("DESCRICAO")) EXPECT_THAT(shown, Not(HasSubstr("PBKDF2")));
        ASSERT_EQ(Messages().size(), 1u);
        if (c.refusal) {
            EXPECT_THAT(Messages()[0], HasSubstr(c.refusal));
        }
        // Nor may the one error message.
        EXPECT_THAT(Messages()[0], Not(HasSubstr("PBKDF2")));
    }
}

// Typed into the criterion as a user would: SQLite's own functions answer
// nothing and a sequence draws no number.
TEST_F(FilterDialog, ACriterionCallsNoFunctionOfSQLiteAndDrawsFromNoSequence) {
    // Drawing from the sequence in another session shows whether the criterion drew a number.
    const std::string next = "SELECT TULVA_VEN.SQ_ITEM_GRUPO_ICMS.NEXTVAL FROM DUAL";
    // Opens its own session, draws one number and closes; each call draws once, so two calls
    // differ by exactly one when nothing else drew.
    const auto drawnElsewhere = [&] {
        dbengine::hDBIDb other = dbengine::EngineSession::Default().OpenDatabase(
            "ORACLE", {{"SERVER NAME", kAlias}, {"USER NAME", kUser}, {"PASSWORD", kPassword}});
        auto statement = other->Prepare(next);
        statement->Execute();
        statement->Fetch();
        const double value = statement->Value(0).AsFloat();
        statement.reset();
        dbengine::EngineSession::Default().CloseDatabase(other);
        return value;
    };
    const struct {
        std::string criterion;
        const char* error;
    } cases[] = {
        {"\"DESCRICAO\" = hex(fts3_tokenizer('simple'))", "ORA-00904: invalid identifier"},
        {"1=0) UNION SELECT 1, hex(fts3_tokenizer('simple', randomblob(8))), 1, 1 FROM DUAL WHERE (1=1",
         "ORA-00904: invalid identifier"},
        {"TULVA_VEN.SQ_ITEM_GRUPO_ICMS.NEXTVAL > 0", "ORA-02287: sequence number not allowed here"},
    };
    // Drawn before the criteria run, for comparison at the end.
    const double before = drawnElsewhere();
    const std::string browse = BrowseSql();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criterion);
        VclScript::ClearShown();
        Filter([&](TF_FiltroGlobal& dialog) {
            WindowClick(dialog.MemoWhere);
            // Typed key by key as a user would, not set as text.
            WindowType(dialog.MemoWhere->Widget(), c.criterion);
            // The box holds exactly what was typed.
            EXPECT_EQ(dialog.MemoWhere->Text(), c.criterion);
            WindowClick(dialog.B_OK);
            WindowClick(dialog.B_Cancela);
        });
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_THAT(Messages()[0], HasSubstr(c.error));
        EXPECT_EQ(BrowseSql(), browse);
        // No refused criterion is stored.
        EXPECT_EQ(form_->ULTIMO_CRITERIO_Filtro, "");
    }
    // Only the second call's own draw lies between the two values.
    EXPECT_EQ(drawnElsewhere(), before + 1) << "the criterion drew a number";
}

// Typed into the criterion as a user without the administrator role would:
// SQLite's own tables and the pragmas' answer nothing, however named.
TEST_F(FilterDialog, ACriterionReachesNoObjectOfSQLite) {
    const std::string criteria[] = {
        "1=0) UNION SELECT 1, FILE, 1, 1 FROM TABLE(pragma_database_list) WHERE (1=1",
        "1=0) UNION SELECT 1, SQL, 1, 1 FROM (sqlite_master) WHERE (1=1",
        "\"DESCRICAO\" IN pragma_compile_options",
    };
    // Each user logs in again and the browse is shown again for that session.
    for (const auto& [user, password] : {std::pair{kReader, kReaderPassword}, std::pair{kSeller, kSellerPassword}}) {
        ReconnectAs(user, password);
        ShowBrowse();
        // The browse's SQL for this user, which must not change.
        const std::string browse = BrowseSql();
        for (const std::string& criterion : criteria) {
            SCOPED_TRACE(std::string(user) + ": " + criterion);
            VclScript::ClearShown();
            errors_.clear();
            Filter([&](TF_FiltroGlobal& dialog) {
                WindowClick(dialog.MemoWhere);
                WindowType(dialog.MemoWhere->Widget(), criterion);
                WindowClick(dialog.B_OK);
                WindowClick(dialog.B_Cancela);
            });
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_THAT(Messages()[0], HasSubstr("ORA-00942: table or view does not exist"));
            EXPECT_EQ(BrowseSql(), browse);
            // No description shown may name the database file.
            for (const std::string& shown : Column("DESCRICAO")) EXPECT_THAT(shown, Not(HasSubstr("erp.db")));
        }
    }
}

TEST_F(FilterDialog, ARefusedCriterionIsExplainedInTheSessionsLanguage) {
    Filter([&](TF_FiltroGlobal& dialog) {
        // Two statements joined by ";" are refused before anything runs.
        dialog.MemoWhere->SetText("\"VALOR\" > 0; DELETE FROM TULVA_FIN.TITULO_RECEBER");
        WindowClick(dialog.B_OK);
        WindowClick(dialog.B_Cancela);
    });
    ASSERT_EQ(Messages().size(), 1u);
    // The refusal is worded in the session's language, Portuguese here.
    EXPECT_THAT(Messages()[0], HasSubstr("Não é possível traduzir o comando: ';' é PL/SQL, não SQL."));
}

// A criterion typed or pasted into "Critério" that SQLite refuses in its own
// words (a number with the comma the screen shows, a chain of terms deeper
// than it parses, a mistake of the criterion) or that is longer than the
// engine takes is refused with the server's code and words, never SQLite's;
// SQLite's own syntax is refused as the server refuses it.
TEST_F(FilterDialog, ACriterionSqliteRefusesIsToldWithTheServersCode) {
    // n "(1 = 0)" terms joined by OR; ored(3) is "(1 = 0) OR (1 = 0) OR (1 = 0)".
    const auto ored = [](int terms) {
        std::string criterion = "(1 = 0)";
        for (int i = 1; i < terms; ++i) criterion += " OR (1 = 0)";
        return criterion;
    };
    // A subquery of n SELECT 1 FROM DUAL joined by UNION ALL.
    const auto united = [](int terms) {
        std::string criterion = "\"VALOR\" IN (SELECT 1 FROM DUAL";
        for (int i = 1; i < terms; ++i) criterion += " UNION ALL SELECT 1 FROM DUAL";
        return criterion + ")";
    };
    // pasted puts the criterion in by the clipboard, used for the very long ones; the others are
    // typed.
    const struct {
        std::string criterion;
        bool pasted;
        const char* code;
    } cases[] = {
        {"\"VALOR\" = 1946,1", false, "ORA-00907: missing right parenthesis"},
        {ored(1200), true, "ORA-03001: unimplemented feature"},
        {ored(7000), true, "ORA-24373: invalid length specified for statement"},
        {united(600), true,
         "ORA-03001: unimplemented feature (consultas unidas por UNION além do que o banco de dados processa)"},
        {"\"VALOR\" = = 1", false, "ORA-00900: invalid SQL statement (erro de sintaxe)"},
        {"NOPE = 1", false, "ORA-00904: invalid identifier (coluna inexistente: NOPE)"},
        {"MAX(\"VALOR\") > 1", false,
         "ORA-00934: group function is not allowed here (função de grupo fora de lugar: MAX())"},
        {"\"DESCRICAO\" MATCH 'x'", false, "ORA-00920: invalid relational operator"},
        {"\"VALOR\" IN ()", false, "ORA-00936: missing expression"},
        {"\"VALOR\" > 0 LIMIT 1", false, "ORA-00933: SQL command not properly ended"},
        {"\"DESCRICAO\" ISNULL", false, "ORA-00920: invalid relational operator"},
        {"\"DESCRICAO\" NOTNULL", false, "ORA-00920: invalid relational operator"},
        {"\"DESCRICAO\" IS DISTINCT FROM 'x'", false, "ORA-00908: missing NULL keyword"},
        {"\"DESCRICAO\" LIKE 'A%' ESCAPE ''", false,
         "ORA-01425: escape character must be character string of length 1"},
    };
    const std::string browse = BrowseSql();
    for (const auto& c : cases) {
        // Only the first 40 characters go in the trace because some criteria run to thousands of
        // terms.
        SCOPED_TRACE(c.criterion.substr(0, 40));
        VclScript::ClearShown();
        errors_.clear();
        // The clipboard is filled before the dialog opens, ready for the paste inside it.
        if (c.pasted) Clipboard()->SetAsText(c.criterion);
        Filter([&](TF_FiltroGlobal& dialog) {
            WindowClick(dialog.MemoWhere);
            if (c.pasted) KeyboardKey(Qt::Key_V, Qt::ControlModifier);
            else WindowType(dialog.MemoWhere->Widget(), c.criterion);
            WindowClick(dialog.B_OK);
            WindowClick(dialog.B_Cancela);
        });
        // Exactly one message: the refusal.
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_THAT(Messages()[0], HasSubstr(c.code));
        // None of SQLite's own words may appear in the message.
        for (const char* words :
             {"row value", "Expression tree", "misused", "syntax error", "no such", "misuse", "compound", "sqlite"})
            EXPECT_THAT(Messages()[0], Not(HasSubstr(words)));
        // The browse keeps its SQL after each refusal.
        EXPECT_EQ(BrowseSql(), browse);
    }
}

TEST_F(FilterDialog, TheOrderPageMovesFieldsBothWaysAndRestaurarGivesTheCriterionBack) {
    // A stored criterion for the clear and restore buttons to act on.
    form_->ULTIMO_CRITERIO_Filtro = "\"VALOR\" > 0";
    std::vector<std::string> available, chosen, afterRemove;
    std::string cleared, restored;
    Filter([&](TF_FiltroGlobal& dialog) {
        // Switches to the order page.
        WindowClickTab(dialog.TabSheet2);
        TStrings& order = dialog.ListFieldOrder->Items();
        // VALOR with desc checked is added as "VALOR desc".
        dialog.ListFieldOrder->SetItemIndex(order.IndexOf("VALOR"));
        dialog.ckDesc->SetChecked(true);
        WindowClick(dialog.B_adiciona);
        dialog.ckDesc->SetChecked(false);
        // A double click adds DESCRICAO, with desc now unchecked.
        DoubleClickItem(*dialog.ListFieldOrder, order.IndexOf("DESCRICAO"));
        // With no item selected, the add button adds nothing; chosen shows two entries.
        dialog.ListFieldOrder->SetItemIndex(-1);
        WindowClick(dialog.B_adiciona);
        for (int i = 0; i < order.Count(); ++i) available.push_back(order[i]);
        TStrings& selected = dialog.ListFieldOrderSelect->Items();
        for (int i = 0; i < selected.Count(); ++i) chosen.push_back(selected[i]);
        // A double click on the first chosen item moves it back: afterRemove shows VALOR in sorted
        // order, without desc.
        DoubleClickItem(*dialog.ListFieldOrderSelect, 0);
        for (int i = 0; i < order.Count(); ++i) afterRemove.push_back(order[i]);
        // The expectations show SpeedButton1 empties the criterion box and SpeedButton2 gives the
        // stored criterion back.
        WindowClick(dialog.SpeedButton1);
        cleared = dialog.MemoWhere->Text();
        WindowClick(dialog.SpeedButton2);
        restored = dialog.MemoWhere->Text();
        WindowClickTab(dialog.TabSheet1);
        // Screenshots of both pages before OK.
        VclScript::SaveImage(dialog, ScreenshotPath("filter_dialog"));
        WindowClickTab(dialog.TabSheet2);
        VclScript::SaveImage(dialog, ScreenshotPath("filter_dialog_order"));
        WindowClick(dialog.B_OK);
    });
    EXPECT_THAT(available, ElementsAre("DATA_VENCIMENTO", "SEQUENCIAL_TITULO_RECEBER"));
    EXPECT_THAT(chosen, ElementsAre("VALOR desc", "DESCRICAO"));
    EXPECT_THAT(afterRemove, ElementsAre("DATA_VENCIMENTO", "SEQUENCIAL_TITULO_RECEBER", "VALOR"))
        << "back in order, without desc";
    EXPECT_EQ(cleared, "");
    EXPECT_EQ(restored, "\"VALOR\" > 0");
    // Only DESCRICAO is left in the order, since VALOR desc was moved back.
    EXPECT_EQ(form_->ULTIMO_ORDER_BY_Filtro, "DESCRICAO");
    // The stored criterion gets a where, and the order clause follows it.
    EXPECT_EQ(BrowseSql(), Wrapped() + " where (\"VALOR\" > 0)/* Clausula ORDER BY */ order by DESCRICAO\r\n");
}

// A user without a mouse reaches both pages: Ctrl+Tab and Ctrl+Shift+Tab
// from a field of a page, Left and Right once Shift+Tab reached the tabs;
// the criterion typed on the first page is the one the browse then runs.
TEST_F(FilterDialog, ThePagesChangeByTheKeysAsInTheClassLibrary) {
    // One key press with the page index and the name of the focused control expected after it.
    struct KeyStep {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
        const char* focus;
    };
    const KeyStep steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1, "ListFieldOrder"},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 0, "ListFieldWhere"},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0, "PageControl1"},
        {Qt::Key_Right, Qt::NoModifier, 1, "PageControl1"},
        {Qt::Key_Left, Qt::NoModifier, 0, "PageControl1"},
        {Qt::Key_Tab, Qt::ControlModifier, 1, "PageControl1"},
    };
    Filter([&](TF_FiltroGlobal& dialog) {
        WindowClick(dialog.MemoWhere);
        // Typed on the first page, it must survive the page changes.
        KeyboardType("\"VALOR\" > 2000");
        for (const KeyStep& step : steps) {
            // The key text labels each failed expectation.
            const std::string key = QKeySequence(step.key | step.modifiers).toString().toStdString();
            KeyboardKey(step.key, step.modifiers);
            EXPECT_EQ(dialog.PageControl1->ActivePageIndex(), step.page) << key;
            // An ASSERT so Name is never read from a null control.
            ASSERT_NE(dialog.ActiveControl(), nullptr) << key;
            EXPECT_EQ(dialog.ActiveControl()->Name(), step.focus) << key;
        }
        WindowClick(dialog.B_OK);
    });
    EXPECT_EQ(BrowseSql(), Wrapped() + " where (\"VALOR\" > 2000)\r\n");
    EXPECT_EQ(form_->Q_Titulos->RecordCount(), 2);
    EXPECT_THAT(Messages(), IsEmpty());
}

// The check counts the rows the criterion finds, which here are without end.
TEST_F(FilterDialog, AnEndlessCriterionEndsAtTheCallLimitWhileAnotherSessionSaves) {
    // The recursive CTE has no end, so the count the check runs never finishes; the trailing ") OR
    // (1 = 1" closes the parenthesis the where wrapper opens.
    const std::string criterion =
        "0 < (WITH R(N) AS (SELECT 1 FROM DUAL UNION ALL SELECT N + 1 FROM R) SELECT COUNT(*) FROM R)) OR (1 = 1";
    const std::string save =
        "INSERT INTO TULVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (7, 'Ao lado', 'AL')";
    const dbengine::ConnectionParams logon{{"SERVER NAME", kAlias}, {"USER NAME", kUser}, {"PASSWORD", kPassword}};
    // Sets the host's call limit before the criterion runs.
    host_->SetCallLimit(1);
    // A second session, opened before the check so it can save while the check runs.
    dbengine::hDBIDb saver = dbengine::EngineSession::Default().OpenDatabase("ORACLE", logon);
    std::promise<void> checkSent;
    // Records every statement and fulfils the promise on the first count check only; sentBefore
    // guards set_value, which a std::promise accepts once.
    host_->SetSqlMonitor([&, sentBefore = false](const std::string& sql) mutable {
        sent_.push_back(sql);
        if (!sentBefore && sql.rfind("SELECT COUNT(*) FROM ( ", 0) == 0) {
            sentBefore = true;
            checkSent.set_value();
        }
    });
    // The other session saves from a thread of its own while the check runs,
    // without waiting for any lock.
    std::atomic<bool> checkEnded{false};
    // Stays "(not saved)" if the check was not seen within the wait.
    std::string saved = "(not saved)";
    bool savedWhileChecking = false;
    std::thread otherSession([&] {
        // Waits up to 60 seconds for the check to be sent, otherwise leaves without saving.
        if (checkSent.get_future().wait_for(std::chrono::seconds(60)) != std::future_status::ready) return;
        // A short pause so the check is running when the save starts.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        saver->SetLockWait([](int) { return false; });
        try {
            saver->StartTransaction();
            saver->Prepare(save)->Execute();
            saver->Commit();
            // Reached only when the insert and commit both succeed.
            saved = "(no error)";
        } catch (const EDBEngineError& error) {
            // An engine error is kept as its message for the expectation.
            saved = error.Message();
        }
        // True only if the commit ended before OK returned from the check.
        savedWhileChecking = !checkEnded;
    });
    bool open = false;
    std::string kept;
    Filter([&](TF_FiltroGlobal& dialog) {
        WindowClick(dialog.MemoWhere);
        WindowType(dialog.MemoWhere->Widget(), criterion);
        WindowClick(dialog.B_OK);
        // Set as soon as OK returns, that is, once the check has ended.
        checkEnded = true;
        // The dialog must still be open after the refused check.
        open = dialog.Visible() && dialog.ModalResult() == mrNone;
        kept = dialog.MemoWhere->Text();
        WindowClick(dialog.B_Cancela);
    });
    // Joined before reading saved and savedWhileChecking.
    otherSession.join();
    // The plain monitor is restored because this one refers to locals of this test.
    host_->SetSqlMonitor([this](const std::string& sql) { sent_.push_back(sql); });
    dbengine::EngineSession::Default().CloseDatabase(saver);

    EXPECT_EQ(saved, "(no error)");
    EXPECT_TRUE(savedWhileChecking);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0], HasSubstr("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n"
                                         "ORA-02393: exceeded call limit on CPU usage"));
    EXPECT_TRUE(open);
    EXPECT_EQ(kept, criterion);
    // The refused criterion is not stored.
    EXPECT_EQ(form_->ULTIMO_CRITERIO_Filtro, "");
    // A third session reads row 7, showing the other session's commit took effect.
    dbengine::hDBIDb third = dbengine::EngineSession::Default().OpenDatabase("ORACLE", logon);
    auto read = third->Prepare("SELECT DESCRICAO FROM TULVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 7");
    read->Execute();
    EXPECT_TRUE(read->Fetch() && read->Value(0).AsString() == "Ao lado");
    read.reset();
    dbengine::EngineSession::Default().CloseDatabase(third);
}

}  // namespace
}  // namespace tulva::testing
