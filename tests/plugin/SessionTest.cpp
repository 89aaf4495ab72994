#include "library/LibraryApplication.h"
#include "library/LibraryFormat.h"
#include "plugin/Tulva.h"
#include "plugin/U_Erro.h"
#include "library/U_TULVA.h"
#include "platform/dx/dxUnitsLoader.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/VclScript.h"
#include "tests/plugin/LibraryDatabase.h"

#include <gmock/gmock.h>

#include <exception>
#include <memory>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kOneSecond = 1.0 / 86400;

// The library as its start routine leaves it, on a host connection.
class Session : public LibraryDatabase {
protected:
    void SetUp() override {
        LibraryDatabase::SetUp();
        // The start routine makes its own data module.
        DataModule_Library = nullptr;
        dataModule_.reset();
        VclScript::Reset();
        VclScript::SetScripted(true);
        LibInit();
        ConnectHost();
    }
    void TearDown() override {
        LibExit();
        LibUnload();
        VclScript::Reset();
        LibraryDatabase::TearDown();
    }

    TDatabase& Database1() { return *DataModule_Library->Database1; }
    int Language() { return DataModule_Library->siLangDispatcher_Main->ActiveLanguage(); }

    void WriteSession(const dbengine::ConnectionParams& params) { erpdb::WriteSessionParameters(*host_, params); }
    int SessionRows() { return HostValue("select count(*) from tulva.tulva_session").AsInteger(); }

    int ShownOf(VclScript::ShownKind kind) {
        int count = 0;
        for (const VclScript::ShownItem& item : VclScript::Shown()) count += item.Kind == kind;
        return count;
    }
};

TEST_F(Session, StartsWithItsObjectsOwnedByTheLibrarysApplication) {
    TApplication& application = LibraryApplication();
    EXPECT_EQ(application.ComponentCount(), 1) << "the data module; the dialogs are made on first use";
    EXPECT_EQ(DataModule_Library->Owner(), &application);
    EXPECT_EQ(DialogoErro().Owner(), &application);
    EXPECT_FALSE(Database1().Connected());
    EXPECT_EQ(Database1().Params()->Count(), 21) << "its stored settings";
    EXPECT_FALSE(application.OnException);
    EXPECT_EQ(Language(), 1);
    EXPECT_EQ(LibraryFormatSettings().ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->Languages(),
              (std::vector<std::string>{"Portuguese", "Spanish", "English"}));
    EXPECT_NE(DataModule_Library->Main_StyleRepository->FindStyle("cxStyle23"), nullptr);
    EXPECT_EQ(DataModule_Library->Main_StyleRepository->FindStyleSheet("Default2")->Caption(), "Windows Standard");
    EXPECT_FALSE(DataModule_Library->cxLocalizer->Active()) << "no translation file beside the program";
}

TEST_F(Session, DBSyncWithoutSessionRowsAttachesWithNoParams) {
    DBSync(host_);
    EXPECT_TRUE(LibraryApplication().HandleAllocated());
    EXPECT_TRUE(LibraryApplication().OnException);
    EXPECT_EQ(Database1().Handle(), host_);
    EXPECT_EQ(Database1().Params()->Count(), 0);
    EXPECT_EQ(Language(), 1);
    EXPECT_THAT(TakeSentSql(),
                ElementsAre("select * from tulva.tulva_session where name like '*BDE*%' order by n_value\r\n",
                            "delete tulva.tulva_session where name like '*BDE*%'\r\n"));
}

TEST_F(Session, DBSyncTakesTheHostsSessionRowsAndDeletesThem) {
    WriteSession({{"SERVER NAME", kAlias}, {"USER NAME", kUser}, {"LANGUAGE", "2"}, {"DEFAULT COMPANY", "4"}});
    HostExec("insert into tulva.tulva_session (name, c_value, n_value) values ('X*BDE*Y', 'z', 99)");
    DBSync(host_);
    EXPECT_EQ(Database1().Params()->Text(), std::string("SERVER NAME=") + kAlias + "\r\nUSER NAME=" + kUser +
                                                "\r\nLANGUAGE=2\r\nDEFAULT COMPANY=4\r\n");
    EXPECT_EQ(Language(), 2);
    EXPECT_EQ(Database1().Handle(), host_);
    EXPECT_EQ(SessionRows(), 1) << "a name with the prefix only in its middle stays";
    EXPECT_EQ(UsuarioBanco(), kUser) << "queries run on the host's connection";
}

TEST_F(Session, TheLanguageComesFromTheSessionDefaultingToPortuguese) {
    struct Case {
        const char* language;
        int expected;
        const char* standardCaption;  // the class library's texts follow
    };
    for (const Case& c : {Case{"2", 2, "Confirmación"}, Case{"3", 3, "Confirm"}, Case{"espanhol", 1, "Confirmação"},
                          Case{"", 1, "Confirmação"}, Case{nullptr, 1, "Confirmação"}}) {
        SCOPED_TRACE(c.language ? c.language : "no LANGUAGE row");
        dbengine::ConnectionParams params = {{"USER NAME", kUser}};
        if (c.language) params.push_back({"LANGUAGE", c.language});
        WriteSession(params);
        DBSync(host_);
        EXPECT_EQ(Language(), c.expected);
        EXPECT_EQ(MessageDlgCaption(mtConfirmation), c.standardCaption);
    }
}

TEST_F(Session, ASecondDBSyncClosesTheDatasetsAndReplacesTheParams) {
    WriteSession({{"LANGUAGE", "3"}});
    DBSync(host_);
    TQuery query(nullptr);
    query.SetDatabaseName("Data_Base");
    query.SQL()->SetText("select * from tulva_ven.grupo_icms");
    query.Open();

    DBSync(host_);
    EXPECT_FALSE(query.Active());
    EXPECT_EQ(Database1().Params()->Count(), 0) << "the rows went with the first call";
    EXPECT_EQ(Language(), 1);
    EXPECT_EQ(Database1().Handle(), host_);
}

TEST_F(Session, AFailedAttachKeepsTheStoredParamsAndTheErrorDialog) {
    auto other = dbengine::EngineSession::Create("Outra");
    dbengine::hDBIDb foreign =
        other->OpenDatabase("ORACLE", {{"SERVER NAME", kAlias}, {"USER NAME", kUser}, {"PASSWORD", kPassword}});
    struct Case {
        const char* why;
        dbengine::hDBIDb handle;
        const char* message;
    };
    auto* invalid = reinterpret_cast<dbengine::hDBIDb>(&foreign);
    for (const Case& c : {Case{"no open database", invalid, "Invalid handle to the function."},
                          Case{"another engine session", foreign, "Database handle owned by a different session"}}) {
        SCOPED_TRACE(c.why);
        WriteSession({{"LANGUAGE", "2"}});
        try {
            DBSync(c.handle);
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& error) {
            EXPECT_THAT(error.Message(), ::testing::HasSubstr(c.message));
        }
        EXPECT_FALSE(Database1().Connected());
        EXPECT_EQ(Database1().Params()->Count(), 21);
        EXPECT_EQ(Language(), 1);
        EXPECT_TRUE(LibraryApplication().OnException);
        EXPECT_EQ(SessionRows(), 1) << "nothing was read";
    }
}

TEST(RelogioDivergente, AllowsThreeHoursEitherWay) {
    const TDateTime servidor = EncodeDate(2026, 12, 15) + EncodeTime(10, 0, 0, 0);
    struct Case {
        double offset;
        bool divergente;
    };
    for (const Case& c : {Case{0, false}, Case{0.125, false}, Case{-0.125, false}, Case{0.125 + kOneSecond, true},
                          Case{-0.125 - kOneSecond, true}}) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(RelogioDivergente(servidor + c.offset, servidor), c.divergente);
    }
}

class GrupoIcms : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        DBSync(host_);
    }
    // The server clock, fixed relative to the local clock now.
    void ServerAhead(double days) { driver_->SetServerClock(erpdb::ServerClock::FixedAt(Now() + days)); }
};

// The local clock moves on between the test setting the server's clock and
// the library reading both: the cases on the edge keep half a second of
// room on the side the local clock moves to. The edge itself is above.
TEST_F(GrupoIcms, TheModalFormRunsOnlyWhileTheClocksAgree) {
    struct Case {
        const char* why;
        double serverAhead;
        bool shown;
    };
    for (const Case& c :
         {Case{"local exactly behind", 0.125, true}, Case{"local exactly ahead", -0.125 + kOneSecond / 2, true},
          Case{"a second further behind", 0.125 + kOneSecond, false},
          Case{"a second further ahead", -0.125 - kOneSecond, false}}) {
        SCOPED_TRACE(c.why);
        VclScript::ClearShown();
        ServerAhead(c.serverAhead);
        const int owned = LibraryApplication().ComponentCount();
        executa_grupo_icms(true);
        EXPECT_EQ(ShownOf(VclScript::ShownKind::ModalForm), c.shown ? 1 : 0);
        EXPECT_EQ(ShownOf(VclScript::ShownKind::MessageDialog), c.shown ? 0 : 1);
        if (!c.shown) {
            EXPECT_EQ(VclScript::Shown().back().Text, "Data/hora do servidor é muito diferente do computador local.");
            EXPECT_EQ(VclScript::Shown().back().Type, mtWarning);
        }
        EXPECT_EQ(F_Grupo_Icms, nullptr);
        EXPECT_EQ(LibraryApplication().ComponentCount(), owned)
            << "the form was freed; the start routine's objects stay";
    }
}

TEST_F(GrupoIcms, TheModalFormIsTheTaxGroupList) {
    std::string caption;
    VclScript::OnModalForm([&](TCustomForm& form) {
        caption = form.Caption();
        EXPECT_EQ(&form, F_Grupo_Icms);
        EXPECT_NE(dynamic_cast<TF_Grupo_Icms*>(&form), nullptr);
        EXPECT_EQ(form.Owner(), &LibraryApplication());
    });
    executa_grupo_icms(true);
    EXPECT_EQ(caption, "Grupo Icms");
    EXPECT_EQ(F_Grupo_Icms, nullptr);
}

TEST_F(GrupoIcms, AServerClockThatFailsReturnsToTheHostAndFreesTheForm) {
    // Detached with no settings, the clock's query cannot connect.
    Database1().SetHandle(nullptr);
    Database1().Params()->Clear();
    const int owned = LibraryApplication().ComponentCount();
    EXPECT_THROW(executa_grupo_icms(true), EDatabaseError);
    EXPECT_EQ(F_Grupo_Icms, nullptr);
    EXPECT_EQ(LibraryApplication().ComponentCount(), owned);
}

TEST_F(GrupoIcms, ModelessFormsStayAndHideWhenClosed) {
    const int owned = LibraryApplication().ComponentCount();
    executa_grupo_icms(false);
    TF_Grupo_Icms* first = F_Grupo_Icms;
    executa_grupo_icms(false);
    TF_Grupo_Icms* second = F_Grupo_Icms;
    ASSERT_NE(first, second);
    EXPECT_TRUE(first->Visible());
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ(ShownOf(VclScript::ShownKind::ModalForm), 0);

    first->Close();
    LibraryApplication().ProcessMessages();
    EXPECT_FALSE(first->Visible());
    EXPECT_TRUE(second->Visible());
    EXPECT_EQ(LibraryApplication().ComponentCount(), owned + 2) << "hidden, still owned";
    EXPECT_EQ(F_Grupo_Icms, second);
}

TEST_F(Session, LibExitClearsAndFreesItsObjectsAndFinalizesTheGridSuite) {
    int finalized = 0;
    dxUnitsLoader().AddUnit({}, [&] { ++finalized; });
    dxInitialize();
    LibExit();
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(finalized, 1);
    EXPECT_EQ(dxUnitsLoader().UnitCount(), 0);
    EXPECT_NO_THROW(dxUnitsLoader().CheckFinalized());
    EXPECT_EQ(LibraryApplication().ComponentCount(), 0);
    EXPECT_THROW(DBSync(host_), Exception) << "no session after LibExit";
}

TEST_F(Session, ErrorsShareOneDialogMadeAtTheFirstAndGetTheDefaultBoxAfterLibExit) {
    DBSync(host_);
    const auto raise = [] {
        LibraryApplication().HandleException(nullptr, std::make_exception_ptr(Exception("ORA-00054: resource busy")));
    };
    EXPECT_EQ(F_Erro, nullptr);
    raise();
    const TF_Erro* dialog = F_Erro;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Owner(), &LibraryApplication());
    raise();
    EXPECT_EQ(F_Erro, dialog);
    ASSERT_EQ(ShownOf(VclScript::ShownKind::ModalForm), 2);
    EXPECT_EQ(VclScript::Shown().back().Text, "F_Erro");

    LibExit();
    raise();
    EXPECT_EQ(F_Erro, nullptr) << "not made anew";
    EXPECT_EQ(VclScript::Shown().back().Kind, VclScript::ShownKind::MessageBox);
    EXPECT_EQ(VclScript::Shown().back().Text, "ORA-00054: resource busy.");
}

}  // namespace
}  // namespace tulva::testing
