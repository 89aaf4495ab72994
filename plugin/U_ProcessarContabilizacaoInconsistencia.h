#pragma once

// The inconsistencies that a failed online accounting posting left, listed
// in a grid and printable as a report.

#include "framework/C_Form5.h"
#include "platform/db/DBTables.h"
#include "platform/dx/cxGrid.h"
#include "platform/report/ppReport.h"

#include <string>

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(TComponent* AOwner);

    TToolButton* ToolButton1;
    TSpeedButton* B_Imprime;
    TQuery* Q_Inconsistencia;
    TDataSource* DS_Inconsistencia;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    TcxGridDBColumn* cxGrid1DBTableView1CODIGO_EMPRESA;
    TcxGridDBColumn* cxGrid1DBTableView1DATA;
    TcxGridDBColumn* cxGrid1DBTableView1CHAVE;
    TcxGridDBColumn* cxGrid1DBTableView1ESPECIE;
    TcxGridDBColumn* cxGrid1DBTableView1DOCUMENTO;
    TcxGridDBColumn* cxGrid1DBTableView1DESCRICAO;
    TcxGridLevel* cxGrid1Level1;
    TppReport* Relatorio;
    TppBDEPipeline* Q_Relatorio;
    TppLabel* pplbEmpresa;
    TppLabel* pplbPeriodo;

    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void B_ImprimeClick(TObject* Sender);
    void RelatorioBeforePrint(TObject* Sender);

private:
    void CriaGrade();
    void CriaRelatorio();
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
