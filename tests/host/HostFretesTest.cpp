// The freight-bill window as a person meets it in the host: opened and
// printed from the main window's menu by clicks, closed by its title bar.

#include "erp/host/HostWindow.h"
#include "hostapi/U_Fretes_CTRC.h"
#include "platform/vcl/Clipbrd.h"
#include "tests/host/PluginFixture.h"
#include "tests/support/RefusedFilterValues.h"
#include "tests/support/WindowInput.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace tulva::testing;

class HostFretes : public hosttests::Plugin {
protected:
    void SetUp() override {
        Plugin::SetUp();
        window_ = std::make_unique<HostWindow>(*plugin_, host_, "Usuário TULVA em HOST_TESTE, empresa 1");
        window_->SetErrorSink([this](const std::string& message) { errors_.push_back(message); });
        // Where a window manager puts it: in the middle of the screen.
        const QRect screen = window_->screen()->availableGeometry();
        window_->move(screen.center() - QPoint(window_->width() / 2, window_->height() / 2));
        window_->show();
        ASSERT_EQ(window_->SyncLibrary(), "");
    }
    void TearDown() override {
        window_->EndLibrary();
        window_.reset();
        Plugin::TearDown();
    }

    // A click on the menu's title in the menu bar and one on its item;
    // whether the item could be chosen. A menu left open is closed by Esc.
    bool ChooseFromMenu(const QString& title, const QString& item) {
        QMenuBar* bar = window_->menuBar();
        QMenu* menu = nullptr;
        for (QAction* action : bar->actions())
            if (action->text() == title) {
                WindowClick(bar, bar->actionGeometry(action).center());
                menu = action->menu();
            }
        if (!menu || !menu->isVisible()) {
            ADD_FAILURE() << "the menu " << title.toStdString() << " did not open";
            return false;
        }
        for (QAction* action : menu->actions())
            if (action->text() == item) {
                const bool enabled = action->isEnabled();
                WindowClick(menu, menu->actionGeometry(action).center());
                if (menu->isVisible()) WindowKey(menu, Qt::Key_Escape);
                return enabled;
            }
        ADD_FAILURE() << "the menu " << title.toStdString() << " has no item " << item.toStdString();
        return false;
    }
    TF_Fretes_CTRC* OpenFretes() {
        ChooseFromMenu("&Fretes", "&Conhecimentos (CTRC)");
        TF_Fretes_CTRC* fretes = window_->Fretes();
        if (!fretes) return nullptr;
        fretes->RDprint1->SetDestino(TRDDestino::Registro);
        fretes->RDprint1->SetArquivo(job_);
        return fretes;
    }
    // A click on the bill's row of the list.
    static void ClickBill(TF_Fretes_CTRC& fretes, int numero) {
        TQuery& list = *fretes.Q_Fretes;
        for (list.First(); !list.Eof(); list.Next())
            if (list.FieldByName("NUMERO_CTRC")->AsInteger() == numero) break;
        ASSERT_FALSE(list.Eof()) << "bill " << numero << " not listed";
        WindowClickCell(static_cast<QTableView*>(fretes.DBGrid1->Widget()), list.RecNo() - 1, 1);
    }

    std::unique_ptr<HostWindow> window_;
    std::vector<std::string> errors_;
    const std::string job_ = folder_->File("fretes.jsonl");
};

TEST_F(HostFretes, ClosingTheWindowEndsItsSelectionAndThePrintWaitsForItToOpen) {
    TF_Fretes_CTRC* fretes = OpenFretes();
    ASSERT_NE(fretes, nullptr);
    WindowClick(fretes->cbImpressos);
    WindowClick(fretes->B_Consulta);
    ClickBill(*fretes, 5358);
    ASSERT_EQ(fretes->DBGrid1->SelectedRows().Count(), 1);
    WindowClose(fretes->Widget());
    EXPECT_FALSE(fretes->Visible());

    EXPECT_FALSE(ChooseFromMenu("&Fretes", "Imprime CTRC - layout &2 (Gundara)"));
    EXPECT_FALSE(std::filesystem::exists(job_)) << "a bill no window shows was printed";

    fretes = OpenFretes();
    ASSERT_NE(fretes, nullptr);
    EXPECT_EQ(fretes->DBGrid1->SelectedRows().Count(), 0);
    ClickBill(*fretes, 5353);  // issued on 5 March 2024
    EXPECT_TRUE(ChooseFromMenu("&Fretes", "Imprime CTRC - layout &2 (Gundara)"));
    EXPECT_EQ(fretes->RDprint1->Paginas(), 1);
    bool day = false;
    for (const TRDItem& item : fretes->RDprint1->Itens())
        day |= item.Linha == 8 && item.Coluna == 83 && item.Texto == "05";
    EXPECT_TRUE(day);
    EXPECT_TRUE(std::filesystem::exists(job_));
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// The list's rows highlighted (from 0), as it paints them.
std::vector<int> HighlightedRows(const QTableView& table) {
    std::vector<int> rows;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        if (table.model()->index(row, 0).data(Qt::BackgroundRole).isValid()) rows.push_back(row);
    return rows;
}

// However the clicks and keys move the highlight and the current row, the
// current row stays among the bills highlighted, or none is highlighted:
// the row a command would take is one the user sees highlighted.
TEST_F(HostFretes, TheCurrentBillStaysAmongTheBillsHighlighted) {
    TF_Fretes_CTRC* fretes = OpenFretes();
    ASSERT_NE(fretes, nullptr);
    WindowClick(fretes->cbImpressos);
    WindowClick(fretes->B_Consulta);
    auto* table = static_cast<QTableView*>(fretes->DBGrid1->Widget());
    ASSERT_GE(table->model()->rowCount(), 4);
    struct Click {
        int row;
        Qt::KeyboardModifiers keys;
    };
    const struct {
        const char* route;
        std::vector<Click> clicks;
        Qt::Key key;  // Qt::Key_unknown: none after the clicks
        std::vector<int> highlighted;
        int current;
    } cases[] = {
        {"a click", {{1, Qt::NoModifier}}, Qt::Key_unknown, {1}, 1},
        {"a Ctrl-click on", {{1, Qt::NoModifier}, {3, Qt::ControlModifier}}, Qt::Key_unknown, {1, 3}, 3},
        {"a Ctrl-click on and off",
         {{1, Qt::NoModifier}, {3, Qt::ControlModifier}, {3, Qt::ControlModifier}},
         Qt::Key_unknown,
         {1},
         1},
        {"a Ctrl-click off a row before the others",
         {{2, Qt::NoModifier}, {0, Qt::ControlModifier}, {3, Qt::ControlModifier}, {0, Qt::ControlModifier}},
         Qt::Key_unknown,
         {2, 3},
         2},
        {"a Ctrl-click off the only row highlighted",
         {{2, Qt::NoModifier}, {2, Qt::ControlModifier}},
         Qt::Key_unknown,
         {},
         2},
        {"a Shift-click", {{3, Qt::NoModifier}, {1, Qt::ShiftModifier}}, Qt::Key_unknown, {1, 2, 3}, 1},
        {"Shift+Down after a Ctrl-click off", {{1, Qt::NoModifier}, {1, Qt::ControlModifier}}, Qt::Key_Down, {1, 2}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        for (const Click& click : c.clicks) WindowClickCell(table, click.row, 1, click.keys);
        if (c.key != Qt::Key_unknown) WindowKey(table, c.key, Qt::ShiftModifier);
        EXPECT_EQ(HighlightedRows(*table), c.highlighted);
        EXPECT_EQ(table->currentIndex().row(), c.current);
        EXPECT_EQ(fretes->DBGrid1->CurrentRowHighlighted(), !c.highlighted.empty());
    }
    EXPECT_TRUE(errors_.empty());
}

// Each time it opens, also after the main window moved.
TEST_F(HostFretes, TheWindowOpensBelowTheMenuThatPrintsIt) {
    for (const QPoint moved : {QPoint(0, 0), QPoint(-30, 60)}) {
        window_->move(window_->pos() + moved);
        TF_Fretes_CTRC* fretes = OpenFretes();
        ASSERT_NE(fretes, nullptr);
        QMenuBar* bar = window_->menuBar();
        const QRect frame = fretes->Widget()->frameGeometry();
        EXPECT_FALSE(frame.intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
        EXPECT_TRUE(fretes->Widget()->screen()->availableGeometry().contains(frame));
        WindowClose(fretes->Widget());
    }
}

// The period's first day, typed as a person types it: a pasted line break
// ends what the edit takes, as in every one-line edit, and a text that is no
// date is refused in Portuguese, the focus kept, the list as it was.
TEST_F(HostFretes, ThePeriodsDateTakesOneLineOfAPasteAndRefusesNoDateInPortuguese) {
    TF_Fretes_CTRC* fretes = OpenFretes();
    ASSERT_NE(fretes, nullptr);
    TcxDateEdit* first = fretes->AdrockDateTimeEdit1;
    auto listed = [&] {
        std::vector<int> bills;
        TQuery& list = *fretes->Q_Fretes;
        for (list.First(); !list.Eof(); list.Next()) bills.push_back(list.FieldByName("NUMERO_CTRC")->AsInteger());
        return bills;
    };
    const std::vector<int> fromTheFirst = listed();
    ASSERT_NE(std::find(fromTheFirst.begin(), fromTheFirst.end(), 5353), fromTheFirst.end())
        << "issued on 5 March 2024";

    WindowClick(first);
    KeyboardKey(Qt::Key_A, Qt::ControlModifier);
    Clipboard()->SetAsText("06/03/2024\r\n07/03/2024");
    KeyboardKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(first->Text(), "06/03/2024");
    WindowClick(fretes->B_Consulta);
    EXPECT_EQ(first->Date(), EncodeDate(2024, 3, 6));
    const std::vector<int> fromTheSixth = listed();
    EXPECT_EQ(std::find(fromTheSixth.begin(), fromTheSixth.end(), 5353), fromTheSixth.end());

    VclScript::ClearShown();
    WindowClick(first);
    KeyboardKey(Qt::Key_A, Qt::ControlModifier);
    KeyboardType("06/03/2024 / 07/03/2024");
    WindowClick(fretes->B_Consulta);
    ASSERT_FALSE(VclScript::Shown().empty());
    EXPECT_EQ(VclScript::Shown().back().Text, "'06/03/2024 / 07/03/2024' não é uma data válida.");
    EXPECT_EQ(fretes->ActiveControl(), first);
    EXPECT_EQ(first->Date(), EncodeDate(2024, 3, 6));
    EXPECT_EQ(listed(), fromTheSixth);
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// A value the database cannot convert is refused by the filter's OK, in
// the dialog, which stays open: the list keeps its bills, "Consulta" lists
// them again and the filter opens again with its fields.
TEST_F(HostFretes, AValueTheFilterCannotConvertIsRefusedAndTheListStays) {
    TF_Fretes_CTRC* fretes = OpenFretes();
    ASSERT_NE(fretes, nullptr);
    WindowClick(fretes->B_Consulta);
    const int bills = fretes->Q_Fretes->RecordCount();
    ASSERT_GT(bills, 0);
    const RefusedFilterValue values[] = {
        {"VALOR_TOTAL", "abc", "ORA-01722"},
        {"VALOR_TOTAL", "2.400,5", "ORA-01722"},
        {"VALOR_TOTAL", "1e999", "ORA-01426"},
        {nullptr, "DATA_EMISSAO = '31/02/2024'", "ORA-01847"},
    };
    int fieldsOnReopening = 0;
    VclScript::OnModalForm([&](TCustomForm& shown) {
        auto& dialog = dynamic_cast<TF_FiltroGlobal&>(shown);
        for (const RefusedFilterValue& value : values) ExpectRefusedInFilter(dialog, value);
        WindowClick(dialog.B_Cancela);
    });
    WindowClick(fretes->B_Filtro);
    EXPECT_EQ(fretes->Q_Fretes->RecordCount(), bills);
    VclScript::ClearShown();
    WindowClick(fretes->B_Consulta);
    EXPECT_EQ(fretes->Q_Fretes->RecordCount(), bills);
    VclScript::OnModalForm([&](TCustomForm& shown) {
        auto& dialog = dynamic_cast<TF_FiltroGlobal&>(shown);
        fieldsOnReopening = dialog.ListFieldWhere->Items().Count();
        WindowClick(dialog.B_Cancela);
    });
    WindowClick(fretes->B_Filtro);
    EXPECT_EQ(fieldsOnReopening, fretes->Q_Fretes->FieldCount());
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

}  // namespace
