#pragma once

// The older generation of the record edit form: shown modally over the
// browse form's own query for a new, changed or viewed record, it saves
// inside a transaction of the shared connection and shows the record
// read-only to a user without update rights. Descendants may override Novo
// and Grava.

#include "framework/EditFormProtocol.h"

class TF_DetailGrid2 : public TForm, public TEditFormProtocol {
public:
    explicit TF_DetailGrid2(TComponent* AOwner);
    ~TF_DetailGrid2() override;

    // Not used by the library.
    TControl* CurrentComponent = nullptr;

    // Inserts a row into MainTable.
    virtual void Novo();
    // Runs the exit check of the focused field, then saves.
    virtual void Grava();

    void NovoRegistro(TQuery*& MTable);
    void AlteraRegistro(TQuery*& MTable);
    // Asks, then deletes the current row without showing the form.
    void ExcluiRegistro(TQuery*& MTable);
    void ConsultaRegistro(TQuery*& MTable);
    void ExecutaOnExit();

    void B_NovoClick(TObject* Sender);
    void B_GravaClick(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    TF_DetailGrid2(TComponent* AOwner, TInheritedForm);
};
