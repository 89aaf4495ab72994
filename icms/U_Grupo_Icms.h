#pragma once

// The list of the ICMS tax groups: a code and a description each. The
// group's edit form, made once with the list, edits the list's own query.

#include "framework/C_EntryGrid2.h"

class TF_Grupo_Icms_Detalhe;

class TF_Grupo_Icms : public TF_EntryGrid2 {
public:
    explicit TF_Grupo_Icms(TComponent* AOwner);
    ~TF_Grupo_Icms() override;

    TDBGrid* DBGrid1;
    TDataSource* DS_Grupo_Icms;
    TQuery* Q_Grupo_Icms;
    TUpdateSQL* Upd_Grupo_Icms;

    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void B_NovoClick(TObject* Sender);
    void B_AlteraClick(TObject* Sender);
    void B_ExcluiClick(TObject* Sender);
    void B_PrintClick(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);
    void Q_Grupo_IcmsBeforePost(TDataSet* DataSet);
    void Q_Grupo_IcmsPostError(TDataSet* DataSet, EDatabaseError& E, TDataAction& Action);

private:
    // The globals the group's forms reach each other through point to this
    // list window and its edit form while they are at work.
    TF_Grupo_Icms_Detalhe& DetalheEmUso();

    TF_Grupo_Icms_Detalhe* detalhe_ = nullptr;
};

// The list window of the moment, set by the library's tax-group entry.
extern TF_Grupo_Icms* F_Grupo_Icms;

// What the user's rights deny is refused with a message, then aborted, in
// the handler itself: a disabled button is not the only way in.
void RecusaSemDireito(bool negado, const std::string& operacao);
