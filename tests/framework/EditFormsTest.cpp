// The edit-form bases as a user meets them: a small ICMS-group edit form of
// either generation shown over a browse query of the groups, on the ERP
// database, with the error dialog installed, and storage faults injected
// under the host's connection.

#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "library/U_TULVA.h"
#include "tests/support/WindowInput.h"
#include "platform/db/Engine.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"
#include "plugin/U_Erro.h"
#include "tests/framework/LibraryForms.h"
#include "tests/support/FaultyStorage.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <type_traits>
#include <string>
#include <vector>

namespace tulva::testing {
namespace {

constexpr const char* kHistorico = "TULVA_VEN.GRUPO_ICMS_HISTORICO";

// A group's edit form: code and description, the group's items in a grid,
// an extra button the form keeps disabled, a before-post check, an exit
// check on the code and a history row written inside the transaction.
template <class Base> class TF_Grupo_Teste : public Base {
public:
    TF_Grupo_Teste(TComponent* owner, TQuery& grupos) : Base(owner, InheritedForm) {
        this->SetCaption("Grupo de ICMS");
        this->SetClientWidth(460);
        this->SetClientHeight(250);

        DS_Grupo = new TDataSource(this);
        DS_Grupo->SetDataSet(&grupos);
        Label(8, 52, "Código");
        E_Codigo = Edit("E_Codigo", 8, 68, 90, "CODIGO_GRUPO_ICMS");
        Label(110, 52, "Descrição");
        E_Descricao = Edit("E_Descricao", 110, 68, 342, "DESCRICAO");
        E_Codigo->OnExit = [this](TObject*) { E_CodigoExit(); };

        B_Imprime = new TSpeedButton(this);
        B_Imprime->SetName("B_Imprime");
        B_Imprime->SetParent(this->ToolBar1);
        B_Imprime->SetBounds(0, 0, this->ToolBar1->ButtonWidth(), 26);
        B_Imprime->SetCaption("&Imprime");
        B_Imprime->SetFlat(true);
        B_Imprime->Font().SetStyle(fsBold);
        B_Imprime->Font().SetColor(clNavy);
        B_Imprime->SetEnabled(false);

        Q_Itens = new TQuery(this);
        Q_Itens->SetDatabaseName("Data_Base");
        Q_Itens->SQL()->Add("select DESTINO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA");
        Q_Itens->SQL()->Add("  from TULVA_VEN.ITEM_GRUPO_ICMS");
        Q_Itens->SQL()->Add(" where SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL");
        Q_Itens->SQL()->Add(" order by DESTINO");
        DS_Itens = new TDataSource(this);
        DS_Itens->SetDataSet(Q_Itens);
        DBGrid1 = new TDBGrid(this);
        DBGrid1->SetName("DBGrid1");
        DBGrid1->SetParent(this);
        DBGrid1->SetBounds(8, 100, 444, 142);
        DBGrid1->SetDataSource(DS_Itens);
        DBGrid1->SetTabStop(true);
        Column("DESTINO", "Destino", 70);
        Column("CODIGO_NATUREZA_OPERACAO", "CFOP", 70);
        Column("CODIGO_SITUACAO_TRIBUTARIA", "CST", 60);
        Column("ALIQUOTA", "Alíquota", 70);
        DBGrid2 = new TDBGrid(this);
        DBGrid2->SetName("DBGrid2");
        DBGrid2->SetReadOnly(true);
        DBGrid2->SetVisible(false);

        grupos.BeforePost = [this](TDataSet*) { Q_GrupoBeforePost(); };
        grupos.BeforeDelete = [this](TDataSet* DataSet) {
            codigoExcluido = DataSet->FieldByName("CODIGO_GRUPO_ICMS")->Value();
        };
        this->OnShow = [this](TObject* Sender) { FormShow(Sender); };
        this->FirstTabField = E_Codigo;
        this->SetActiveControl(E_Codigo);
        this->DoCreate();
        this->OnCommit = [this](bool Excluindo) { GravaHistorico(Excluindo); };
    }

    void FormShow(TObject* Sender) {
        Base::FormShow(Sender);
        ++shows;
        for (TDBEdit* edit : {E_Codigo, E_Descricao}) HabilitaEdicao(edit, !this->NO_Update);
        Q_Itens->Close();
        Q_Itens->ParamByName("SEQUENCIAL")->SetValue(this->MainTable->FieldByName("SEQUENCIAL_GRUPO_ICMS")->Value());
        Q_Itens->Open();
    }

    void Q_GrupoBeforePost() {
        if (this->MainTable->FieldByName("DESCRICAO")->AsString().empty()) {
            MessageDlg("Informe a descrição do grupo.", mtWarning, mbOK);
            Abort();
        }
    }

    void E_CodigoExit() {
        ++exitChecks;
        if (this->MainTable->FieldByName("CODIGO_GRUPO_ICMS")->AsFloat() <= 0) {
            MessageDlg("O código do grupo deve ser maior que zero.", mtWarning, mbOK);
            Abort();
        }
    }

    void GravaHistorico(bool Excluindo) {
        TQuery historico(nullptr);
        historico.SetDatabaseName("Data_Base");
        historico.SQL()->Add(std::string("insert into ") + kHistorico + " (CODIGO_GRUPO_ICMS, EVENTO)");
        historico.SQL()->Add("values (:CODIGO, :EVENTO)");
        historico.ParamByName("CODIGO")->SetValue(
            Excluindo ? codigoExcluido : this->MainTable->FieldByName("CODIGO_GRUPO_ICMS")->Value());
        historico.ParamByName("EVENTO")->SetAsString(Excluindo ? "E" : "G");
        historico.ExecSQL();
    }

    TDataSource* DS_Grupo;
    TDBEdit* E_Codigo;
    TDBEdit* E_Descricao;
    TSpeedButton* B_Imprime;
    TQuery* Q_Itens;
    TDataSource* DS_Itens;
    TDBGrid* DBGrid1;
    TDBGrid* DBGrid2;
    int shows = 0;
    int exitChecks = 0;
    Variant codigoExcluido;

private:
    void Label(int left, int top, const std::string& caption) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetCaption(caption);
        label->SetBounds(left, top, 100, 14);
        label->Font().SetColor(clBlack);
    }
    TDBEdit* Edit(const std::string& name, int left, int top, int width, const std::string& field) {
        auto* edit = new TDBEdit(this);
        edit->SetName(name);
        edit->SetParent(this);
        edit->SetBounds(left, top, width, 21);
        edit->SetDataSource(DS_Grupo);
        edit->SetDataField(field);
        edit->SetTabStop(true);
        return edit;
    }
    void Column(const std::string& field, const std::string& title, int width) {
        TColumn* column = DBGrid1->Columns().Add();
        column->SetFieldName(field);
        column->Title().SetCaption(title);
        column->SetWidth(width);
    }
};

// What differs between the generations for a caller.
void Exclui(TF_DetailGrid2& form, TQuery*& query) { form.ExcluiRegistro(query); }
void Exclui(TF_DetailGrid5& form, TQuery*& query) { form.ExcluiRegistro(query, true, 0); }

template <class Base> class EditForms : public LibraryForms {
protected:
    using Form = TF_Grupo_Teste<Base>;

    void SetUp() override {
        LibraryForms::SetUp();
        FaultyStorage::Register();
        FaultyStorage::Reset();
    }

    void TearDown() override {
        FaultyStorage::Reset();
        F_Erro = nullptr;
        grupos_ = nullptr;
        LibraryForms::TearDown();
    }

    // The host's connection, through the fault-injecting file layer, the
    // library attached to it, the error dialog installed and the browse
    // form's query open.
    void Open(const char* user = kUser, const char* password = kPassword) {
        host_ = dbengine::EngineSession::Default().OpenDatabase("ORACLE",
                                                                {{"SERVER NAME", kAlias},
                                                                 {"USER NAME", user},
                                                                 {"PASSWORD", password},
                                                                 {dbengine::kFileLayerParam, FaultyStorage::kName}});
        host_->SetSqlMonitor([this](const std::string& sql) { sent_.push_back(sql); });
        DictionaryExec(std::string("create table ") + kHistorico +
                       " (CODIGO_GRUPO_ICMS NUMBER NOT NULL, EVENTO VARCHAR2(1) NOT NULL)");
        AttachLibrary();
        F_Erro = new TF_Erro(application_.get());
        application_->OnException = [this](TObject* Sender, Exception& E) {
            errors_.push_back(E.Message());
            F_Erro->Translate(Sender, E);
        };

        grupos_ = new TQuery(application_.get());
        grupos_->SetDatabaseName("Data_Base");
        grupos_->SQL()->Add("select SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS, DESCRICAO");
        grupos_->SQL()->Add("  from TULVA_VEN.GRUPO_ICMS");
        grupos_->SQL()->Add(" order by CODIGO_GRUPO_ICMS");
        auto* update = new TUpdateSQL(application_.get());
        update->InsertSQL()->Add(
            "insert into TULVA_VEN.GRUPO_ICMS (CODIGO_GRUPO_ICMS, DESCRICAO) values (:CODIGO_GRUPO_ICMS, :DESCRICAO)");
        update->ModifySQL()->Add("update TULVA_VEN.GRUPO_ICMS set CODIGO_GRUPO_ICMS = :CODIGO_GRUPO_ICMS,");
        update->ModifySQL()->Add("       DESCRICAO = :DESCRICAO");
        update->ModifySQL()->Add(" where SEQUENCIAL_GRUPO_ICMS = :OLD_SEQUENCIAL_GRUPO_ICMS");
        update->DeleteSQL()->Add(
            "delete from TULVA_VEN.GRUPO_ICMS where SEQUENCIAL_GRUPO_ICMS = :OLD_SEQUENCIAL_GRUPO_ICMS");
        grupos_->SetCachedUpdates(true);
        grupos_->SetUpdateObject(update);
        grupos_->Open();
        form_ = new Form(application_.get(), *grupos_);
    }

    void Goto(double codigo) { ASSERT_TRUE(grupos_->Locate("CODIGO_GRUPO_ICMS", Variant(codigo), {})); }

    // Runs inside the edit form's modal loop.
    void WhileShown(std::function<void(Form&)> action) {
        VclScript::OnModalForm([action](TCustomForm& form) { action(dynamic_cast<Form&>(form)); });
    }

    static void Type(TWinControl* edit, const std::string& text) {
        edit->SetFocus();
        static_cast<TCustomEdit*>(edit)->SelectAll();
        KeyboardType(text);
    }
    static void PressSave() { KeyboardKey(Qt::Key_S, Qt::ControlModifier); }

    int Groups(double codigo) {
        return static_cast<int>(
            HostValue("select count(*) from TULVA_VEN.GRUPO_ICMS where CODIGO_GRUPO_ICMS = " + Num(codigo))
                .AsInteger());
    }
    int History(double codigo, const char* evento) {
        return static_cast<int>(HostValue(std::string("select count(*) from ") + kHistorico +
                                          " where CODIGO_GRUPO_ICMS = " + Num(codigo) + " and EVENTO = '" + evento +
                                          "'")
                                    .AsInteger());
    }
    std::string Description(double codigo) {
        return HostValue("select DESCRICAO from TULVA_VEN.GRUPO_ICMS where CODIGO_GRUPO_ICMS = " + Num(codigo))
            .AsString();
    }
    static std::string Num(double value) { return std::to_string(static_cast<long long>(value)); }

    int ErrorDialogs() const {
        int shown = 0;
        for (const VclScript::ShownItem& item : VclScript::Shown())
            if (item.Kind == VclScript::ShownKind::ModalForm && item.Text == "F_Erro") ++shown;
        return shown;
    }
    std::vector<std::string> Questions() const {
        std::vector<std::string> texts;
        for (const VclScript::ShownItem& item : VclScript::Shown())
            if (item.Kind == VclScript::ShownKind::MessageDialog) texts.push_back(item.Text);
        return texts;
    }

    TQuery* grupos_ = nullptr;
    Form* form_ = nullptr;
};

using Generations = ::testing::Types<TF_DetailGrid2, TF_DetailGrid5>;
using EditForms5 = EditForms<TF_DetailGrid5>;
TYPED_TEST_SUITE(EditForms, Generations);

TYPED_TEST(EditForms, ABeforePostCheckThatAbortsRollsBackKeepsTheRowEditedAndShowsNoErrorDialog) {
    this->Open();
    bool inTransaction = true;
    TDataSetState state = dsInactive;
    this->WhileShown([&](auto& form) {
        this->Type(form.E_Codigo, "400");
        this->PressSave();
        inTransaction = this->host_->InTransaction();
        state = form.MainTable->State();
        VclScript::AnswerDialog(mrNo);
        KeyboardKey(Qt::Key_Escape);
    });
    this->form_->NovoRegistro(this->grupos_);

    EXPECT_FALSE(inTransaction);
    EXPECT_EQ(state, dsInsert) << "the row is still being inserted";
    EXPECT_EQ(this->Questions(), (std::vector<std::string>{"Informe a descrição do grupo.",
                                                           "Dados alterados. Deseja gravar o registro?"}));
    EXPECT_EQ(this->ErrorDialogs(), 0);
    EXPECT_TRUE(this->errors_.empty());
    EXPECT_EQ(this->Groups(400), 0);
    EXPECT_EQ(this->grupos_->State(), dsBrowse);
    EXPECT_FALSE(this->grupos_->UpdatesPending()) << "No in the close question discards the row";
}

TYPED_TEST(EditForms, AnExitCheckThatRefusesKeepsTheFocusAndStartsNoSave) {
    this->Open();
    TWinControl* focused = nullptr;
    int checks = 0;
    this->WhileShown([&](auto& form) {
        this->Type(form.E_Codigo, "5");
        this->Type(form.E_Descricao, "Novo grupo");
        this->Type(form.E_Codigo, "0");
        const int checksBefore = form.exitChecks;
        this->PressSave();
        focused = form.ActiveControl();
        checks = form.exitChecks - checksBefore;
        VclScript::AnswerDialog(mrNo);
        KeyboardKey(Qt::Key_Escape);
    });
    this->form_->NovoRegistro(this->grupos_);

    EXPECT_EQ(focused, this->form_->E_Codigo);
    EXPECT_EQ(checks, 1) << "the exit check runs once, explicitly";
    ASSERT_FALSE(this->Questions().empty());
    EXPECT_EQ(this->Questions().front(), "O código do grupo deve ser maior que zero.");
    EXPECT_EQ(this->Groups(0), 0);
}

TYPED_TEST(EditForms, ASaveTheDatabaseRejectsRollsBackReachesTheErrorDialogAndSavesOnceWhenCorrected) {
    this->Open();
    int groupsAfterFailure = -1, historyAfterFailure = -1;
    bool inTransaction = true;
    TDataSetState state = dsInactive;
    this->WhileShown([&](auto& form) {
        this->Type(form.E_Codigo, "100");  // taken by "Grãos e cereais"
        this->Type(form.E_Descricao, "Grupo repetido");
        this->PressSave();
        inTransaction = this->host_->InTransaction();
        state = form.MainTable->State();
        groupsAfterFailure = this->Groups(100);
        historyAfterFailure = this->History(100, "G");
        this->Type(form.E_Codigo, "410");
        this->PressSave();
    });
    this->form_->NovoRegistro(this->grupos_);

    EXPECT_FALSE(inTransaction);
    EXPECT_EQ(state, dsEdit);
    EXPECT_EQ(groupsAfterFailure, 1);
    EXPECT_EQ(historyAfterFailure, 0) << "the history row went with the rollback";
    EXPECT_EQ(this->ErrorDialogs(), 1);
    ASSERT_EQ(this->errors_.size(), 1u);
    EXPECT_NE(this->errors_[0].find("ORA-00001"), std::string::npos) << this->errors_[0];
    EXPECT_EQ(this->Groups(410), 1);
    EXPECT_EQ(this->History(410, "G"), 1);
    EXPECT_EQ(this->Description(410), "Grupo repetido");
    EXPECT_FALSE(this->grupos_->UpdatesPending());
}

TYPED_TEST(EditForms, ASaveCommitsTheTransactionTheHostLeftOpen) {
    this->Open();
    this->host_->StartTransaction();
    this->HostExec("update TULVA_VEN.GRUPO_ICMS set DESCRICAO = 'Carnes' where CODIGO_GRUPO_ICMS = 200");
    this->Goto(300);
    this->WhileShown([&](auto& form) {
        this->Type(form.E_Descricao, "Combustíveis e lubrificantes");
        this->PressSave();
    });
    this->form_->AlteraRegistro(this->grupos_);

    EXPECT_FALSE(this->host_->InTransaction());
    // Another session sees only what was committed.
    dbengine::hDBIDb other = dbengine::EngineSession::Default().OpenDatabase(
        "ORACLE", {{"SERVER NAME", kAlias}, {"USER NAME", kUser}, {"PASSWORD", kPassword}});
    auto read = other->Prepare(
        "select DESCRICAO from TULVA_VEN.GRUPO_ICMS where CODIGO_GRUPO_ICMS in (200, 300) "
        "order by CODIGO_GRUPO_ICMS");
    read->Execute();
    std::vector<std::string> seen;
    while (read->Fetch()) seen.push_back(read->Value(0).AsString());
    read.reset();
    dbengine::EngineSession::Default().CloseDatabase(other);
    EXPECT_EQ(seen, (std::vector<std::string>{"Carnes", "Combustíveis e lubrificantes"}));
}

TYPED_TEST(EditForms, TheCloseQuestionSavesOrDiscardsByItsAnswer) {
    const std::pair<int, const char*> cases[] = {{mrNo, "Carnes bovinas"}, {mrYes, "Carnes bovinas e suínas"}};
    this->Open();
    for (const auto& [answer, saved] : cases) {
        SCOPED_TRACE(answer);
        VclScript::ClearShown();
        this->Goto(200);
        this->WhileShown([&, answer = answer](auto& form) {
            this->Type(form.E_Descricao, "Carnes bovinas e suínas");
            VclScript::AnswerDialog(answer);
            KeyboardKey(Qt::Key_Escape);
        });
        this->form_->AlteraRegistro(this->grupos_);
        EXPECT_EQ(this->Questions(), std::vector<std::string>{"Dados alterados. Deseja gravar o registro?"});
        EXPECT_EQ(VclScript::PendingCount(), 0);
        EXPECT_EQ(this->Description(200), saved);
        EXPECT_EQ(this->grupos_->FieldByName("DESCRICAO")->AsString(), saved);
        EXPECT_FALSE(this->grupos_->UpdatesPending());
        EXPECT_EQ(this->grupos_->State(), dsBrowse);
    }
}

// The key the database gives a new row reaches the row: the browse's own
// dataset then changes and deletes it without being read again.
TYPED_TEST(EditForms, ANewRowTakesTheKeyTheDatabaseGaveItAndIsChangedAndDeletedAtOnce) {
    this->Open();
    this->WhileShown([&](auto& form) {
        this->Type(form.E_Codigo, "707");
        this->Type(form.E_Descricao, "Bebidas");
        this->PressSave();
    });
    this->form_->NovoRegistro(this->grupos_);
    ASSERT_EQ(this->Groups(707), 1);
    EXPECT_EQ(this->grupos_->FieldByName("SEQUENCIAL_GRUPO_ICMS")->AsInteger(),
              this->HostValue("select SEQUENCIAL_GRUPO_ICMS from TULVA_VEN.GRUPO_ICMS where CODIGO_GRUPO_ICMS = 707")
                  .AsInteger());
    this->WhileShown([&](auto& form) {
        this->Type(form.E_Descricao, "Bebidas frias");
        this->PressSave();
    });
    this->form_->AlteraRegistro(this->grupos_);
    EXPECT_EQ(this->Description(707), "Bebidas frias");
    VclScript::AnswerDialog(mrYes);
    Exclui(*this->form_, this->grupos_);
    EXPECT_EQ(this->Groups(707), 0);
    EXPECT_TRUE(this->errors_.empty());
}

// The title bar's close, refused in the close question: the form stays
// open with the change, and what it shows then is read on it.
TYPED_TEST(EditForms, CancelInTheCloseQuestionKeepsTheFormOpenWithTheChange) {
    this->Open();
    this->Goto(200);
    bool open = false;
    std::string typed;
    TDataSetState state = dsInactive;
    this->WhileShown([&](auto& form) {
        this->Type(form.E_Descricao, "Carnes bovinas e suínas");
        VclScript::AnswerDialog(mrCancel);
        WindowClose(form.Widget());
        VclScript::ThenOnSameForm([&](TCustomForm&) {
            open = form.Widget()->isVisible();
            typed = form.E_Descricao->Text();
            state = form.MainTable->State();
            VclScript::AnswerDialog(mrNo);
            KeyboardKey(Qt::Key_Escape);
        });
    });
    this->form_->AlteraRegistro(this->grupos_);
    EXPECT_TRUE(open);
    EXPECT_EQ(typed, "Carnes bovinas e suínas");
    EXPECT_EQ(state, dsEdit);
    EXPECT_EQ(this->Questions(), std::vector<std::string>(2, "Dados alterados. Deseja gravar o registro?"));
    EXPECT_EQ(this->Description(200), "Carnes bovinas");
}

TYPED_TEST(EditForms, ADeleteTheDatabaseRejectsRollsBackReachesTheErrorDialogAndShowsTheRowAgain) {
    this->Open();
    this->Goto(100);  // a group with items
    VclScript::AnswerDialog(mrYes);
    try {
        Exclui(*this->form_, this->grupos_);
    } catch (...) {
        this->application_->HandleException(nullptr);
    }
    EXPECT_FALSE(this->host_->InTransaction());
    EXPECT_EQ(this->ErrorDialogs(), 1);
    ASSERT_EQ(this->errors_.size(), 1u);
    EXPECT_NE(this->errors_[0].find("ORA-02292"), std::string::npos) << this->errors_[0];
    EXPECT_EQ(this->Groups(100), 1);
    EXPECT_EQ(this->History(100, "E"), 0);
    EXPECT_FALSE(this->grupos_->UpdatesPending());
    EXPECT_EQ(this->grupos_->RecordCount(), 3);
    EXPECT_TRUE(this->grupos_->Locate("CODIGO_GRUPO_ICMS", Variant(100.0), {})) << "the row is shown again";
}

TYPED_TEST(EditForms, ADeleteRunsOnlyOnYesAndCommitsWithItsHistory) {
    this->Open();
    this->HostExec("insert into TULVA_VEN.GRUPO_ICMS (CODIGO_GRUPO_ICMS, DESCRICAO) values (900, 'Sem itens')");
    this->grupos_->Close();
    this->grupos_->Open();
    for (int answer : {mrNo, mrYes}) {
        this->Goto(900);
        VclScript::AnswerDialog(answer);
        Exclui(*this->form_, this->grupos_);
    }
    EXPECT_EQ(this->Questions(), std::vector<std::string>(2, "Deseja excluir registro?"));
    EXPECT_EQ(this->Groups(900), 0);
    EXPECT_EQ(this->History(900, "E"), 1);
    EXPECT_FALSE(this->grupos_->UpdatesPending());
    EXPECT_EQ(this->grupos_->RecordCount(), 3);
}

TEST_F(EditForms5, ADeleteAnsweredInAdvanceRunsOnlyOnYes) {
    Open();
    HostExec("insert into TULVA_VEN.GRUPO_ICMS (CODIGO_GRUPO_ICMS, DESCRICAO) values (900, 'Sem itens')");
    grupos_->Close();
    grupos_->Open();
    for (int retorno : {mrNo, mrCancel, mrOk, 0}) {
        Goto(900);
        form_->ExcluiRegistro(grupos_, false, retorno);
        EXPECT_EQ(Groups(900), 1) << retorno;
    }
    form_->ExcluiRegistro(grupos_, false, mrYes);
    EXPECT_EQ(Groups(900), 0);
    EXPECT_TRUE(Questions().empty());
}

// What read-only mode touches, as the user sees it.
struct Locks {
    bool novo, grava, sair, imprime, novo1, grava1, sair1, adiciona1, grid1ReadOnly, grid2ReadOnly, onShow;
    bool operator==(const Locks&) const = default;
};

template <class Form> Locks LocksOf(const Form& form) {
    return {form.B_Novo->Enabled(),    form.B_Grava->Enabled(),       form.B_Sair->Enabled(),
            form.B_Imprime->Enabled(), form.Novo1->Enabled(),         form.Grava1->Enabled(),
            form.Sair1->Enabled(),     form.Adiciona1->Enabled(),     form.DBGrid1->ReadOnly(),
            form.DBGrid2->ReadOnly(),  static_cast<bool>(form.OnShow)};
}

void PrintTo(const Locks& l, std::ostream* os) {
    *os << "novo " << l.novo << " grava " << l.grava << " sair " << l.sair << " imprime " << l.imprime << " novo1 "
        << l.novo1 << " grava1 " << l.grava1 << " sair1 " << l.sair1 << " adiciona1 " << l.adiciona1 << " grid1 ro "
        << l.grid1ReadOnly << " grid2 ro " << l.grid2ReadOnly << " onShow " << l.onShow;
}

constexpr Locks kAsDesigned = {true, true, true, false, true, true, true, true, false, true, true};
constexpr Locks kReadOnly = {false, false, true, false, false, false, true, false, true, true, false};

TYPED_TEST(EditForms, AUserWithoutUpdateRightsSeesTheRecordReadOnlyAndTheNextNewRecordPutsEverythingBack) {
    this->Open(kReader, kReaderPassword);
    for (int readOnlyShowings : {1, 2}) {
        SCOPED_TRACE(readOnlyShowings);
        for (int i = 0; i < readOnlyShowings; ++i) {
            Locks seen{};
            int shows = -1;
            this->Goto(200);
            this->WhileShown([&](auto& form) {
                seen = LocksOf(form);
                shows = form.shows;
                if (readOnlyShowings == 1) {
                    const std::string file = LibraryForms::ScreenshotPath("edit_form_read_only_" + form.Name());
                    EXPECT_TRUE(VclScript::SaveImage(form, file));
                }
            });
            const int showsBefore = this->form_->shows;
            this->form_->AlteraRegistro(this->grupos_);
            EXPECT_EQ(seen, kReadOnly);
            EXPECT_EQ(shows, showsBefore + 1) << "the form's own OnShow ran before read-only mode";
            // B_Novo, B_Grava, B_Imprime; Novo1, Grava1, N1, Adiciona1, Modifica1,
            // Exclui1; DBGrid1, DBGrid2.
            EXPECT_EQ(this->form_->SavedObjectsCount, 1 + 11);
        }
        Locks seen{};
        this->WhileShown([&](auto& form) {
            seen = LocksOf(form);
            VclScript::AnswerDialog(mrNo);
            KeyboardKey(Qt::Key_Escape);
        });
        this->form_->NovoRegistro(this->grupos_);
        EXPECT_EQ(seen, kAsDesigned);
        EXPECT_EQ(this->form_->SavedObjectsCount, 0);
    }
    EXPECT_TRUE(this->errors_.empty());
}

TEST_F(EditForms5, AFormWithMoreControlsThanReadOnlyModeHoldsIsNotShownToAUserWithoutUpdateRights) {
    Open(kReader, kReaderPassword);
    auto* crowded = new TF_DetailGrid2(application_.get());
    for (int i = 0; i < 512; ++i) new TSpeedButton(crowded);
    Goto(200);
    std::string message;
    try {
        crowded->AlteraRegistro(grupos_);
    } catch (const Exception& e) {
        message = e.Message();
    }
    EXPECT_NE(message.find("tem controles demais para ser mostrado somente para leitura"), std::string::npos)
        << message;
    EXPECT_FALSE(crowded->Visible());
    EXPECT_TRUE(crowded->B_Novo->Enabled()) << "nothing was half done";
    EXPECT_EQ(crowded->SavedObjectsCount, 0);
    EXPECT_EQ(grupos_->State(), dsBrowse);
}

TYPED_TEST(EditForms, SaveAndNewSavesInsertsTheNextRowAndPreparesItAsOnShowing) {
    this->Open();
    int showsAfter = 0;
    TDataSetState state = dsInactive;
    this->WhileShown([&](auto& form) {
        this->Type(form.E_Codigo, "420");
        this->Type(form.E_Descricao, "Primeiro");
        const int shows = form.shows;
        KeyboardKey(Qt::Key_Insert);
        showsAfter = form.shows - shows;
        state = form.MainTable->State();
        VclScript::AnswerDialog(mrNo);
        KeyboardKey(Qt::Key_Escape);
    });
    this->form_->NovoRegistro(this->grupos_);
    EXPECT_EQ(showsAfter, 1);
    EXPECT_EQ(state, dsInsert);
    EXPECT_EQ(this->Groups(420), 1);
    EXPECT_EQ(this->grupos_->State(), dsBrowse);
}

TYPED_TEST(EditForms, TheLanguageOfTheLibraryTranslatesTheMenusAndTheQuestionsOfTheFifthGeneration) {
    this->Open();
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(3);
    const bool fifth = std::is_same_v<TypeParam, TF_DetailGrid5>;
    EXPECT_EQ(this->form_->Novo1->Caption(), "&New");
    EXPECT_EQ(this->form_->Sair1->Caption(), "E&xit");
    EXPECT_EQ(this->form_->Adiciona1->Caption(), "&Adds");
    EXPECT_EQ(this->form_->Exclui1->Caption(), "&Delete");
    EXPECT_EQ(this->form_->Grava1->Caption(), "&Grava");
    EXPECT_EQ(this->form_->B_Grava->Caption(), "&Grava");
    EXPECT_EQ(this->form_->B_Novo->Caption(), fifth ? "&New" : "&Novo");
    EXPECT_EQ(this->form_->siLang->GetText("IDS_1"), "Do you save record?");
    this->Goto(100);
    VclScript::AnswerDialog(mrNo);
    Exclui(*this->form_, this->grupos_);
    EXPECT_EQ(this->Questions(),
              std::vector<std::string>{fifth ? "Do you delete record?" : "Deseja excluir registro?"});
}

TEST_F(EditForms5, ATitleClickOrdersByTheColumnReplacingOnlyTheLinesFromTheOrderComment) {
    Open();
    TQuery*& query = form_->Q_Itens;
    query->ParamByName("SEQUENCIAL")->SetAsFloat(2);
    query->SQL()->Delete(query->SQL()->Count() - 1);  // no order of its own
    query->Open();
    const std::vector<std::string> head = {
        "select DESTINO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA",
        "  from TULVA_VEN.ITEM_GRUPO_ICMS", " where SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL"};
    auto lines = [&] {
        std::vector<std::string> all;
        for (int i = 0; i < query->SQL()->Count(); ++i) all.push_back(query->SQL()->Strings(i));
        return all;
    };
    auto expected = [&](const std::string& orderBy) {
        std::vector<std::string> all = head;
        all.insert(all.end(), {"/* Clausula WHERE */", "/* Clausula ORDER BY */", orderBy});
        return all;
    };
    form_->CliqueTitulo(form_->DBGrid1->Columns()[1]);
    EXPECT_EQ(lines(), expected("ORDER BY \"CODIGO_NATUREZA_OPERACAO\""));
    form_->CliqueTitulo(form_->DBGrid1->Columns()[0]);
    EXPECT_EQ(lines(), expected("ORDER BY \"DESTINO\""));
    EXPECT_TRUE(query->Active());
    std::vector<std::string> destinos;
    for (query->First(); !query->Eof(); query->Next()) destinos.push_back(query->FieldByName("DESTINO")->AsString());
    EXPECT_TRUE(std::is_sorted(destinos.begin(), destinos.end()));
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

// ------------------------------------------------------------ storage faults

// Every write, sync and lock request of a save (and of a delete), failed in
// turn: the rows are wholly saved or wholly as before, the user sees the
// error, and saving again saves exactly once.
TYPED_TEST(EditForms, AStorageFaultAtAnyStepOfASaveLeavesAllOrNothingAndARetrySavesOnce) {
    this->Open();
    int codigo = 500;
    // A clean save counts the calls; then each of them fails once.
    std::map<FaultyStorage::Call, int> calls;
    this->WhileShown([&](auto& form) {
        this->Type(form.E_Codigo, std::to_string(codigo));
        this->Type(form.E_Descricao, "Contagem");
        FaultyStorage::Reset();
        this->PressSave();
        for (FaultyStorage::Call call : FaultyStorage::kCalls) calls[call] = FaultyStorage::Count(call);
    });
    this->form_->NovoRegistro(this->grupos_);
    ASSERT_EQ(this->Groups(codigo), 1);
    EXPECT_GT(calls[FaultyStorage::Call::Write], 0);
    EXPECT_GT(calls[FaultyStorage::Call::Sync], 0);
    EXPECT_GT(calls[FaultyStorage::Call::Lock], 0);

    for (FaultyStorage::Call call : FaultyStorage::kCalls)
        for (int n = 1; n <= calls[call]; ++n) {
            SCOPED_TRACE(std::string(FaultyStorage::CallName(call)) + " " + std::to_string(n));
            ++codigo;
            const int dialogs = this->ErrorDialogs();
            bool fired = false, failed = false, allOrNothing = false;
            this->WhileShown([&](auto& form) {
                this->Type(form.E_Codigo, std::to_string(codigo));
                this->Type(form.E_Descricao, "Falha");
                FaultyStorage::Arm(call, n);
                this->PressSave();
                fired = FaultyStorage::Fired();
                failed = form.ModalResult() == mrNone;
                const int rows = this->Groups(codigo), history = this->History(codigo, "G");
                allOrNothing = rows == history && (rows == 0 || !failed);
                if (failed) this->PressSave();
            });
            this->form_->NovoRegistro(this->grupos_);
            EXPECT_TRUE(fired);
            EXPECT_TRUE(allOrNothing);
            EXPECT_EQ(this->ErrorDialogs() - dialogs, failed ? 1 : 0);
            EXPECT_EQ(this->Groups(codigo), 1);
            EXPECT_EQ(this->History(codigo, "G"), 1);
            EXPECT_EQ(this->grupos_->FieldByName("SEQUENCIAL_GRUPO_ICMS")->AsInteger(),
                      this->HostValue("select SEQUENCIAL_GRUPO_ICMS from TULVA_VEN.GRUPO_ICMS where "
                                      "CODIGO_GRUPO_ICMS = " +
                                      std::to_string(codigo))
                          .AsInteger())
                << "the key of the save that held";
            EXPECT_FALSE(this->grupos_->UpdatesPending());
            EXPECT_FALSE(this->host_->InTransaction());
        }
}

TYPED_TEST(EditForms, AStorageFaultAtAnyStepOfADeleteLeavesAllOrNothingAndARetryDeletesOnce) {
    this->Open();
    int codigo = 600;
    auto addGroup = [&] {
        ++codigo;
        this->HostExec("insert into TULVA_VEN.GRUPO_ICMS (CODIGO_GRUPO_ICMS, DESCRICAO) values (" +
                       std::to_string(codigo) + ", 'Excluir')");
        this->grupos_->Close();
        this->grupos_->Open();
        this->Goto(codigo);
    };
    auto remove = [&] {
        VclScript::AnswerDialog(mrYes);
        try {
            Exclui(*this->form_, this->grupos_);
            return true;
        } catch (...) {
            this->application_->HandleException(nullptr);
            return false;
        }
    };
    addGroup();
    FaultyStorage::Reset();
    ASSERT_TRUE(remove());
    std::map<FaultyStorage::Call, int> calls;
    for (FaultyStorage::Call call : FaultyStorage::kCalls) calls[call] = FaultyStorage::Count(call);
    EXPECT_GT(calls[FaultyStorage::Call::Write], 0);

    for (FaultyStorage::Call call : FaultyStorage::kCalls)
        for (int n = 1; n <= calls[call]; ++n) {
            SCOPED_TRACE(std::string(FaultyStorage::CallName(call)) + " " + std::to_string(n));
            addGroup();
            const int dialogs = this->ErrorDialogs();
            FaultyStorage::Arm(call, n);
            const bool deleted = remove();
            EXPECT_TRUE(FaultyStorage::Fired());
            const int rows = this->Groups(codigo), history = this->History(codigo, "E");
            EXPECT_EQ(rows + history, 1) << "wholly deleted or wholly as before";
            EXPECT_EQ(rows == 0, deleted);
            EXPECT_EQ(this->ErrorDialogs() - dialogs, deleted ? 0 : 1);
            if (!deleted) {
                this->Goto(codigo);
                EXPECT_TRUE(remove());
            }
            EXPECT_EQ(this->Groups(codigo), 0);
            EXPECT_EQ(this->History(codigo, "E"), 1);
            EXPECT_FALSE(this->grupos_->UpdatesPending());
            EXPECT_FALSE(this->host_->InTransaction());
        }
}

}  // namespace
}  // namespace tulva::testing
