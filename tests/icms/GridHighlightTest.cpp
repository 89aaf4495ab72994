// The row a grid highlights is the row its form's buttons and its pop-up
// menu act on, after every key that moves in it and after a right click.

#include "icms/U_Grupo_Icms_Item_Imposto.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <QKeySequence>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

class GridHighlight : public IcmsForms {};

// Destination, category, operation nature and tax situation of a row of
// the group form's grid, as it shows them.
std::string RowShown(const QTableView& table, int row) {
    std::string text;
    for (int column = 0; column < 4; ++column)
        text += (column ? " " : "") + table.model()->index(row, column).data().toString().toStdString();
    return text;
}

std::vector<std::string> Highlighted(const QTableView& table) {
    std::vector<std::string> rows;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        if (table.model()->index(row, 0).data(Qt::BackgroundRole).isValid()) rows.push_back(RowShown(table, row));
    return rows;
}

// Group 100's items, by destination, category, nature and situation: row
// 11 is DE 3 5102 040, the first DE 0 5102 090, the last SP 5 6102 030.
TEST_F(GridHighlight, TheRowHighlightedAfterAKeyIsTheOneTheCopyTakes) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* reached;  // empty: any row but the one clicked
    };
    const Case cases[] = {
        {Qt::Key_End, Qt::ControlModifier, "SP 5 6102 030"},
        {Qt::Key_Home, Qt::ControlModifier, "DE 0 5102 090"},
        {Qt::Key_End, Qt::NoModifier, "SP 5 6102 030"},
        {Qt::Key_Home, Qt::NoModifier, "DE 0 5102 090"},
        {Qt::Key_Down, Qt::NoModifier, "DE 4 5101 051"},
        {Qt::Key_Down, Qt::ControlModifier, "DE 4 5101 051"},
        {Qt::Key_Up, Qt::ControlModifier, "DE 3 5102 "},
        {Qt::Key_PageDown, Qt::NoModifier, ""},
        {Qt::Key_PageUp, Qt::NoModifier, ""},
    };
    InGroup(100, [&](TF_Grupo_Icms_Detalhe& form) {
        auto* table = qobject_cast<QTableView*>(form.DBGrid1->Widget());
        for (const Case& c : cases) {
            const std::string where = QKeySequence(c.key | c.modifiers).toString().toStdString();
            WindowClickCell(table, 11, 0);
            ASSERT_EQ(Highlighted(*table), std::vector<std::string>{"DE 3 5102 040"}) << where;
            WindowKey(table, c.key, c.modifiers);
            const std::vector<std::string> highlighted = Highlighted(*table);
            ASSERT_EQ(highlighted.size(), 1u) << where;
            if (*c.reached) EXPECT_EQ(highlighted[0], c.reached) << where;
            else EXPECT_NE(highlighted[0], "DE 3 5102 040") << where;
            InCopyForm(form, [&](TF_Grupo_Icms_Detalhe_Copiar& copy) {
                EXPECT_EQ(copy.DBText2->Caption() + " " + copy.DBText3->Caption() + " " + copy.DBText4->Caption() +
                              " " + copy.DBText5->Caption(),
                          highlighted[0])
                    << where;
            });
        }
    });
    EXPECT_TRUE(errors_.empty());
}

// Rows 10 and 13 of group 100: a right click on a row not highlighted
// makes it the current and only highlighted row; on a highlighted row the
// highlight stays and that row becomes the current one. The menu then acts
// on the row right-clicked, which is highlighted.
TEST_F(GridHighlight, APopUpMenuActsOnTheRowsHighlightedAfterARightClick) {
    struct Case {
        const char* caso;
        bool bothHighlighted;  // rows 10 and 13 Ctrl-clicked, else row 10 clicked
        int rightClicked;
        const char* item;
        std::vector<int> highlighted;
    };
    const Case cases[] = {
        {"a row not highlighted, changed", false, 13, "&Modifica", {13}},
        {"a row not highlighted, copied", false, 13, "&Copiar", {13}},
        {"a highlighted row among two, changed", true, 10, "&Modifica", {10, 13}},
        {"a highlighted row among two, copied", true, 13, "&Copiar", {10, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caso);
        VclScript::ClearShown();
        InGroup(100, [&](TF_Grupo_Icms_Detalhe& form) {
            auto* table = qobject_cast<QTableView*>(form.DBGrid1->Widget());
            const std::vector<std::string> keys = Column(*form.Q_Item_Grupo_Icms, "SEQUENCIAL_ITEM_GRUPO_ICMS");
            WindowClickCell(table, 10, 0);
            if (c.bothHighlighted) WindowClickCell(table, 13, 0, Qt::ControlModifier);
            std::vector<std::string> expected;
            for (const int row : c.highlighted) expected.push_back(RowShown(*table, row));
            const bool changes = std::string(c.item) == "&Modifica";
            // A copy takes one row highlighted, and refuses two.
            const bool opens = changes || c.highlighted.size() == 1;
            std::string opened;
            if (opens)
                VclScript::OnModalForm([&](TCustomForm& shown) {
                    if (auto* copy = dynamic_cast<TF_Grupo_Icms_Detalhe_Copiar*>(&shown))
                        opened = copy->DBText2->Caption() + " " + copy->DBText3->Caption() + " " +
                                 copy->DBText4->Caption() + " " + copy->DBText5->Caption();
                    else if (auto* editor = dynamic_cast<TF_Grupo_Icms_Item*>(&shown))
                        opened = editor->MainTable->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS")->AsString();
                });
            WindowChooseFromCellPopupMenu(table, c.rightClicked, 0, c.item);
            EXPECT_EQ(Highlighted(*table), expected);
            EXPECT_EQ(table->currentIndex().row(), c.rightClicked);
            if (changes) {
                EXPECT_EQ(opened, keys[static_cast<size_t>(c.rightClicked)]);
            } else if (opens) {
                EXPECT_EQ(opened, RowShown(*table, c.rightClicked));
            }
            EXPECT_EQ(Messages(),
                      opens ? std::vector<std::string>{} : std::vector<std::string>{"Selecione um registro!!!"});
        });
    }
    EXPECT_TRUE(errors_.empty());
}

// Another session reads which item the menu's "Exclui" deleted: the one
// right-clicked, highlighted by the click, not the one highlighted before.
TEST_F(GridHighlight, TheMenusDeleteTakesTheRowARightClickHighlighted) {
    std::string kept;
    std::string deleted;
    std::string rightClicked;
    std::vector<std::string> highlightedAtTheQuestion;
    InGroup(100, [&](TF_Grupo_Icms_Detalhe& form) {
        auto* table = qobject_cast<QTableView*>(form.DBGrid1->Widget());
        const std::vector<std::string> keys = Column(*form.Q_Item_Grupo_Icms, "SEQUENCIAL_ITEM_GRUPO_ICMS");
        kept = keys[10];
        deleted = keys[13];
        WindowClickCell(table, 10, 0);
        VclScript::AnswerDialog(mrYes);
        VclScript::WhileDialogShows([&] { highlightedAtTheQuestion = Highlighted(*table); });
        rightClicked = RowShown(*table, 13);
        WindowChooseFromCellPopupMenu(table, 13, 0, "&Exclui");
        VclScript::WhileDialogShows(nullptr);
    });
    EXPECT_EQ(highlightedAtTheQuestion, std::vector<std::string>{rightClicked});
    const auto stored = [this](const std::string& key) {
        return CommittedValue("select count(*) from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = " +
                              key)
            .AsInteger();
    };
    EXPECT_EQ(stored(kept), 1) << "the item highlighted before the right click";
    EXPECT_EQ(stored(deleted), 0) << "the item right-clicked";
    EXPECT_EQ(Messages(), std::vector<std::string>{"Deseja excluir registro?"});
}

// The ways the highlight and the current row move before a command that
// takes one row, and which row the command took: another session reads
// which item went; the copy and the item editor show which one they
// opened. The command acts on the current row while it is highlighted (the
// copy: as the only one), else on none, saying so. Rows count from 0 in
// the list as it is when the case starts; deletes of earlier cases are
// kept, so each case names rows, not items.
TEST_F(GridHighlight, AOneRowCommandActsOnTheRowHighlightedAndCurrentOrOnNone) {
    enum class Command { Exclui, CtrlDel, MenuExclui, Copiar, AltEnter, Modifica, IndicatorDoubleClick };
    struct Case {
        const char* route;
        std::function<void(QTableView&, TF_Grupo_Icms_Detalhe&)> before;
        Command command;
        int actsOn;  // the row (in the list as the command finds it)
        int at = 0;  // the row a double click on the indicator takes
    };
    constexpr int kNone = -1;
    // The current row, wherever a page key left it.
    constexpr int kCurrent = -2;
    const auto click = [](QTableView& table, int row, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        WindowClickCell(&table, row, 0, keys);
    };
    const auto deleteCurrent = [](QTableView&, TF_Grupo_Icms_Detalhe& form) {
        VclScript::AnswerDialog(mrYes);
        WindowClick(form.b_exclui);
    };
    // A row clicked, another Ctrl-clicked on and off.
    const auto ctrlClickOnAndOff = [click](int row, int other) {
        return [click, row, other](QTableView& table, TF_Grupo_Icms_Detalhe&) {
            click(table, row);
            click(table, other, Qt::ControlModifier);
            click(table, other, Qt::ControlModifier);
        };
    };
    const auto shiftClickThenDelete = [click, deleteCurrent](QTableView& table, TF_Grupo_Icms_Detalhe& form) {
        click(table, 1);
        click(table, 3, Qt::ShiftModifier);
        deleteCurrent(table, form);
    };
    // A new item saved from the editor, by its "Grava" or by the aggregated
    // taxes' "Adiciona" (whose page a Brazilian company shows), a tax added,
    // after a click on row 2.
    const auto newItemSaved = [this, click](const char* destino, bool throughTaxes) {
        return [this, click, destino, throughTaxes](QTableView& table, TF_Grupo_Icms_Detalhe& form) {
            if (throughTaxes) HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
            click(table, 2);
            InItemEditor(form.b_adiciona, [&](TF_Grupo_Icms_Item& editor) {
                FillItem(editor, destino);
                if (!throughTaxes) return WindowClick(editor.B_Grava);
                VclScript::OnModalForm([](TCustomForm&) {
                    TF_Grupo_Icms_Item_Imposto& imposto = *F_Grupo_Icms_Item_Imposto;
                    Type(*imposto.DBEdit1, "4");
                    Type(*imposto.DBEdit2, "1,65");
                    Type(*imposto.DBFormula, "BASE * ALIQUOTA / 100");
                    WindowClick(imposto.B_Grava);
                });
                WindowClick(editor.b_adiciona);
            });
        };
    };
    const auto clickThenIndicator = [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
        click(table, 2);
        WindowClickRowIndicator(&table, 4);
    };
    const Case cases[] = {
        // The indicator cell picks its row as a click in the cells does.
        {"a click on row 2, then on row 4's indicator, then Copiar", clickThenIndicator, Command::Copiar, 4},
        {"a click on row 2, then on row 4's indicator, then Exclui", clickThenIndicator, Command::Exclui, 4},
        {"a click on row 2, then a double click on row 5's indicator",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) { click(table, 2); }, Command::IndicatorDoubleClick, 5, 5},
        // A drag picks the rows it passes, the current row the last.
        {"a click on row 1, then a drag from row 3 to row 6, then Exclui",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 1);
             WindowDragCells(&table, 3, 6, 1);
         },
         Command::Exclui, 6},
        {"a click on row 1, then a drag from row 6 up to row 3, then Exclui",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 1);
             WindowDragCells(&table, 6, 3, 1);
         },
         Command::Exclui, 3},
        // Items 10 and 11 as the list starts.
        {"Ctrl-click on and off another row, then Exclui", ctrlClickOnAndOff(1, 3), Command::Exclui, 1},
        {"Ctrl-click on and off another row, then Copiar", ctrlClickOnAndOff(1, 3), Command::Copiar, 1},
        {"Ctrl-click on and off another row, then Alt+Enter", ctrlClickOnAndOff(2, 4), Command::AltEnter, 2},
        {"Shift-click three rows, Exclui: the current row goes, then Ctrl+Del", shiftClickThenDelete, Command::CtrlDel,
         kNone},
        {"the same, then Exclui", shiftClickThenDelete, Command::Exclui, kNone},
        {"the same, then Copiar", shiftClickThenDelete, Command::Copiar, kNone},
        {"the same, then Modifica", shiftClickThenDelete, Command::Modifica, kNone},
        {"Shift-click three rows, then Exclui",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 4);
             click(table, 2, Qt::ShiftModifier);
         },
         Command::Exclui, 2},
        {"Ctrl-click a second row, then Ctrl+Del",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 1);
             click(table, 5, Qt::ControlModifier);
         },
         Command::CtrlDel, 5},
        {"Ctrl-click a second row, then Copiar: two rows highlighted",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 1);
             click(table, 5, Qt::ControlModifier);
         },
         Command::Copiar, kNone},
        {"Ctrl-click off the only row highlighted, then Ctrl+Del",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 2);
             click(table, 2, Qt::ControlModifier);
         },
         Command::CtrlDel, kNone},
        {"Ctrl-click off the last row of a Shift range, then Exclui",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 3);
             click(table, 6, Qt::ShiftModifier);
             click(table, 6, Qt::ControlModifier);
         },
         Command::Exclui, 5},
        {"Ctrl+Shift-click besides a row, then Exclui",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 1);
             click(table, 4, Qt::ControlModifier);
             click(table, 6, Qt::ControlModifier | Qt::ShiftModifier);
         },
         Command::Exclui, 6},
        {"Shift+Down, then Exclui",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 2);
             WindowKey(&table, Qt::Key_Down, Qt::ShiftModifier);
         },
         Command::Exclui, 3},
        {"Ctrl+Down after a Ctrl-click off, then Copiar",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 2);
             click(table, 2, Qt::ControlModifier);
             WindowKey(&table, Qt::Key_Down, Qt::ControlModifier);
         },
         Command::Copiar, 3},
        {"Shift+Page Down, then the menu's Exclui by its shortcut",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 0);
             WindowKey(&table, Qt::Key_PageDown, Qt::ShiftModifier);
         },
         Command::MenuExclui, kCurrent},
        {"back from the item editor, then Exclui",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 2);
             VclScript::OnModalForm([](TCustomForm& editor) { editor.SetModalResult(mrCancel); });
             KeyboardKey(Qt::Key_Return, Qt::AltModifier);
         },
         Command::Exclui, 2},
        {"a title click that sorts the list again, then Exclui",
         [click](QTableView& table, TF_Grupo_Icms_Detalhe&) {
             click(table, 2);
             WindowClickTitle(&table, 4);
         },
         Command::Exclui, kNone},
        // The new row saved is the row highlighted (last: it adds a row).
        {"a new item saved, then Copiar", newItemSaved("MT", false), Command::Copiar, kCurrent},
        {"a new item saved by the taxes' Adiciona, then Exclui", newItemSaved("BA", true), Command::Exclui, kCurrent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        VclScript::ClearShown();
        InGroup(100, [&](TF_Grupo_Icms_Detalhe& form) {
            auto* table = qobject_cast<QTableView*>(form.DBGrid1->Widget());
            c.before(*table, form);
            VclScript::ClearShown();
            const std::vector<std::string> keys = Column(*form.Q_Item_Grupo_Icms, "SEQUENCIAL_ITEM_GRUPO_ICMS");
            const int current = table->currentIndex().row();
            const std::vector<std::string> highlighted = Highlighted(*table);
            // What the user sees the command take: the current row, shown highlighted.
            const int expected = c.actsOn == kCurrent ? current : c.actsOn;
            if (expected >= 0 && c.command != Command::IndicatorDoubleClick) {
                EXPECT_EQ(expected, current);
                EXPECT_NE(std::find(highlighted.begin(), highlighted.end(), RowShown(*table, current)),
                          highlighted.end())
                    << "the row acted on is highlighted";
            }
            const bool deletes =
                c.command == Command::Exclui || c.command == Command::CtrlDel || c.command == Command::MenuExclui;
            // Only what the expected outcome uses is queued: a form or a
            // question the command should not have shown goes unanswered,
            // and shows in what was shown.
            std::string opened;
            if (expected >= 0 && deletes) VclScript::AnswerDialog(mrYes);
            if (expected >= 0 && !deletes)
                VclScript::OnModalForm([&](TCustomForm& shown) {
                    if (auto* copy = dynamic_cast<TF_Grupo_Icms_Detalhe_Copiar*>(&shown))
                        opened = copy->DBText1->Caption();
                    else if (auto* editor = dynamic_cast<TF_Grupo_Icms_Item*>(&shown))
                        opened = editor->MainTable->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS")->AsString();
                    shown.SetModalResult(mrCancel);
                });
            switch (c.command) {
                case Command::Exclui: WindowClick(form.b_exclui); break;
                case Command::CtrlDel:
                case Command::MenuExclui: KeyboardKey(Qt::Key_Delete, Qt::ControlModifier); break;
                case Command::Copiar: WindowClick(form.SpeedButton2); break;
                case Command::AltEnter: KeyboardKey(Qt::Key_Return, Qt::AltModifier); break;
                case Command::Modifica: WindowClick(form.b_modifica); break;
                case Command::IndicatorDoubleClick: WindowDoubleClickRowIndicator(table, c.at); break;
            }
            EXPECT_EQ(VclScript::PendingCount(), 0) << "the command showed what was expected";
            const auto forms =
                std::count_if(VclScript::Shown().begin(), VclScript::Shown().end(),
                              [](const auto& item) { return item.Kind == VclScript::ShownKind::ModalForm; });
            EXPECT_EQ(forms, expected >= 0 && !deletes ? 1 : 0);
            std::vector<std::string> gone;
            for (const std::string& key : keys)
                if (CommittedValue(
                        "select count(*) from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = " + key)
                        .AsInteger() == 0)
                    gone.push_back(key);
            const std::string actedOn = expected >= 0 ? keys[static_cast<size_t>(expected)] : "";
            if (deletes)
                EXPECT_EQ(gone, expected >= 0 ? std::vector<std::string>{actedOn} : std::vector<std::string>{});
            else EXPECT_EQ(opened, actedOn);
            EXPECT_TRUE(gone.empty() || deletes) << "only a delete deletes";
            const std::vector<std::string> said =
                expected >= 0
                    ? (deletes ? std::vector<std::string>{"Deseja excluir registro?"} : std::vector<std::string>{})
                    : std::vector<std::string>{"Selecione um registro!!!"};
            EXPECT_EQ(Messages(), said);
        });
    }
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace tulva::testing
