// The row a grid highlights is the row its form's buttons act on, after
// every key that moves in it.

#include "tests/icms/IcmsForms.h"
#include "tests/support/WindowInput.h"

#include <QKeySequence>
#include <QTableView>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tulva::testing
