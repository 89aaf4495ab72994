// The tax-group list and the group form as the user meets them: groups
// added, changed and deleted through the list's buttons, the listing, and
// the rights of a user who may only look.

#include "platform/report/qrPreview.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/RefusedFilterValues.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowInput.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tulva::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture for the tax-group screens, with two helpers that read tulva_ven.grupo_icms by SQL, so
// the checks see what the table holds rather than what the list shows.
class GrupoIcms : public IcmsForms {
protected:
    // Counts the rows with this code. It gives 0 after a confirmed delete and stays 1 when an
    // insert is refused or a delete is declined. The code is an int, so std::to_string puts it
    // into the SQL without quotes.
    int GroupsWithCode(int codigo) {
        return static_cast<int>(
            HostValue("select count(*) from tulva_ven.grupo_icms where codigo_grupo_icms = " + std::to_string(codigo))
                .AsInteger());
    }
    // Reads the stored description of one code. Each caller asks only for a code the test has just
    // written or that is in the seeded data.
    std::string DescriptionOf(int codigo) {
        return HostValue("select descricao from tulva_ven.grupo_icms where codigo_grupo_icms = " +
                         std::to_string(codigo))
            .AsString();
    }
};

// ElementsAre checks both count and order, so an extra seeded row or a different sort order fails.
// For the default user B_Print is enabled and Permisses1 stays hidden.
TEST_F(GrupoIcms, TheListShowsTheGroupsByCode) {
    TF_Grupo_Icms& browse = OpenBrowse();
    EXPECT_TRUE(browse.Visible());
    EXPECT_EQ(browse.Caption(), "Grupo Icms");
    EXPECT_THAT(Column(*browse.Q_Grupo_Icms, "CODIGO_GRUPO_ICMS"), ElementsAre("100", "200", "300"));
    EXPECT_TRUE(browse.B_Print->Enabled());
    EXPECT_FALSE(browse.Permisses1->Visible());
    EXPECT_TRUE(VclScript::SaveImage(browse, ScreenshotPath("grupo_icms_lista")));
}

// The detail form's MainTable must be the list's own query, so B_Grava posts through the dataset
// the list shows. The Contains check therefore finds 400 without reopening the list.
TEST_F(GrupoIcms, ANewGroupIsWrittenWithTheCodeAndDescriptionTyped) {
    TF_Grupo_Icms& browse = OpenBrowse();
    InGroupForm(browse.B_Novo, [&](TF_Grupo_Icms_Detalhe& form) {
        EXPECT_EQ(form.MainTable, browse.Q_Grupo_Icms);
        Type(*form.DBEdit1, "400");
        Type(*form.DBEdit2, "Laticínios");
        WindowClick(form.B_Grava);
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(DescriptionOf(400), "Laticínios");
    EXPECT_THAT(Column(*browse.Q_Grupo_Icms, "CODIGO_GRUPO_ICMS"), Contains("400"));
}

// The list's statements find a row by the key the database gave it.
TEST_F(GrupoIcms, ANewGroupCanBeChangedAndDeletedInTheListThatMadeIt) {
    TF_Grupo_Icms& browse = OpenBrowse();
    InGroupForm(browse.B_Novo, [&](TF_Grupo_Icms_Detalhe& form) {
        Type(*form.DBEdit1, "707");
        Type(*form.DBEdit2, "Bebidas");
        WindowClick(form.B_Grava);
    });
    EXPECT_EQ(
        browse.Q_Grupo_Icms->FieldByName("SEQUENCIAL_GRUPO_ICMS")->AsInteger(),
        HostValue("select sequencial_grupo_icms from tulva_ven.grupo_icms where codigo_grupo_icms = 707").AsInteger());
    SelectGroup(707);
    InGroupForm(browse.B_Altera, [&](TF_Grupo_Icms_Detalhe& form) {
        Type(*form.DBEdit2, "Bebidas frias");
        WindowClick(form.B_Grava);
    });
    EXPECT_EQ(DescriptionOf(707), "Bebidas frias");
    SelectGroup(707);
    // The answer is queued before the click so that the confirmation raised by B_Exclui finds
    // mrYes waiting. Messages then holds that one question.
    VclScript::AnswerDialog(mrYes);
    WindowClick(browse.B_Exclui);
    EXPECT_EQ(GroupsWithCode(707), 0);
    EXPECT_THAT(Messages(), ElementsAre("Deseja excluir registro?"));
}

// Code 100 is seeded, so saving a new 100 is refused with a message that names the code. The form
// stays open and the query stays in dsInsert.
TEST_F(GrupoIcms, ANewGroupWithACodeInUseIsRefusedAndNothingIsWritten) {
    TF_Grupo_Icms& browse = OpenBrowse();
    InGroupForm(browse.B_Novo, [&](TF_Grupo_Icms_Detalhe& form) {
        Type(*form.DBEdit1, "100");
        Type(*form.DBEdit2, "Outro grupo");
        WindowClick(form.B_Grava);
        EXPECT_TRUE(form.Visible()) << "the user corrects the code";
        EXPECT_EQ(browse.Q_Grupo_Icms->State(), dsInsert);
        // Queued for the "Dados alterados" question that B_Sair raises. Answering No drops the
        // insert, so 100 keeps one row, its seeded description, and no pending updates.
        VclScript::AnswerDialog(mrNo);
        WindowClick(form.B_Sair);
    });
    EXPECT_THAT(Messages(), ElementsAre("Atenção já existe Grupo de ICMS com o código 100 ! Por favor verifique",
                                        "Dados alterados. Deseja gravar o registro?"));
    EXPECT_EQ(GroupsWithCode(100), 1);
    EXPECT_EQ(DescriptionOf(100), "Grãos e cereais");
    EXPECT_FALSE(browse.Q_Grupo_Icms->UpdatesPending());
}

// Only the description of 200 changes. The duplicate-code probe ("select 1 existe") must not
// appear in the SQL sent, because the code is tested on insert only.
TEST_F(GrupoIcms, AChangedGroupIsWrittenAndItsCodeIsNotTestedAgain) {
    InGroup(200, [&](TF_Grupo_Icms_Detalhe& form) {
        Type(*form.DBEdit2, "Carnes bovinas e suínas");
        WindowClick(form.B_Grava);
    });
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(DescriptionOf(200), "Carnes bovinas e suínas");
    EXPECT_THAT(TakeSentSql(), ::testing::Not(Contains(::testing::HasSubstr("select 1 existe"))));
}

// What the user types into a text field is stored as typed, even what
// reads as a number under the session's decimal comma; another session
// reads it back so.
TEST_F(GrupoIcms, ADescriptionIsStoredAsTyped) {
    // Each string could be read as a number in some way: a decimal comma, a thousands point,
    // leading zeros, an exponent, spaces or negative zero. Each must come back exactly as typed;
    // for example "1.234,56" must not become 1234.56. Tab leaves the edit before B_Grava is
    // pressed.
    for (const char* typed :
         {"17,00", "2,50", "0,5", "12,345678901234567", "1.234,56", "007", "1e5", " 12 ", "-0", "1,5"}) {
        SCOPED_TRACE(typed);
        InGroup(100, [&](TF_Grupo_Icms_Detalhe& form) {
            Type(*form.DBEdit2, typed);
            KeyboardKey(Qt::Key_Tab);
            WindowClick(form.B_Grava);
        });
        EXPECT_EQ(CommittedValue("select descricao from tulva_ven.grupo_icms where codigo_grupo_icms = 100").AsString(),
                  typed);
    }
    EXPECT_THAT(Messages(), IsEmpty());
}

// The modal-form handler records DBEdit1's text, so getting "300" shows that the double-click
// opened the selected group, as B_Altera would.
TEST_F(GrupoIcms, ADoubleClickOpensTheCurrentGroupAsTheChangeButtonDoes) {
    TF_Grupo_Icms& browse = OpenBrowse();
    SelectGroup(300);
    std::string code;
    VclScript::OnModalForm(
        [&](TCustomForm& form) { code = dynamic_cast<TF_Grupo_Icms_Detalhe&>(form).DBEdit1->Text(); });
    DoubleClickCurrentRow(*browse.DBGrid1);
    EXPECT_EQ(code, "300");
    EXPECT_EQ(browse.Q_Grupo_Icms->State(), dsBrowse) << "nothing changed, nothing left in edit";
}

// Group 900 is inserted directly, so the delete works on a row no other test expects. The first
// click is answered No and keeps the row, the second is answered Yes and removes it. The question
// appears once per click, which gives two messages.
TEST_F(GrupoIcms, AGroupIsDeletedWhenConfirmed) {
    HostExec("insert into tulva_ven.grupo_icms (codigo_grupo_icms, descricao) values (900, 'Sem itens')");
    TF_Grupo_Icms& browse = OpenBrowse();
    SelectGroup(900);
    VclScript::AnswerDialog(mrNo);
    WindowClick(browse.B_Exclui);
    EXPECT_EQ(GroupsWithCode(900), 1) << "not confirmed";
    VclScript::AnswerDialog(mrYes);
    WindowClick(browse.B_Exclui);
    EXPECT_EQ(GroupsWithCode(900), 0);
    EXPECT_THAT(Messages(), ElementsAre("Deseja excluir registro?", "Deseja excluir registro?"));
}

// Making DESCRICAO required makes the empty save fail at post with the dataset's message while the
// form stays open. The second save writes "Carnes". Exactly one message is expected, so the retry
// must raise none.
TEST_F(GrupoIcms, APostErrorLeavesTheChangePendingAndTheNextSaveWritesIt) {
    TF_Grupo_Icms& browse = OpenBrowse();
    SelectGroup(200);
    browse.Q_Grupo_Icms->FieldByName("DESCRICAO")->SetRequired(true);
    InGroupForm(browse.B_Altera, [&](TF_Grupo_Icms_Detalhe& form) {
        Type(*form.DBEdit2, "");
        WindowClick(form.B_Grava);
        EXPECT_TRUE(form.Visible());
        Type(*form.DBEdit2, "Carnes");
        WindowClick(form.B_Grava);
    });
    EXPECT_THAT(Messages(), ElementsAre("Field 'DESCRICAO' must have a value"));
    EXPECT_EQ(DescriptionOf(200), "Carnes");
}

// The preview hook copies page 1's texts. ResetHook clears the hook in its destructor, so it is
// cleared whenever the test leaves this scope. The expected texts are the title built from the
// caption, the grid's column headers and a seeded description.
TEST_F(GrupoIcms, TheListingIsTitledByTheCaptionWithTheGridsColumns) {
    TF_Grupo_Icms& browse = OpenBrowse();
    std::vector<std::string> texts;
    qrSetPreviewHook([&](TQRPreview& preview) { texts = preview.PageTexts(1); });
    struct ResetHook {
        ~ResetHook() { qrSetPreviewHook({}); }
    } resetHook;
    WindowClick(browse.B_Print);
    EXPECT_THAT(texts, Contains("Listagem Grupo Icms"));
    EXPECT_THAT(texts, Contains("Grupo Icms"));
    EXPECT_THAT(texts, Contains("Descrição"));
    EXPECT_THAT(texts, Contains("Combustíveis"));
}

// The listing's "Imprimir" writes its PDF, in the printer's place, under the
// listing's title, and says where and why.
TEST_F(GrupoIcms, TheListingPrintedAsPdfIsNamedAfterItsTitleAndSaysWhere) {
    // TULVA_PDF_DIR points PDF output at a temporary folder. The hook presses "&Imprimir" in the
    // preview and keeps the message it shows. The expected file is the folder plus the listing
    // title plus ".pdf". ResetHook also unsets the variable, so it does not outlive the test.
    const testsupport::TempFolder pdfs("listagem-pdf");
    setenv("TULVA_PDF_DIR", pdfs.Path().c_str(), 1);
    TF_Grupo_Icms& browse = OpenBrowse();
    std::string told;
    qrSetPreviewHook([&](TQRPreview&) { told = WindowClickButtonReadingMessage("&Imprimir"); });
    struct ResetHook {
        ~ResetHook() {
            qrSetPreviewHook({});
            unsetenv("TULVA_PDF_DIR");
        }
    } resetHook;
    WindowClick(browse.B_Print);
    const std::string pdf = (pdfs.Path() / "Listagem Grupo Icms.pdf").string();
    EXPECT_EQ(told, "\"Listagem Grupo Icms\" foi gravado em \"" + pdf +
                        "\" em vez de ir para a impressora: a pasta TULVA_PDF_DIR recebe as impressões em PDF.");
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

// The group list's filter refuses a code it cannot read as a number in the
// dialog, and the list keeps its groups.
TEST_F(GrupoIcms, ACodeTheFilterCannotConvertIsRefusedAndTheListStays) {
    // Each entry gives a column, or nullptr for a whole condition, then the text tried and the
    // error text it must be refused with. The dialog is cancelled afterwards, so the list keeps
    // its three seeded codes.
    TF_Grupo_Icms& browse = OpenBrowse();
    const RefusedFilterValue values[] = {
        {"CODIGO_GRUPO_ICMS", "abc", "ORA-01722"},
        {"CODIGO_GRUPO_ICMS", "1e999", "ORA-01426"},
        {nullptr, "CODIGO_GRUPO_ICMS = '1.00,0'", "ORA-01722"},
    };
    VclScript::OnModalForm([&](TCustomForm& shown) {
        auto& dialog = dynamic_cast<TF_FiltroGlobal&>(shown);
        for (const RefusedFilterValue& value : values) ExpectRefusedInFilter(dialog, value);
        WindowClick(dialog.B_Cancela);
    });
    WindowClick(browse.B_Filtro);
    EXPECT_THAT(Column(*browse.Q_Grupo_Icms, "CODIGO_GRUPO_ICMS"), ElementsAre("100", "200", "300"));
    EXPECT_EQ(Messages().size(), 1u) << "the last refusal, and nothing once the dialog closed";
}

// The same tests logged in as the read-only user. The credentials are set in the constructor,
// which gtest runs before SetUp.
class GrupoIcmsSemDireitos : public GrupoIcms {
protected:
    GrupoIcmsSemDireitos() {
        user_ = kReader;
        password_ = kReaderPassword;
    }
};

// Disabled buttons are not enough on their own. RunHandlerOfDisabled runs each handler anyway, and
// each handler must refuse with its own message, open no modal form, and leave group 100 in place.
TEST_F(GrupoIcmsSemDireitos, NeitherAddsNorDeletesGroupsEvenWhenTheHandlerRuns) {
    TF_Grupo_Icms& browse = OpenBrowse();
    EXPECT_FALSE(browse.B_Novo->Enabled());
    EXPECT_FALSE(browse.B_Exclui->Enabled());
    SelectGroup(100);
    RunHandlerOfDisabled(browse.B_Novo);
    RunHandlerOfDisabled(browse.B_Exclui);
    EXPECT_THAT(Messages(), ElementsAre("Usuário sem permissão para incluir grupos.",
                                        "Usuário sem permissão para excluir grupos."));
    for (const VclScript::ShownItem& item : VclScript::Shown()) EXPECT_NE(item.Kind, VclScript::ShownKind::ModalForm);
    EXPECT_EQ(GroupsWithCode(100), 1);
}

}  // namespace
}  // namespace tulva::testing
