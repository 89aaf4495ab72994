#include "library/LibraryApplication.h"
#include "library/U_TULVA.h"
#include "platform/dx/cxCalendar.h"
#include "platform/dx/cxDBEdit.h"
#include "platform/vcl/RxDBCtrl.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclScript.h"
#include "tests/plugin/LibraryDatabase.h"

#include <gmock/gmock.h>

#include <QBuffer>
#include <QImage>

#include <functional>
#include <memory>

namespace tulva::testing {
namespace {

struct SwitchCase {
    const char* classe;
    std::function<TWinControl*(TComponent* owner)> create;
    std::function<bool(TWinControl&)> readOnly;
    std::function<TColor(TWinControl&)> color;
    // Read-only turns the tab stop off; the enabled state is always left.
    bool tabStopOff = true;
    // Editable turns the control on and its tab stop on.
    bool enablesAndTabStop = true;
};

template <class C> SwitchCase Case(const char* classe, bool tabStopOff = true) {
    return {classe, [](TComponent* owner) { return new C(owner); },
            [](TWinControl& c) { return static_cast<C&>(c).ReadOnly(); }, [](TWinControl& c) { return c.Color(); },
            tabStopOff};
}

template <class C> SwitchCase CaseCx(const char* classe, bool enablesAndTabStop = true) {
    return {classe,
            [](TComponent* owner) { return new C(owner); },
            [](TWinControl& c) { return static_cast<C&>(c).Properties().ReadOnly(); },
            [](TWinControl& c) { return static_cast<C&>(c).Style().Color(); },
            enablesAndTabStop,
            enablesAndTabStop};
}

class MeuDBEdit : public TDBEdit {
public:
    using TDBEdit::TDBEdit;
};

TEST(HabilitaEdicao, SwitchesEachClassOfItsTable) {
    const SwitchCase cases[] = {
        Case<TEdit>("TEdit"),
        Case<TDBEdit>("TDBEdit"),
        Case<TMemo>("TMemo", false),
        Case<TDBMemo>("TDBMemo", false),
        Case<TDBLookupComboBox>("TDBLookupComboBox"),
        Case<TDBComboBox>("TDBComboBox"),
        Case<TDBDateEdit>("TDBDateEdit"),
        CaseCx<TcxDateEdit>("TcxDateEdit"),
        CaseCx<TcxDBDateEdit>("TcxDBDateEdit"),
        CaseCx<TcxDBCalcEdit>("TcxDBCalcEdit"),
        CaseCx<TcxDBMemo>("TcxDBMemo", false),
    };
    TForm form(nullptr);
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.classe);
        TWinControl* control = c.create(&form);
        control->SetEnabled(false);
        control->SetTabStop(true);

        HabilitaEdicao(control, false);
        EXPECT_TRUE(c.readOnly(*control));
        EXPECT_EQ(control->TabStop(), !c.tabStopOff);
        EXPECT_EQ(c.color(*control), clMenu);
        EXPECT_FALSE(control->Enabled()) << "read-only leaves the enabled state";

        control->SetTabStop(false);
        HabilitaEdicao(control, true);
        EXPECT_FALSE(c.readOnly(*control));
        EXPECT_EQ(control->TabStop(), c.enablesAndTabStop);
        EXPECT_EQ(c.color(*control), clWhite);
        EXPECT_EQ(control->Enabled(), c.enablesAndTabStop);
    }
}

TEST(HabilitaEdicao, LeavesADerivedClassAlone) {
    TForm form(nullptr);
    auto* edit = new MeuDBEdit(&form);
    const TColor before = edit->Color();
    HabilitaEdicao(edit, false);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_TRUE(edit->TabStop());
    EXPECT_EQ(edit->Color(), before);
}

class FormRoutines : public LibraryDatabase {
protected:
    void SetUp() override {
        LibraryDatabase::SetUp();
        AttachLibrary();
        VclScript::Reset();
        VclScript::SetScripted(true);
    }
    void TearDown() override {
        VclScript::Reset();
        FreeLibraryApplication();
        LibraryDatabase::TearDown();
    }
};

class HabilitaDiferimentoTest : public FormRoutines {
protected:
    void SetUp() override {
        FormRoutines::SetUp();
        query_ = new TQuery(&form_);
        query_->SetDatabaseName("Data_Base");
        query_->SQL()->SetText("select * from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = 3");
        query_->SetUpdateObject(new TUpdateSQL(&form_));
        query_->SetCachedUpdates(true);
        query_->Open();
        source_ = new TDataSource(&form_);
        source_->SetDataSet(query_);
        edit_ = new TDBEdit(&form_);
        edit_->SetDataSource(source_);
        edit_->SetDataField("ALIQUOTA");
    }
    TForm form_{nullptr};
    TQuery* query_ = nullptr;
    TDataSource* source_ = nullptr;
    TDBEdit* edit_ = nullptr;
};

TEST_F(HabilitaDiferimentoTest, TakesTheFlagOfTheCstWhenAskedTo) {
    query_->Edit();
    edit_->SetEnabled(false);
    HabilitaDiferimento("051", edit_, -1);
    EXPECT_TRUE(edit_->Enabled());
    EXPECT_EQ(edit_->Color(), clWhite);
    EXPECT_EQ(query_->FieldByName("ALIQUOTA")->AsFloat(), 12);

    HabilitaDiferimento("020", edit_, -1);
    EXPECT_FALSE(edit_->Enabled());
    EXPECT_EQ(edit_->Color(), clMenu);
    EXPECT_EQ(query_->FieldByName("ALIQUOTA")->AsFloat(), 0);
}

TEST_F(HabilitaDiferimentoTest, AnExplicitFlagSendsNoQuery) {
    query_->Edit();
    TakeSentSql();
    HabilitaDiferimento("051", edit_, 0);
    EXPECT_FALSE(edit_->Enabled());
    EXPECT_EQ(query_->FieldByName("ALIQUOTA")->AsFloat(), 0);
    EXPECT_THAT(TakeSentSql(), ::testing::IsEmpty());
}

TEST_F(HabilitaDiferimentoTest, AnUnknownCstFailsAndLeavesTheEditAsItWas) {
    query_->Edit();
    EXPECT_THROW(HabilitaDiferimento("999", edit_, -1), Exception);
    EXPECT_TRUE(edit_->Enabled());
    EXPECT_EQ(query_->FieldByName("ALIQUOTA")->AsFloat(), 12);
}

TEST_F(HabilitaDiferimentoTest, DisablingOutsideEditStateFailsWithTheDatasetsError) {
    EXPECT_THROW(HabilitaDiferimento("", edit_, 0), EDatabaseError);
    query_->Close();
    EXPECT_THROW(HabilitaDiferimento("", edit_, 0), EDatabaseError) << "no field to zero";
}

TEST_F(FormRoutines, VerificaCategoriaPedidoTellsUnknownAndInactiveCategories) {
    EXPECT_TRUE(VerificaCategoriaPedido(0));
    EXPECT_THAT(TakeSentSql(), ::testing::IsEmpty()) << "0 needs no query";
    EXPECT_TRUE(VerificaCategoriaPedido(1));
    EXPECT_FALSE(VerificaCategoriaPedido(99));
    EXPECT_FALSE(VerificaCategoriaPedido(5));

    const auto& shown = VclScript::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Kind, VclScript::ShownKind::MessageBox);
    EXPECT_EQ(shown[0].Text, "Categoria não cadastrada!");
    EXPECT_EQ(shown[0].Caption, "Atenção");
    EXPECT_EQ(shown[0].Type, MB_ICONWARNING);
    EXPECT_EQ(shown[1].Text, "Atenção! Esta categoria está desativada!");
    EXPECT_EQ(shown[1].Caption, "Atenção");
    EXPECT_EQ(shown[1].Type, MB_ICONERROR);
}

TEST_F(FormRoutines, LogotipoEmpresaGivesTheCurrentCompanysPicture) {
    HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
    EXPECT_EQ(LogotipoEmpresa(), nullptr) << "no logo stored";

    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    auto store = [&](const std::string& bytes) {
        auto statement = host_->Prepare(
            "UPDATE TULVA_FIS.EMPRESA SET LOGOTIPO = :logo WHERE CODIGO_EMPRESA = TULVA.PKG_TULVA.GET_EMPRESA");
        statement->BindBlob("logo", bytes);
        statement->Execute();
    };
    store(png.toStdString());
    const std::unique_ptr<TBitmap> logo = LogotipoEmpresa();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Width(), 3);
    EXPECT_EQ(logo->Height(), 2);

    store("no picture");
    EXPECT_EQ(LogotipoEmpresa(), nullptr) << "a picture that cannot be loaded is swallowed";
}

}  // namespace
}  // namespace tulva::testing
