#pragma once

// A small browse form of the tests' own: the bills receivable with their
// kind of charge (text), amount (number) and due date (date), from a
// minimum amount given as a parameter, in a grid with an edit below it.

#include "framework/C_EntryGrid2.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/framework/LibraryForms.h"

#include <string>
#include <vector>

namespace tulva::testing {

class TF_Titulos : public TF_EntryGrid2 {
public:
    explicit TF_Titulos(TComponent* AOwner);

    TQuery* Q_Titulos;
    TUpdateSQL* Upd_Titulos;
    TDataSource* DS_Titulos;
    TDBGrid* DBGrid1;
    TEdit* Edit1;

    // The descendant's own actions, as the buttons ran them.
    std::vector<std::string> acoes;
};

class BrowseForms : public LibraryForms {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the form with the user's rights as the database has them.
    void ShowBrowse();
    // A new form, not shown, on a host connection of this user.
    void ReconnectAs(const char* user, const char* password);
    std::string BrowseSql() const { return form_->Q_Titulos->SQL()->Text(); }
    // The values of a column in the rows the browse shows.
    std::vector<std::string> Column(const std::string& field) const;
    // Texts of the message dialogs shown and of the errors that reached the
    // application, in order.
    std::vector<std::string> Messages() const;

    TF_Titulos* form_ = nullptr;
};

}  // namespace tulva::testing
