#pragma once

// Offscreen Qt for the whole test program, and a fixture with an
// application object, a shown form and a query over an in-memory table of
// six accounting inconsistencies:
//
//   row  CODIGO_EMPRESA  DATA        VALOR   OBS
//   1    1               01/03/2024  1234,5  "primeira\r\nsegunda"
//   2    1               (null)      (null)  (null)
//   3    2               03/03/2024  10      "terceira"
//   4-6  2, 3, 3         04-06/03    1, 2, 3 (null)

#include "platform/db/DBTables.h"
#include "platform/vcl/Forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Names parameterized tests by the name field of their case.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

class DxDataTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T> T* Control(const std::string& name) {
        auto* control = new T(form_);
        control->SetName(name);
        control->SetParent(form_);
        return control;
    }

    std::unique_ptr<TApplication> application_;
    std::unique_ptr<TDatabase> database_;
    std::vector<std::string> errors_;  // what reached OnException
    TForm* form_ = nullptr;
    TQuery* query_ = nullptr;
    TDataSource* source_ = nullptr;
};
