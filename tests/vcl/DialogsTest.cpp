/*
 * Checks the dialogs, the screen cursor and the clipboard of the class library under Qt. In
 * scripted mode VclScript answers each dialog from a queue of answers, or with its default button
 * when the queue is empty, and records what was shown in Shown, which the tests read back. The
 * unscripted test lets a real QMessageBox and pop-up menu run their own event loops and inspects
 * them from a zero-delay timer that fires inside that loop.
 */
#include "VclTestSupport.h"

#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StandardTexts.h"
#include "tests/support/WindowInput.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QMessageBox>
#include <QTimer>

struct DialogCase {
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    const char* caption;
    int unanswered;  // the default button
};

class MessageDlgTest : public VclTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(MessageDlgTest, ShowsTheStandardCaptionAndAnswersWithTheDefaultButton) {
    const DialogCase& c = GetParam();
    // Nothing is queued, so the call returns the default button and records one shown item.
    EXPECT_EQ(MessageDlg("Deseja excluir registro?", c.type, c.buttons, 0), c.unanswered);
    ASSERT_EQ(VclScript::Shown().size(), 1u);
    const VclScript::ShownItem& shown = VclScript::Shown()[0];
    EXPECT_EQ(shown.Kind, VclScript::ShownKind::MessageDialog);
    EXPECT_EQ(shown.Type, c.type);
    EXPECT_EQ(shown.Caption, c.caption);
    EXPECT_EQ(shown.Text, "Deseja excluir registro?");
    EXPECT_EQ(shown.Result, c.unanswered);
}

// Both confirmation button sets default to Yes; the other types have only OK.
INSTANTIATE_TEST_SUITE_P(Types, MessageDlgTest,
                         ::testing::Values(DialogCase{mtWarning, mbOK, "Aviso", mrOk},
                                           DialogCase{mtError, mbOK, "Erro", mrOk},
                                           DialogCase{mtInformation, mbOK, "Informação", mrOk},
                                           DialogCase{mtConfirmation, mbYesNo, "Confirmação", mrYes},
                                           DialogCase{mtConfirmation, mbYesNoCancel, "Confirmação", mrYes}));

// The texts of a form's pop-up menu as it opens, in its own loop; Esc
// closes it.
std::vector<std::string> PopupTexts() {
    // Three items with captions and shortcuts; the expected texts join each caption and its
    // shortcut name, in the standard language, with a tab.
    TPopupMenu menu(nullptr);
    for (auto [caption, shortCut] :
         {std::pair{"&Novo", ShortCut(VK_INSERT, 0)}, std::pair{"&Altera", ShortCut(VK_RETURN, ssAlt)},
          std::pair{"&Exclui", ShortCut(VK_DELETE, ssCtrl)}}) {
        auto* item = new TMenuItem(&menu);
        item->SetCaption(caption);
        item->SetShortCut(shortCut);
        menu.Add(item);
    }
    std::vector<std::string> texts;
    // Popup blocks in its own loop, so this zero-delay timer runs inside it; with no active popup
    // the texts stay empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        for (QAction* action : popup->actions()) texts.push_back(action->text().toStdString());
        tulva::testing::WindowKey(popup, Qt::Key_Escape);
        // Closed directly if Esc did not close it, so Popup returns instead of waiting.
        if (popup->isVisible()) popup->close();
    });
    menu.Popup(10, 10);
    return texts;
}

// The box runs its own loop, unscripted: its caption and buttons are in the
// standard language, and Esc through the window system answers Cancel.
TEST_F(VclTest, MessageDialogsSpeakTheStandardLanguageAndTakeEsc) {
    struct Case {
        int language;
        const char* caption;
        std::vector<std::string> buttons;
        std::vector<std::string> menu;
    };
    const Case cases[] = {
        {1, "Confirmação", {"&Sim", "&Não", "Cancelar"}, {"&Novo\tIns", "&Altera\tAlt+Enter", "&Exclui\tCtrl+Del"}},
        {2,
         "Confirmación",
         {"&Sí", "&No", "Cancelar"},
         {"&Novo\tInsertar", "&Altera\tAlt+Retorno", "&Exclui\tControl+Suprimir"}},
        {3, "Confirm", {"&Yes", "&No", "Cancel"}, {"&Novo\tIns", "&Altera\tAlt+Return", "&Exclui\tCtrl+Del"}},
    };
    // Unscripted, MessageDlg shows a real box, so the timer below can read its title and buttons.
    VclScript::SetScripted(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        vcl::SetStandardLanguage(c.language);
        std::string caption;
        std::vector<std::string> buttons;
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            caption = box->windowTitle().toStdString();
            for (QAbstractButton* button : box->buttons()) buttons.push_back(button->text().toStdString());
            tulva::testing::WindowKey(box, Qt::Key_Escape);
            // Answered only if Esc alone hid the box; otherwise reject ends its loop so the test
            // does not hang, and the check below fails.
            answered = !box->isVisible();
            if (!answered) box->reject();
        });
        EXPECT_EQ(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNoCancel, 0), mrCancel);
        EXPECT_TRUE(answered) << "Esc did not reach the box";
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(buttons, c.buttons);
        // Language 2 keeps the captions but names the shortcuts in Spanish, for example
        // Alt+Retorno.
        EXPECT_EQ(PopupTexts(), c.menu);
    }
    // Restores language 1 so later tests see the first case's texts.
    vcl::SetStandardLanguage(1);
}

TEST_F(VclTest, QueuedAnswersGoToTheDialogsInOrder) {
    // Answers are consumed in order by whichever dialog comes next, whether MessageDlg or the
    // library's MessageBox.
    VclScript::AnswerDialog(mrNo);
    VclScript::AnswerDialog(IDCANCEL);
    EXPECT_EQ(MessageDlg("Gravar?", mtConfirmation, mbYesNoCancel), mrNo);
    EXPECT_EQ(library_->MessageBox("Categoria não cadastrada!", "Atenção", MB_OKCANCEL | MB_ICONWARNING), IDCANCEL);
    EXPECT_EQ(VclScript::PendingCount(), 0);
    const auto& shown = VclScript::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].Kind, VclScript::ShownKind::MessageBox);
    EXPECT_EQ(shown[1].Caption, "Atenção");
    // The recorded Type is the icon flag alone, without MB_OKCANCEL.
    EXPECT_EQ(shown[1].Type, MB_ICONWARNING);
    EXPECT_EQ(shown[1].Result, IDCANCEL);
}

TEST_F(VclTest, InputBoxGivesTheAnswerOrItsDefaultWhenCancelled) {
    // A text answer then a cancel are queued; the third call finds the queue empty and takes its
    // default, so "7" comes back.
    VclScript::AnswerInputBox("42");
    VclScript::CancelInputBox();
    EXPECT_EQ(InputBox("Código", "Informe o código:", "0"), "42");
    EXPECT_EQ(InputBox("Código", "Informe o código:", "0"), "0");
    EXPECT_EQ(InputBox("Código", "Informe o código:", "7"), "7");  // unanswered: OK on the default
    ASSERT_EQ(VclScript::Shown().size(), 3u);
    EXPECT_EQ(VclScript::Shown()[0].Text, "Informe o código:");
    EXPECT_EQ(VclScript::Shown()[1].Result, 2);
}

TEST_F(VclTest, ScreenCursorOverridesEveryWindowUntilDefault) {
    Screen->SetCursor(crHourGlass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Each SetCursor replaces the override rather than stacking, and crDefault removes it.
    Screen->SetCursor(crSQLWait);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    Screen->SetCursor(crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(VclTest, ClipboardHoldsText) {
    // The CR LF line ends come back unchanged.
    Clipboard()->SetAsText("****** Mensagem Exibida ******\r\nErro\r\n");
    EXPECT_EQ(Clipboard()->AsText(), "****** Mensagem Exibida ******\r\nErro\r\n");
}
