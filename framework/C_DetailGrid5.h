#pragma once

// The newer generation of the record edit form: the same protocol as
// TF_DetailGrid2 without virtual operations, with its questions in the
// active language, the exit check of any focused control, a delete that can
// be answered in advance and the title-click sort of its grids.

#include "framework/EditFormProtocol.h"
#include "platform/vcl/DBGrids.h"

class TF_DetailGrid5 : public TForm, public TEditFormProtocol {
public:
    explicit TF_DetailGrid5(TComponent* AOwner);
    ~TF_DetailGrid5() override;

    void Novo();
    // The callers run the exit check first.
    void Grava();

    void NovoRegistro(TQuery*& MTable);
    void AlteraRegistro(TQuery*& MTable);
    // Asks IDS_0 when Pergunta, else takes Retorno as the answer; deletes
    // only on Yes (mrYes).
    void ExcluiRegistro(TQuery*& MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(TQuery*& MTable);
    void ExecutaOnExit();
    // Orders the column's query by the column's field, ascending.
    void CliqueTitulo(TColumn* Column);

    void B_NovoClick(TObject* Sender);
    void B_GravaClick(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    TF_DetailGrid5(TComponent* AOwner, TInheritedForm);
};
