#include "TestDatabase.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <sstream>
#include <utility>

using ::testing::ElementsAre;

namespace {

class DataSetTest : public DbTablesTest {};

TEST_F(DataSetTest, FieldClassesFollowTheDeclaredTypes) {
    auto query = Query({"select SEQUENCIAL, DESCRICAO, SIGLA, DATA, OBS, NOTAS, FOTO,",
                        "       CODIGO + 1 SOMA, 'x' TEXTO, SYSDATE AGORA", "  from GRUPO"});
    query->Open();
    struct Expected {
        const char* field;
        const char* className;
        TFieldType dataType;
        int size;
    };
    const Expected cases[] = {
        {"SEQUENCIAL", "TFloatField", ftFloat, 0}, {"DESCRICAO", "TStringField", ftString, 30},
        {"SIGLA", "TStringField", ftString, 3},    {"DATA", "TDateTimeField", ftDateTime, 0},
        {"OBS", "TMemoField", ftMemo, 0},          {"NOTAS", "TMemoField", ftMemo, 0},
        {"FOTO", "TBlobField", ftBlob, 0},         {"SOMA", "TFloatField", ftFloat, 0},
        {"TEXTO", "TStringField", ftString, 0},    {"AGORA", "TDateTimeField", ftDateTime, 0},
    };
    ASSERT_EQ(query->FieldCount(), 10);
    for (const auto& c : cases) {
        TField* field = query->FieldByName(c.field);
        EXPECT_EQ(field->ClassName(), c.className) << c.field;
        EXPECT_EQ(field->DataType(), c.dataType) << c.field;
        EXPECT_EQ(field->Size(), c.size) << c.field;
    }
    EXPECT_EQ(query->FieldByName("SEQUENCIAL")->Value().Type(), varDouble);
    EXPECT_EQ(query->Fields()[1], query->FindField("descricao"));
}

// What the database keeps in another kind than its column's (another
// program wrote it: a session's text is converted to its column's kind)
// takes its field's kind as it is fetched. A value a field refuses fails the
// open only once the read has ended: no lock of the read outlives the failure.
class KeptOfAnotherKind : public DataSetTest {
protected:
    void WrittenByAnotherProgram(const char* sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
};

TEST_F(KeptOfAnotherKind, FetchedValuesTakeTheKindsOfTheirFields) {
    dbengine::EngineSession& engine = dbengine::EngineSession::Default();
    dbengine::hDBIDb other = engine.OpenDatabase("TESTDB", EngineParams());
    other->SetLockWait([](int) { return false; });
    WrittenByAnotherProgram("update GRUPO set DATA = '15/12/2026' where SEQUENCIAL = 2");
    auto query = Query({"select CODIGO + 1 SOMA, DATA from GRUPO order by SEQUENCIAL"});
    query->Open();
    query->Next();
    EXPECT_EQ(query->FieldByName("SOMA")->Value().Type(), varDouble);
    EXPECT_EQ(query->FieldByName("SOMA")->AsFloat(), 21);
    EXPECT_EQ(query->FieldByName("DATA")->Value().Type(), varDate);
    EXPECT_EQ(query->FieldByName("DATA")->AsString(), "15/12/2026");
    query->Close();

    WrittenByAnotherProgram("update GRUPO set CODIGO = 'abc' where SEQUENCIAL = 1");
    auto refusing = Query({"select SEQUENCIAL, CODIGO from GRUPO order by SEQUENCIAL"});
    refusing->Prepare();
    try {
        refusing->Open();
        ADD_FAILURE() << "opened";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
    }
    EXPECT_FALSE(refusing->Active());
    EXPECT_EQ(refusing->FieldCount(), 0);
    EXPECT_NO_THROW(other->Prepare("update GRUPO set DESCRICAO = 'Delta' where SEQUENCIAL = 3")->Execute());
    engine.CloseDatabase(other);
}

// An integer no double holds stays as stored, in the column itself and
// in an expression of it, and shows every digit; it still reads as its
// nearest double. One that a double holds (a real written) arrives a double.
TEST_F(KeptOfAnotherKind, IntegersPastADoublesDigitsStayAsStored) {
    WrittenByAnotherProgram(
        "update GRUPO set CODIGO = 12345678901234567 where SEQUENCIAL = 1;"
        "update GRUPO set CODIGO = -999999999999999999 where SEQUENCIAL = 2;"
        "update GRUPO set CODIGO = 12345678901234567.0 where SEQUENCIAL = 3");
    auto query = Query({"select CODIGO, CODIGO * 1 VEZES_UM from GRUPO order by SEQUENCIAL"});
    query->Open();
    const std::int64_t stored[] = {12345678901234567, -999999999999999999, 12345678901234568};
    for (const std::int64_t value : stored) {
        SCOPED_TRACE(value);
        for (const char* name : {"CODIGO", "VEZES_UM"}) {
            TField& field = *query->FieldByName(name);
            const bool held = static_cast<std::int64_t>(static_cast<double>(value)) == value;
            EXPECT_EQ(field.Value().Type(), held ? varDouble : varInteger) << name;
            EXPECT_EQ(field.Value().AsInteger(), value) << name;
            EXPECT_EQ(field.AsFloat(), static_cast<double>(value)) << name;
            EXPECT_EQ(field.DisplayText(), std::to_string(value)) << name;
        }
        query->Next();
    }
}

TEST_F(DataSetTest, NavigatesTheRowsInOrder) {
    auto query = Query({"select CODIGO from GRUPO order by CODIGO"});
    query->Open();
    EXPECT_TRUE(query->Bof());
    EXPECT_FALSE(query->Eof());
    EXPECT_EQ(query->RecordCount(), 3);
    std::vector<int> codes;
    for (; !query->Eof(); query->Next()) codes.push_back(query->FieldByName("CODIGO")->AsInteger());
    EXPECT_THAT(codes, ElementsAre(10, 20, 30));
    EXPECT_EQ(query->RecNo(), 3);
    query->Prior();
    EXPECT_EQ(query->RecNo(), 2);
    EXPECT_FALSE(query->Eof());
    query->First();
    query->Prior();
    EXPECT_TRUE(query->Bof());
    EXPECT_EQ(query->RecNo(), 1);
    query->Last();
    EXPECT_TRUE(query->Eof());
    EXPECT_EQ(query->FieldByName("CODIGO")->AsInteger(), 30);
    const TBookmark last = query->GetBookmark();
    query->First();
    const TBookmark first = query->GetBookmark();
    query->GotoBookmark(last);
    EXPECT_EQ(query->RecNo(), 3);
    EXPECT_LT(query->CompareBookmarks(first, last), 0);
    EXPECT_TRUE(query->BookmarkValid(first));
}

TEST_F(DataSetTest, AnEmptyResultIsBofAndEof) {
    auto query = Query({"select CODIGO from GRUPO where CODIGO < 0"});
    query->Open();
    EXPECT_TRUE(query->IsEmpty());
    EXPECT_TRUE(query->Bof() && query->Eof());
    EXPECT_EQ(query->RecNo(), -1);
    EXPECT_EQ(query->FieldByName("CODIGO")->AsInteger(), 0);
    EXPECT_TRUE(query->FieldByName("CODIGO")->IsNull());
}

TEST_F(DataSetTest, LocateMatchesByValueAndOptions) {
    auto query = Query({"select CODIGO, DESCRICAO from GRUPO order by CODIGO"});
    query->Open();
    struct Case {
        const char* fields;
        std::vector<Variant> values;
        TLocateOptions options;
        int recNo;  // 0: not found
    };
    const Case cases[] = {
        {"DESCRICAO", {Variant("beta")}, {}, 0},
        {"DESCRICAO", {Variant("beta")}, {loCaseInsensitive}, 2},
        {"DESCRICAO", {Variant("Ga")}, {loPartialKey}, 3},
        {"DESCRICAO", {Variant("ga")}, {loPartialKey}, 0},
        {"CODIGO", {Variant(20)}, {}, 2},
        {"CODIGO", {Variant("30")}, {}, 3},
        {"CODIGO;DESCRICAO", {Variant(10), Variant("Alfa")}, {}, 1},
        {"CODIGO;DESCRICAO", {Variant(10), Variant("Beta")}, {}, 0},
    };
    for (const auto& c : cases) {
        query->SetRecNo(2);
        const bool found = query->Locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.recNo != 0) << c.fields << " " << c.values[0].AsString();
        EXPECT_EQ(query->RecNo(), c.recNo != 0 ? c.recNo : 2) << c.fields;
    }
}

class EventLog {
public:
    void Bind(TQuery& query) {
        auto log = [this](const char* name) { return [this, name](TDataSet*) { entries.push_back(name); }; };
        query.BeforeOpen = log("BeforeOpen");
        query.AfterOpen = log("AfterOpen");
        query.BeforeInsert = log("BeforeInsert");
        query.AfterInsert = log("AfterInsert");
        query.OnNewRecord = log("OnNewRecord");
        query.BeforeEdit = log("BeforeEdit");
        query.AfterEdit = log("AfterEdit");
        query.BeforePost = log("BeforePost");
        query.AfterPost = log("AfterPost");
        query.BeforeCancel = log("BeforeCancel");
        query.AfterCancel = log("AfterCancel");
        query.BeforeDelete = log("BeforeDelete");
        query.AfterDelete = log("AfterDelete");
        query.BeforeScroll = log("BeforeScroll");
        query.AfterScroll = log("AfterScroll");
        query.BeforeClose = log("BeforeClose");
        query.AfterClose = log("AfterClose");
    }
    std::vector<std::string> Take() { return std::exchange(entries, {}); }
    std::vector<std::string> entries;
};

TEST_F(DataSetTest, StatesAndEventsFollowTheClassLibrary) {
    auto query = EditableQuery();
    EventLog log;
    log.Bind(*query);
    query->Open();
    EXPECT_THAT(log.Take(), ElementsAre("BeforeOpen", "AfterOpen", "AfterScroll"));
    EXPECT_EQ(query->State(), dsBrowse);

    query->Next();
    query->Insert();
    EXPECT_THAT(log.Take(), ElementsAre("BeforeScroll", "AfterScroll", "BeforeInsert", "BeforeScroll", "OnNewRecord",
                                        "AfterInsert", "AfterScroll"));
    EXPECT_EQ(query->State(), dsInsert);
    EXPECT_FALSE(query->Modified());
    EXPECT_EQ(query->UpdateStatus(), usInserted);
    query->FieldByName("SEQUENCIAL")->SetAsInteger(4);
    query->FieldByName("CODIGO")->SetAsInteger(40);
    EXPECT_TRUE(query->Modified());
    query->Post();
    EXPECT_THAT(log.Take(), ElementsAre("BeforePost", "AfterPost"));
    EXPECT_EQ(query->State(), dsBrowse);
    EXPECT_EQ(query->RecNo(), 2);
    EXPECT_EQ(query->RecordCount(), 4);

    query->Edit();
    EXPECT_EQ(query->State(), dsEdit);
    query->FieldByName("DESCRICAO")->SetAsString("Nova");
    query->Cancel();
    EXPECT_THAT(log.Take(), ElementsAre("BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel"));
    EXPECT_EQ(query->FieldByName("DESCRICAO")->AsString(), "");

    query->Append();
    query->Cancel();
    EXPECT_EQ(query->RecordCount(), 4);
    EXPECT_EQ(query->RecNo(), 2);
    log.Take();

    query->Delete();
    EXPECT_THAT(log.Take(), ElementsAre("BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"));
    EXPECT_EQ(query->RecordCount(), 3);
    EXPECT_EQ(query->FieldByName("CODIGO")->AsInteger(), 20);

    query->Close();
    EXPECT_THAT(log.Take(), ElementsAre("BeforeClose", "AfterClose"));
    EXPECT_EQ(query->State(), dsInactive);
}

TEST_F(DataSetTest, MovingPostsAModifiedRecordAndCancelsAnUnmodifiedOne) {
    auto query = EditableQuery();
    query->Open();
    query->Edit();
    query->Next();
    EXPECT_FALSE(query->UpdatesPending());
    query->Edit();
    query->FieldByName("DESCRICAO")->SetAsString("Outra");
    query->Next();
    EXPECT_EQ(query->State(), dsBrowse);
    EXPECT_TRUE(query->UpdatesPending());
    query->Prior();
    EXPECT_EQ(query->UpdateStatus(), usModified);
    EXPECT_EQ(query->FieldByName("DESCRICAO")->AsString(), "Outra");
    EXPECT_EQ(query->FieldByName("DESCRICAO")->OldValue().AsString(), "Beta");
}

TEST_F(DataSetTest, EditOfAnEmptyDatasetInserts) {
    auto query = Query({"select SEQUENCIAL, CODIGO, DESCRICAO, FOTO from GRUPO where 1 = 0"});
    query->SetCachedUpdates(true);
    query->SetUpdateObject(update_.get());
    query->Open();
    query->Edit();
    EXPECT_EQ(query->State(), dsInsert);
    EXPECT_TRUE(query->FieldByName("DESCRICAO")->OldValue().IsNull());
}

TEST_F(DataSetTest, MisuseRaisesTheClassLibraryErrors) {
    auto query = Query({"select CODIGO from GRUPO"});
    query->SetName("Q_Grupo");
    auto message = [](auto&& action) {
        try {
            action();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { query->RecordCount(); }), "Q_Grupo: Cannot perform this operation on a closed dataset");
    query->Open();
    EXPECT_EQ(message([&] { query->Edit(); }), "Q_Grupo: Cannot modify a read-only dataset");
    EXPECT_EQ(message([&] { query->FieldByName("CODIGO")->SetAsInteger(1); }),
              "Q_Grupo: Dataset not in edit or insert mode");
    EXPECT_EQ(message([&] { query->Post(); }), "Q_Grupo: Dataset not in edit or insert mode");
    EXPECT_EQ(message([&] { query->FieldByName("NADA"); }), "Q_Grupo: Field 'NADA' not found");
    EXPECT_EQ(message([&] { query->SetCachedUpdates(true); }),
              "Q_Grupo: Cannot perform this operation on an open dataset");
    EXPECT_EQ(message([&] { query->ExecSQL(); }), "Q_Grupo: Cannot perform this operation on an open dataset");
}

TEST_F(DataSetTest, FieldsConvertWithTheFormatSettingsOfTheDatabase) {
    auto query = Query({"select 1234.5 VALOR, CODIGO, DATA from GRUPO where CODIGO = 10"});
    query->SetCachedUpdates(true);
    query->SetUpdateObject(update_.get());
    query->Open();
    auto* valor = dynamic_cast<TFloatField*>(query->FieldByName("VALOR"));
    ASSERT_NE(valor, nullptr);
    EXPECT_EQ(valor->AsString(), "1234,5");
    EXPECT_EQ(valor->DisplayText(), "1234,5");
    valor->SetDisplayFormat(",0.00");
    EXPECT_EQ(valor->DisplayText(), "1.234,50");
    EXPECT_EQ(valor->Text(), "1234,50") << "edited without the thousand separators it shows";
    valor->SetEditFormat("0.00");
    EXPECT_EQ(valor->Text(), "1234,50");

    auto* data = dynamic_cast<TDateTimeField*>(query->FieldByName("DATA"));
    ASSERT_NE(data, nullptr);
    query->Edit();
    data->SetAsString("15/12/2026");
    valor->SetAsString("2,25");
    query->Post();
    EXPECT_EQ(data->AsString(), "15/12/2026");
    data->SetDisplayFormat("yyyy-mm-dd");
    EXPECT_EQ(data->DisplayText(), "2026-12-15");
    EXPECT_EQ(data->Text(), "15/12/2026");
    EXPECT_DOUBLE_EQ(valor->AsFloat(), 2.25);

    TFormatSettings english = TFormatSettings::Brazilian();
    english.DecimalSeparator = '.';
    english.ThousandSeparator = ',';
    database_->SetFormatSettings(&english);
    EXPECT_EQ(valor->DisplayText(), "2.25");
    valor->SetDisplayFormat(",0.00");
    query->Edit();
    valor->SetAsFloat(1234.5);
    EXPECT_EQ(valor->DisplayText(), "1,234.50");
    database_->SetFormatSettings(nullptr);
}

// A value written to a field is kept in the field's kind; empty text is Null.
TEST_F(DataSetTest, WrittenValuesTakeTheKindsOfTheirFields) {
    auto query = Query({"select SEQUENCIAL, DESCRICAO, DATA, OBS, FOTO from GRUPO"});
    query->SetCachedUpdates(true);
    query->SetUpdateObject(update_.get());
    query->Open();
    query->Edit();
    struct Case {
        const char* field;
        Variant written;
        TVarType kept;
        const char* text;
    };
    const Case cases[] = {
        {"SEQUENCIAL", 7, varDouble, "7"},
        {"SEQUENCIAL", 2.5, varDouble, "2,5"},
        {"SEQUENCIAL", "2,5", varDouble, "2,5"},
        {"SEQUENCIAL", "", varNull, ""},
        {"DESCRICAO", "Alfa", varString, "Alfa"},
        {"DESCRICAO", 2.5, varString, "2,5"},
        {"DESCRICAO", "", varNull, ""},
        {"DATA", "15/12/2026", varDate, "15/12/2026"},
        {"DATA", 46371.0, varDate, "15/12/2026"},
        {"DATA", Variant::FromDateTime(46371.0), varDate, "15/12/2026"},
        {"OBS", 12, varString, "12"},
        {"OBS", "", varNull, ""},
        {"FOTO", "bytes", varString, "bytes"},
        {"FOTO", "", varNull, ""},
    };
    for (const Case& c : cases) {
        TField* field = query->FieldByName(c.field);
        field->SetValue(c.written);
        EXPECT_EQ(field->Value().Type(), c.kept) << c.field << " <- " << c.written.AsString();
        EXPECT_EQ(field->AsString(), c.text) << c.field << " <- " << c.written.AsString();
    }
}

// A number without a display format shows as the session writes it, every
// digit it holds, so a filter over the text finds what the grid shows.
TEST_F(DataSetTest, ANumberWithoutFormatShowsEveryDigitTheSessionWrites) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {1000000000000000.5, "1000000000000000,5"},
        {123456789012345678.0, "123456789012345680"},
        {0.00001, ",00001"},
        {-2.5, "-2,5"},
        {1e20, "100000000000000000000"},
    };
    database_->Open();
    database_->Handle()->SetNumericCharacters(',', '.');  // as the ERP sets its sessions
    for (const auto& c : cases) {
        auto update = Query({"update GRUPO set SEQUENCIAL = :valor where CODIGO = 30"});
        update->ParamByName("valor")->SetAsFloat(c.value);
        update->ExecSQL();
        auto query = Query({"select SEQUENCIAL VALOR from GRUPO where CODIGO = 30 and SEQUENCIAL like :texto"});
        query->ParamByName("texto")->SetAsString(std::string("%") + c.shown);
        query->Open();
        ASSERT_FALSE(query->IsEmpty()) << c.shown << ": the session writes the same text";
        EXPECT_EQ(query->FieldByName("VALOR")->DisplayText(), c.shown);
        EXPECT_EQ(query->FieldByName("VALOR")->Text(), c.shown) << "edited as shown";
    }
}

TEST_F(DataSetTest, NullFieldsReadAsEmptyAndZero) {
    auto query = EditableQuery();
    query->Open();
    query->Edit();
    TField* descricao = query->FieldByName("DESCRICAO");
    descricao->SetAsString("");
    EXPECT_TRUE(descricao->IsNull());
    EXPECT_EQ(descricao->AsString(), "");
    EXPECT_EQ(descricao->AsInteger(), 0);
    EXPECT_FALSE(descricao->AsBoolean());
    EXPECT_TRUE(descricao->Value().IsNull());
}

TEST_F(DataSetTest, BlobModifiedFlagTellsAWrittenBlob) {
    auto query = EditableQuery();
    query->Open();
    auto* foto = dynamic_cast<TBlobField*>(query->FieldByName("FOTO"));
    ASSERT_NE(foto, nullptr);
    query->Edit();
    query->FieldByName("DESCRICAO")->SetAsString("Outra");
    EXPECT_FALSE(foto->Modified());
    std::istringstream bytes(std::string("\x89PNG\0\x01", 6));
    foto->LoadFromStream(bytes);
    EXPECT_TRUE(foto->Modified());
    EXPECT_EQ(foto->DisplayText(), "(BLOB)");
    query->Post();
    EXPECT_FALSE(foto->Modified());
    std::ostringstream saved;
    foto->SaveToStream(saved);
    EXPECT_EQ(saved.str(), std::string("\x89PNG\0\x01", 6));
    query->Next();
    EXPECT_EQ(foto->DisplayText(), "(Blob)");
}

TEST_F(DataSetTest, PostErrorActionDecidesWhatPostDoes) {
    struct Case {
        TDataAction action;
        bool fill;  // the handler fills the required field
        const char* outcome;
    };
    const Case cases[] = {{daFail, false, "error"}, {daAbort, false, "abort"}, {daRetry, true, "posted"}};
    for (const auto& c : cases) {
        auto query = EditableQuery();
        query->Open();
        query->FieldByName("DESCRICAO")->SetRequired(true);
        int calls = 0;
        query->OnPostError = [&](TDataSet* dataSet, EDatabaseError& e, TDataAction& action) {
            ++calls;
            EXPECT_EQ(e.Message(), "Field 'DESCRICAO' must have a value");
            if (c.fill) dataSet->FieldByName("DESCRICAO")->SetAsString("Preenchida");
            action = c.action;
        };
        query->Edit();
        query->FieldByName("DESCRICAO")->Clear();
        std::string outcome = "posted";
        try {
            query->Post();
        } catch (const EAbort&) {
            outcome = "abort";
        } catch (const EDatabaseError&) {
            outcome = "error";
        }
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(query->State(), c.fill ? dsBrowse : dsEdit);
    }
}

TEST_F(DataSetTest, FieldEventsSeeTheNewValue) {
    auto query = EditableQuery();
    query->Open();
    TField* descricao = query->FieldByName("DESCRICAO");
    std::vector<std::string> seen;
    descricao->OnValidate = [&](TField* field) {
        seen.push_back("validate " + field->AsString());
        if (field->AsString() == "X") throw EDatabaseError("recusado");
    };
    descricao->OnChange = [&](TField* field) { seen.push_back("change " + field->AsString()); };
    descricao->OnGetText = [](TField* field, std::string& text, bool display) {
        text = (display ? "[" : "(") + field->AsString() + (display ? "]" : ")");
    };
    query->Edit();
    descricao->SetAsString("Nova");
    EXPECT_THROW(descricao->SetAsString("X"), EDatabaseError);
    EXPECT_THAT(seen, ElementsAre("validate Nova", "change Nova", "validate X"));
    EXPECT_EQ(descricao->AsString(), "Nova");
    EXPECT_EQ(descricao->DisplayText(), "[Nova]");
    EXPECT_EQ(descricao->Text(), "(Nova)");
    descricao->SetReadOnly(true);
    EXPECT_THROW(descricao->SetAsString("Y"), EDatabaseError);
}

class RecordingLink : public TDataLink {
public:
    std::vector<std::string> log;
    std::string pendingText;  // what the control would write back

protected:
    void ActiveChanged() override { log.push_back(Active() ? "active" : "inactive"); }
    void EditingChanged() override { log.push_back(Editing() ? "editing" : "browsing"); }
    void RecordChanged(TField* field) override { log.push_back("record " + (field ? field->FieldName() : "*")); }
    void DataSetChanged() override { log.push_back("dataset"); }
    void UpdateData() override {
        log.push_back("update");
        if (!pendingText.empty()) DataSet()->FieldByName("DESCRICAO")->SetAsString(std::exchange(pendingText, {}));
    }
};

TEST_F(DataSetTest, DataLinksFollowTheDataSet) {
    auto query = EditableQuery();
    TDataSource source(nullptr);
    source.SetDataSet(query.get());
    int stateChanges = 0;
    source.OnStateChange = [&](TObject*) { ++stateChanges; };
    RecordingLink link;
    link.SetDataSource(&source);
    query->Open();
    EXPECT_THAT(std::exchange(link.log, {}), ElementsAre("active"));

    EXPECT_TRUE(link.Edit());
    EXPECT_EQ(query->State(), dsEdit);
    link.pendingText = "Digitada";
    query->Post();
    EXPECT_THAT(std::exchange(link.log, {}),
                ElementsAre("editing", "record *", "update", "record DESCRICAO", "browsing", "dataset"));
    EXPECT_EQ(query->FieldByName("DESCRICAO")->AsString(), "Digitada");
    EXPECT_EQ(stateChanges, 3);

    query->DisableControls();
    query->Next();
    query->Next();
    EXPECT_TRUE(link.log.empty());
    query->EnableControls();
    EXPECT_THAT(std::exchange(link.log, {}), ElementsAre("dataset"));

    source.SetAutoEdit(false);
    EXPECT_FALSE(link.Edit());
    EXPECT_EQ(query->State(), dsBrowse);
    query->Close();
    EXPECT_THAT(link.log, ElementsAre("inactive"));
}

TEST_F(DataSetTest, DisplayRecordLetsAGridReadOtherRows) {
    auto query = Query({"select CODIGO from GRUPO order by CODIGO"});
    query->Open();
    TField* codigo = query->FieldByName("CODIGO");
    query->SetDisplayRecord(3);
    EXPECT_EQ(codigo->AsInteger(), 30);
    EXPECT_EQ(query->RecNo(), 1);
    query->SetDisplayRecord(0);
    EXPECT_EQ(codigo->AsInteger(), 10);
}

// Counts how often the engine shows its wait cursor.
class CountingScreen final : public dbengine::DBScreen {
public:
    CountingScreen() { dbengine::SetDBScreen(this); }
    ~CountingScreen() override { dbengine::SetDBScreen(nullptr); }
    CountingScreen(const CountingScreen&) = delete;
    CountingScreen& operator=(const CountingScreen&) = delete;
    int ShowSQLWait() override { return ++shown; }
    void RestoreCursor(int) override {}
    int shown = 0;
};

TEST_F(DataSetTest, AnOpenShowsTheWaitCursorOnceWhateverItsRows) {
    auto cursorsOfAnOpen = [&](const char* where) {
        auto query = Query({"select SEQUENCIAL from GRUPO", where});
        CountingScreen screen;
        query->Open();
        return screen.shown;
    };
    auto all = Query({"select SEQUENCIAL from GRUPO"});
    all->Open();  // connects the database too
    ASSERT_GT(all->RecordCount(), 2);
    EXPECT_EQ(cursorsOfAnOpen(""), cursorsOfAnOpen(" where 1 = 0"));
}

}  // namespace

namespace {

class KeptRowsTest : public DbTablesTest {
protected:
    ~KeptRowsTest() override { dbengine::SetEngineMemoryLimit(dbengine::kEngineMemoryBytes); }

    // So many rows of a thousand bytes each.
    std::unique_ptr<TQuery> LongRows(int rows) {
        return Query({"with r(n) as (select 1 from (select count(*) from GRUPO) union all",
                      "  select n + 1 from r where n < " + std::to_string(rows) + ")",
                      "select n, replace(replace(replace('a', 'a', 'aaaaaaaaaa'), 'a', 'aaaaaaaaaa'), 'a',",
                      "  'aaaaaaaaaa') t from r"});
    }
};

// The rows a query keeps count with SQLite's own memory toward the engine's
// bound: past it the open ends with ORA-04030 and gives the memory back, and
// the other queries and sessions go on.
TEST_F(KeptRowsTest, RowsPastTheEnginesMemoryEndTheOpenAndGiveTheMemoryBack) {
    auto kept = Query({"select * from GRUPO order by SEQUENCIAL"});
    kept->Open();
    const int keptRows = kept->RecordCount();
    dbengine::SetEngineMemoryLimit(sqlite3_memory_used() + (std::int64_t(24) << 20));
    auto tooMany = LongRows(100000);
    try {
        tooMany->Open();
        ADD_FAILURE() << "100 MB of rows opened under a bound of 24 MB";
    } catch (const EDBEngineError& error) {
        EXPECT_EQ(error.Message(), "ORA-04030: out of process memory");
    }
    EXPECT_FALSE(tooMany->Active());
    // What the failed open and a closed query held is given back.
    for (int open = 0; open < 2; ++open) {
        auto fewer = LongRows(10000);
        fewer->Open();
        EXPECT_EQ(fewer->RecordCount(), 10000);
        fewer->Close();
    }
    EXPECT_EQ(kept->RecordCount(), keptRows);
    EXPECT_EQ(StoredRows().size(), static_cast<std::size_t>(keptRows));
}

}  // namespace
