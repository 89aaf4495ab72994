#include "VclTestSupport.h"

#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/Dialogs.h"

#include <QApplication>
#include <QCursor>

struct DialogCase {
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    const char* caption;
    int unanswered;  // the default button
};

class MessageDlgTest : public VclTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(MessageDlgTest, ShowsTheStandardCaptionAndAnswersWithTheDefaultButton) {
    const DialogCase& c = GetParam();
    EXPECT_EQ(MessageDlg("Deseja excluir registro?", c.type, c.buttons, 0), c.unanswered);
    ASSERT_EQ(VclScript::Shown().size(), 1u);
    const VclScript::ShownItem& shown = VclScript::Shown()[0];
    EXPECT_EQ(shown.Kind, VclScript::ShownKind::MessageDialog);
    EXPECT_EQ(shown.Type, c.type);
    EXPECT_EQ(shown.Caption, c.caption);
    EXPECT_EQ(shown.Text, "Deseja excluir registro?");
    EXPECT_EQ(shown.Result, c.unanswered);
}

INSTANTIATE_TEST_SUITE_P(Types, MessageDlgTest,
                         ::testing::Values(DialogCase{mtWarning, mbOK, "Warning", mrOk},
                                           DialogCase{mtError, mbOK, "Error", mrOk},
                                           DialogCase{mtInformation, mbOK, "Information", mrOk},
                                           DialogCase{mtConfirmation, mbYesNo, "Confirm", mrYes},
                                           DialogCase{mtConfirmation, mbYesNoCancel, "Confirm", mrYes}));

TEST_F(VclTest, QueuedAnswersGoToTheDialogsInOrder) {
    VclScript::AnswerDialog(mrNo);
    VclScript::AnswerDialog(IDCANCEL);
    EXPECT_EQ(MessageDlg("Gravar?", mtConfirmation, mbYesNoCancel), mrNo);
    EXPECT_EQ(library_->MessageBox("Categoria não cadastrada!", "Atenção", MB_OKCANCEL | MB_ICONWARNING), IDCANCEL);
    EXPECT_EQ(VclScript::PendingCount(), 0);
    const auto& shown = VclScript::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].Kind, VclScript::ShownKind::MessageBox);
    EXPECT_EQ(shown[1].Caption, "Atenção");
    EXPECT_EQ(shown[1].Type, MB_ICONWARNING);
    EXPECT_EQ(shown[1].Result, IDCANCEL);
}

TEST_F(VclTest, InputBoxGivesTheAnswerOrItsDefaultWhenCancelled) {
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
    Screen->SetCursor(crSQLWait);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    Screen->SetCursor(crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(VclTest, ClipboardHoldsText) {
    Clipboard()->SetAsText("****** Mensagem Exibida ******\r\nErro\r\n");
    EXPECT_EQ(Clipboard()->AsText(), "****** Mensagem Exibida ******\r\nErro\r\n");
}
