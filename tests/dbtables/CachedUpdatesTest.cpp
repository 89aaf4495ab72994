#include "TestDatabase.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

using ::testing::ElementsAre;

namespace {

class CachedUpdatesTest : public DbTablesTest {};

TEST_F(CachedUpdatesTest, SaveAppliesAndCommitsInsideATransaction) {
    auto query = EditableQuery();
    query->Open();
    query->Edit();
    query->FieldByName("DESCRICAO")->SetAsString("Alfa 2");
    query->Post();
    query->Last();
    query->Delete();
    query->Append();
    query->FieldByName("SEQUENCIAL")->SetAsInteger(4);
    query->FieldByName("CODIGO")->SetAsInteger(40);
    query->FieldByName("DESCRICAO")->SetAsString("Delta");
    EXPECT_TRUE(query->UpdatesPending());
    Grava(*query);
    EXPECT_FALSE(database_->InTransaction());
    EXPECT_FALSE(query->UpdatesPending());
    EXPECT_EQ(query->UpdateStatus(), usUnmodified);
    EXPECT_THAT(StoredRows(), ElementsAre("1:10:Alfa 2", "2:20:Beta", "4:40:Delta"));
}

TEST_F(CachedUpdatesTest, AFailedApplyRollsBackAndLeavesTheRowInEdit) {
    auto query = EditableQuery();
    query->Open();
    query->Edit();
    query->FieldByName("DESCRICAO")->SetAsString("Alfa 2");
    query->Post();
    query->Append();
    query->FieldByName("SEQUENCIAL")->SetAsInteger(4);
    query->FieldByName("CODIGO")->SetAsInteger(20);  // taken by Beta
    EXPECT_THROW(Grava(*query), EDBEngineError);
    EXPECT_FALSE(database_->InTransaction());
    EXPECT_EQ(query->State(), dsEdit);
    EXPECT_EQ(query->UpdateStatus(), usInserted);
    EXPECT_TRUE(query->UpdatesPending());
    EXPECT_THAT(StoredRows(), ElementsAre("1:10:Alfa", "2:20:Beta", "3:30:Gama"));

    // The cache still holds both changes: correcting the row saves them all.
    query->FieldByName("CODIGO")->SetAsInteger(40);
    Grava(*query);
    EXPECT_THAT(StoredRows(), ElementsAre("1:10:Alfa 2", "2:20:Beta", "3:30:Gama", "4:40:"));
}

TEST_F(CachedUpdatesTest, OldKeyParametersFindTheRowWhoseKeyChanged) {
    auto query = EditableQuery();
    query->Open();
    ASSERT_TRUE(query->Locate("SEQUENCIAL", Variant(2), {}));
    query->Edit();
    query->FieldByName("SEQUENCIAL")->SetAsInteger(20);
    query->FieldByName("DESCRICAO")->SetAsString("Beta 20");
    Grava(*query);
    EXPECT_THAT(StoredRows(), ElementsAre("1:10:Alfa", "3:30:Gama", "20:20:Beta 20"));
    EXPECT_DOUBLE_EQ(query->FieldByName("SEQUENCIAL")->OldValue().AsFloat(), 20);
}

TEST_F(CachedUpdatesTest, AnUpdateThatFindsNoRowFails) {
    auto query = EditableQuery();
    query->Open();
    query->Edit();
    query->FieldByName("DESCRICAO")->SetAsString("Sumiu");
    query->Post();
    auto other = Query({"delete from GRUPO where SEQUENCIAL = 1"});
    other->ExecSQL();
    EXPECT_EQ(other->RowsAffected(), 1);
    try {
        query->ApplyUpdates();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Update failed");
    }
    EXPECT_TRUE(query->UpdatesPending());
}

TEST_F(CachedUpdatesTest, UpdateErrorHandlerMaySkipARow) {
    auto query = EditableQuery();
    query->Open();
    query->Edit();
    query->FieldByName("CODIGO")->SetAsInteger(20);  // taken by Beta
    query->Post();
    query->Last();
    query->Edit();
    query->FieldByName("DESCRICAO")->SetAsString("Gama 2");
    query->Post();
    std::vector<int> failed;
    query->OnUpdateError = [&](TDataSet* dataSet, EDatabaseError&, TUpdateKind kind, TUpdateAction& action) {
        EXPECT_EQ(kind, ukModify);
        failed.push_back(dataSet->FieldByName("SEQUENCIAL")->AsInteger());
        action = uaSkip;
    };
    query->ApplyUpdates();
    EXPECT_THAT(failed, ElementsAre(1));
    EXPECT_THAT(StoredRows(), ElementsAre("1:10:Alfa", "2:20:Beta", "3:30:Gama 2"));
}

TEST_F(CachedUpdatesTest, CancelUpdatesRestoresTheRowsAsRead) {
    auto query = EditableQuery();
    query->Open();
    query->Edit();
    query->FieldByName("DESCRICAO")->SetAsString("Alfa 2");
    query->Next();
    query->Delete();
    query->Insert();
    query->FieldByName("SEQUENCIAL")->SetAsInteger(9);
    query->Post();
    query->Edit();
    query->FieldByName("CODIGO")->SetAsInteger(90);
    query->CancelUpdates();
    EXPECT_EQ(query->State(), dsBrowse);
    EXPECT_FALSE(query->UpdatesPending());
    std::vector<std::string> rows;
    for (query->First(); !query->Eof(); query->Next()) rows.push_back(query->FieldByName("DESCRICAO")->AsString());
    EXPECT_THAT(rows, ElementsAre("Alfa", "Beta", "Gama"));
}

// Bookmarks keep naming their rows, in row order, as rows are inserted
// before them, deleted and brought back.
TEST_F(CachedUpdatesTest, BookmarksFollowTheirRowsAsRowsComeAndGo) {
    auto query = EditableQuery();
    query->Open();
    const auto description = [&] { return query->FieldByName("DESCRICAO")->AsString(); };
    const TBookmark alfa = query->BookmarkOfRecord(1);
    const TBookmark gama = query->BookmarkOfRecord(3);
    query->GotoBookmark(gama);  // the look-ups before the rows move
    query->SetRecNo(2);
    const TBookmark beta = query->GetBookmark();
    query->Insert();  // before Beta
    query->FieldByName("SEQUENCIAL")->SetAsInteger(9);
    query->FieldByName("DESCRICAO")->SetAsString("Novo");
    query->Post();
    const TBookmark novo = query->GetBookmark();
    query->GotoBookmark(gama);
    EXPECT_EQ(description(), "Gama");
    EXPECT_EQ(query->RecNo(), 4);
    EXPECT_LT(query->CompareBookmarks(alfa, novo), 0);
    EXPECT_LT(query->CompareBookmarks(novo, beta), 0);
    EXPECT_EQ(query->BookmarkOfRecord(2), novo);
    query->GotoBookmark(beta);
    query->Delete();
    EXPECT_FALSE(query->BookmarkValid(beta));
    query->GotoBookmark(gama);
    EXPECT_EQ(query->RecNo(), 3);
    query->CancelUpdates();
    EXPECT_FALSE(query->BookmarkValid(novo));
    query->GotoBookmark(beta);
    EXPECT_EQ(description(), "Beta");
    EXPECT_EQ(query->RecNo(), 2);
    EXPECT_EQ(query->BookmarkOfRecord(4), TBookmark{0});
}

TEST_F(CachedUpdatesTest, PostErrorHandlerMayDropTheCache) {
    // The browse form's post-error handler forgets the cache and lets the
    // error go on.
    auto query = EditableQuery();
    query->Open();
    query->Edit();
    query->FieldByName("DESCRICAO")->SetAsString("Alfa 2");
    query->Post();
    query->FieldByName("CODIGO")->SetRequired(true);
    query->OnPostError = [](TDataSet* dataSet, EDatabaseError&, TDataAction&) { dataSet->CommitUpdates(); };
    query->Append();
    EXPECT_THROW(query->Post(), EDatabaseError);
    EXPECT_FALSE(query->UpdatesPending());
    EXPECT_EQ(query->State(), dsInsert);
}

TEST_F(CachedUpdatesTest, BlobsAreWrittenAsBytes) {
    // NULs and bytes that are no UTF-8: text would come back the same, so
    // the check reads how SQLite stores the value.
    const std::string bytes("\x00\xff\xc3\x28z\x00", 6);
    auto query = EditableQuery();
    query->Open();
    query->Edit();
    query->FieldByName("FOTO")->SetAsString(bytes);  // written by the update
    query->Append();
    query->FieldByName("SEQUENCIAL")->SetAsInteger(4);
    query->FieldByName("CODIGO")->SetAsInteger(40);
    query->FieldByName("FOTO")->SetAsString(bytes);  // written by the insert
    Grava(*query);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "select SEQUENCIAL, typeof(FOTO), FOTO from GRUPO where FOTO is not null", -1,
                                 &statement, nullptr),
              SQLITE_OK);
    std::vector<int> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows.push_back(sqlite3_column_int(statement, 0));
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)), "blob");
        const auto* stored = static_cast<const char*>(sqlite3_column_blob(statement, 2));
        EXPECT_EQ(std::string(stored, static_cast<std::size_t>(sqlite3_column_bytes(statement, 2))), bytes);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    EXPECT_THAT(rows, ElementsAre(1, 4));

    query->Close();
    query->Open();
    EXPECT_EQ(query->FieldByName("FOTO")->AsString(), bytes);
}

}  // namespace
