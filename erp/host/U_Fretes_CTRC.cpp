// The host's freight-bill window: its components and queries. Its two
// routines that the print exports run are the library's
// (hostapi/U_Fretes_CTRC.cpp).

#include "hostapi/U_Fretes_CTRC.h"

TF_Fretes_CTRC* F_Fretes_CTRC = nullptr;

namespace {

TQuery* Consulta(TF_Fretes_CTRC& form, const char* name, std::initializer_list<const char*> lines) {
    auto* query = new TQuery(&form);
    query->SetName(name);
    query->SetDatabaseName("Data_Base");
    for (const char* line : lines) query->SQL()->Add(line);
    return query;
}

TDataSource* Fonte(TF_Fretes_CTRC& form, const char* name, TQuery* query) {
    auto* source = new TDataSource(&form);
    source->SetName(name);
    source->SetDataSet(query);
    return source;
}

TCheckBox* Situacao(TF_Fretes_CTRC& form, TWinControl* parent, const char* name, const char* caption, int left) {
    auto* box = MakeControl<TCheckBox>(form, parent, name, left, 34, 90, 17);
    box->SetCaption(caption);
    return box;
}

void Coluna(TDBGrid& grid, const char* field, const char* caption, int width) {
    TColumn* column = grid.Columns().Add();
    column->SetFieldName(field);
    column->Title().SetCaption(caption);
    column->SetWidth(width);
}

TRDprint* Impressora(TF_Fretes_CTRC& form, const char* name) {
    auto* printer = new TRDprint(&form);
    printer->SetName(name);
    printer->SetTitulo("Emissão dos Fretes");
    return printer;
}

}  // namespace

TF_Fretes_CTRC::TF_Fretes_CTRC(TComponent* AOwner) : TF_EntryGrid2(AOwner, InheritedForm) {
    SetFormName(*this, "F_Fretes_CTRC");
    SetCaption("Fretes - CTRC");
    SetClientWidth(900);
    SetClientHeight(520);

    Q_Fretes = Consulta(*this, "Q_Fretes",
                        {"SELECT F.*", "  FROM TULVA_FIS.FRETE_CTRC F", " WHERE F.CODIGO_EMPRESA = :EMPRESA",
                         "   AND F.SITUACAO IN (:PENDENTES, :IMPRESSOS, :CANCELADOS)",
                         "   AND F.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL", " ORDER BY F.NUMERO_CTRC"});
    Q_Fretes->SetCachedUpdates(true);
    DS_Fretes = Fonte(*this, "DS_Fretes", Q_Fretes);
    Q_Empresas = Consulta(
        *this, "Q_Empresas",
        {"SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL", "  FROM TULVA_FIS.EMPRESA E",
         " WHERE E.CODIGO_EMPRESA IN (SELECT * FROM TULVA.EMPRESAS_PERMITIDAS)", " ORDER BY E.CODIGO_EMPRESA"});
    DS_Empresas = Fonte(*this, "DS_Empresas", Q_Empresas);
    Q_PropriedadeRural = Consulta(*this, "Q_PropriedadeRural",
                                  {"SELECT P.NOME PROPRIEDADE, P.CIDADE, P.UF, P.ENDERECO,",
                                   "       P.INSCRICAO_PRODUTOR INSCRICAO, NVL(P.CPF_CNPJ, P.CPF_PROPRIETARIO) CPF",
                                   "  FROM TULVA_FIS.PROPRIEDADE_RURAL P", " WHERE P.ID_PROPRIEDADE = :PROPRIEDADE"});

    Panel_Filtro = MakeControl<TPanel>(*this, this, "Panel_Filtro", 0, 0, 900, 60);
    Panel_Filtro->SetAlign(alTop);
    Panel_Filtro->SetCaption("");
    DBLookupComboBox1 = MakeControl<TDBLookupComboBox>(*this, Panel_Filtro, "DBLookupComboBox1", 8, 8, 380, 21);
    DBLookupComboBox1->SetListSource(DS_Empresas);
    DBLookupComboBox1->SetKeyField("CODIGO_EMPRESA");
    DBLookupComboBox1->SetListField("RAZAO_SOCIAL");
    cbPendentes = Situacao(*this, Panel_Filtro, "cbPendentes", "Pendentes", 8);
    cbPendentes->SetChecked(true);
    cbImpressos = Situacao(*this, Panel_Filtro, "cbImpressos", "Impressos", 104);
    cbCancelados = Situacao(*this, Panel_Filtro, "cbCancelados", "Cancelados", 200);
    AdrockDateTimeEdit1 = MakeControl<TcxDateEdit>(*this, Panel_Filtro, "AdrockDateTimeEdit1", 400, 8, 110, 21);
    AdrockDateTimeEdit2 = MakeControl<TcxDateEdit>(*this, Panel_Filtro, "AdrockDateTimeEdit2", 520, 8, 110, 21);
    // The demo bills were issued in 2024.
    AdrockDateTimeEdit1->SetDate(EncodeDate(2024, 1, 1));
    AdrockDateTimeEdit2->SetDate(::Date());
    B_Consulta = MakeControl<TButton>(*this, Panel_Filtro, "B_Consulta", 640, 6, 90, 25);
    B_Consulta->SetCaption("&Consulta");
    B_Consulta->OnClick = [this](TObject* Sender) { B_ConsultaClick(Sender); };

    DBGrid1 = MakeControl<TDBGrid>(*this, this, "DBGrid1", 0, 100, 900, 420);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_Fretes);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                        dgAlwaysShowSelection | dgMultiSelect);
    Coluna(*DBGrid1, "NUMERO_CTRC", "CTRC", 60);
    Coluna(*DBGrid1, "DATA_EMISSAO", "Emissão", 80);
    Coluna(*DBGrid1, "SITUACAO", "Sit.", 30);
    Coluna(*DBGrid1, "NOME_REMETENTE", "Remetente", 250);
    Coluna(*DBGrid1, "NOME_DESTINATARIO", "Destinatário", 250);
    Coluna(*DBGrid1, "VALOR_TOTAL", "Valor", 90);

    RDprint1 = Impressora(*this, "RDprint1");
    RDprint = Impressora(*this, "RDprint");

    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    DoCreate();
}

TF_Fretes_CTRC::~TF_Fretes_CTRC() {
    if (F_Fretes_CTRC == this) F_Fretes_CTRC = nullptr;
}

void TF_Fretes_CTRC::FormCreate(TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Fretes;
    Grid = DBGrid1;
    Q_Empresas->Open();
    DBLookupComboBox1->SetKeyValue(Q_Empresas->FieldByName("CODIGO_EMPRESA")->Value());
    AtualizaConsulta();
}

void TF_Fretes_CTRC::B_ConsultaClick(TObject*) { AtualizaConsulta(); }
