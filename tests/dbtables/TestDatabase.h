#pragma once

// A database of a few rows behind a tiny driver ("TESTDB", param PATH),
// and a TDatabase "Data_Base" that opens it.

#include "platform/db/DBTables.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class DbTablesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A query on "data_base" (name in other case on purpose).
    std::unique_ptr<TQuery> Query(const std::vector<std::string>& lines);
    // A query that may edit: cached updates through an update object over
    // GRUPO keyed by SEQUENCIAL.
    std::unique_ptr<TQuery> EditableQuery();
    // The save of the library's edit forms.
    void Grava(TQuery& query);
    // Rows of GRUPO as "SEQUENCIAL:CODIGO:DESCRICAO", read on a fresh
    // connection of the engine.
    std::vector<std::string> StoredRows() const;
    dbengine::ConnectionParams EngineParams() const { return {{"PATH", path_}}; }

    const testsupport::TempFolder folder_{"dbtables"};
    const std::string path_ = folder_.File("grupo.db");
    std::unique_ptr<TDatabase> database_;
    std::unique_ptr<TUpdateSQL> update_;
};

void SetLines(TStrings& strings, const std::vector<std::string>& lines);
