#pragma once

// The host's freight-bill window, declared once for the host and the
// library: the host creates, owns and shows it; the library's print
// exports work on its components directly and run two of its routines,
// AtualizaConsulta and RemoveQuebraLinha, whose code is the library's
// (hostapi/U_Fretes_CTRC.cpp, compiled once for both). Host and library
// must be built from this declaration and the same platform.

#include "framework/C_EntryGrid2.h"
#include "platform/db/DBTables.h"
#include "platform/dx/cxCalendar.h"
#include "platform/rdprint/RDprint.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"

#include <string>

class TF_Fretes_CTRC : public TF_EntryGrid2 {
public:
    explicit TF_Fretes_CTRC(TComponent* AOwner);
    ~TF_Fretes_CTRC() override;

    // The bills of one company, situations and period: parameters EMPRESA,
    // PENDENTES, IMPRESSOS, CANCELADOS ("P", "I", "C" or a blank) and
    // DATA_INICIAL, DATA_FINAL; one row per bill, by number.
    TQuery* Q_Fretes;
    TDataSource* DS_Fretes;
    // Over Q_Fretes, several rows selectable.
    TDBGrid* DBGrid1;
    TQuery* Q_Empresas;
    TDataSource* DS_Empresas;
    // The company; key field CODIGO_EMPRESA.
    TDBLookupComboBox* DBLookupComboBox1;
    TPanel* Panel_Filtro;
    TCheckBox* cbPendentes;
    TCheckBox* cbImpressos;
    TCheckBox* cbCancelados;
    // First and last day of issue.
    TcxDateEdit* AdrockDateTimeEdit1;
    TcxDateEdit* AdrockDateTimeEdit2;
    TButton* B_Consulta;
    // The freight bills' printer ("Emissão dos Fretes"); RDprint is the
    // window's other one, which the bills do not use.
    TRDprint* RDprint1;
    TRDprint* RDprint;
    // One rural property by its id, parameter PROPRIEDADE: columns
    // Propriedade, Cidade, UF, Endereco, Inscricao, CPF.
    TQuery* Q_PropriedadeRural;

    void FormCreate(TObject* Sender);
    void B_ConsultaClick(TObject* Sender);

    // Closes Q_Fretes, sets its parameters from the filter controls and
    // opens it again.
    void AtualizaConsulta();
    // The text with every carriage return and line feed made a blank.
    std::string RemoveQuebraLinha(const std::string& texto);
};

// The host's window variable; its address goes to the print exports.
extern TF_Fretes_CTRC* F_Fretes_CTRC;
