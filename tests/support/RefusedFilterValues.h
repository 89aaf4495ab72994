#pragma once

// Values the filter dialog cannot convert, typed as a person types them:
// into the value prompt of "=" for a field, or as a criterion into
// "Critério". Each is refused on OK with "Erro no filtro!" and the
// database's code, the dialog left open with its fields.

#include "framework/C_FiltroGlobal.h"
#include "platform/vcl/VclScript.h"
#include "tests/support/WindowInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <string>

namespace tulva::testing {

struct RefusedFilterValue {
    const char* field;  // the field chosen before "=", or null: the text is the criterion
    std::string typed;
    const char* code;
};

// Types the text into the value prompt once it shows, then Enter.
inline void TypeIntoNextPrompt(const QWidget* filter, const std::string& text) {
    QTimer::singleShot(0, [filter, text] {
        QWidget* prompt = QApplication::activeModalWidget();
        if (!prompt || prompt == filter || !prompt->findChild<QLineEdit*>()) return TypeIntoNextPrompt(filter, text);
        KeyboardType(text);
        KeyboardKey(Qt::Key_Return);
    });
}

// Tries the value in the dialog on screen, from an empty criterion, and
// checks its refusal; the dialog stays open for the next one.
inline void ExpectRefusedInFilter(TF_FiltroGlobal& dialog, const RefusedFilterValue& value) {
    SCOPED_TRACE(value.typed);
    const int fields = dialog.ListFieldWhere->Items().Count();
    WindowClick(dialog.SpeedButton1);
    if (value.field) {
        auto* list = qobject_cast<QListWidget*>(dialog.ListFieldWhere->Widget());
        const int index = dialog.ListFieldWhere->Items().IndexOf(value.field);
        ASSERT_GE(index, 0) << value.field;
        list->scrollToItem(list->item(index));
        WindowClick(list->viewport(), list->visualItemRect(list->item(index)).center());
        VclScript::SetScripted(false);  // the real prompt, in its own loop
        TypeIntoNextPrompt(dialog.Widget(), value.typed);
        WindowClick(dialog.SpeedButton3);
        VclScript::SetScripted(true);
    } else {
        WindowClick(dialog.MemoWhere);
        WindowType(dialog.MemoWhere->Widget(), value.typed);
    }
    VclScript::ClearShown();
    WindowClick(dialog.B_OK);
    ASSERT_EQ(VclScript::Shown().size(), 1u);
    const std::string shown = VclScript::Shown().front().Text;
    EXPECT_EQ(shown.rfind("Erro no filtro!\n", 0), 0u) << shown;
    EXPECT_NE(shown.find(value.code), std::string::npos) << shown;
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.ModalResult(), mrNone);
    EXPECT_EQ(dialog.ListFieldWhere->Items().Count(), fields);
}

}  // namespace tulva::testing
