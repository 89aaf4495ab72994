#pragma once

// The edit form of one tax group: its code and description, edited in the
// list window's own query, over the list of its items. The items are edited
// one at a time in the item editor, copied in the copy form, and written by
// this form's item query.

#include "framework/C_DetailGrid2.h"
#include "platform/report/ppReport.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

#include <functional>

class TF_Grupo_Icms_Detalhe : public TF_DetailGrid2 {
public:
    explicit TF_Grupo_Icms_Detalhe(TComponent* AOwner);
    ~TF_Grupo_Icms_Detalhe() override;

    TSpeedButton* SpeedButton1;
    TPanel* Panel1;
    TLabel* Label1;
    TLabel* Label2;
    TDBEdit* DBEdit1;
    TDBEdit* DBEdit2;
    TPanel* Panel2;
    TSpeedButton* b_adiciona;
    TSpeedButton* b_modifica;
    TSpeedButton* b_exclui;
    TSpeedButton* SpeedButton2;
    TDBGrid* DBGrid1;
    TMenuItem* Imprime1;
    TMenuItem* Copiar1;
    TDataSource* DS_Item_Grupo_Icms;
    TQuery* Q_Item_Grupo_Icms;
    TUpdateSQL* Upd_Item_Grupo_Icms;

    // Configuration read when the form is shown; the item editor reads them.
    int plano_contas_unificado = 0;
    int utiliza_credito_presumido = 0;
    int utiliza_ICMS_ST_antecipado = 0;

    void FormShow(TObject* Sender);
    void Q_Item_Grupo_IcmsBeforeOpen(TDataSet* DataSet);
    void Q_Item_Grupo_IcmsAfterOpen(TDataSet* DataSet);
    void Q_Item_Grupo_IcmsAfterInsert(TDataSet* DataSet);
    void b_adicionaClick(TObject* Sender);
    void b_modificaClick(TObject* Sender);
    void b_excluiClick(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1TitleClick(TColumn* Column);
    void SpeedButton2Click(TObject* Sender);

    // Item validation
    void Q_Item_Grupo_IcmsBeforePost(TDataSet* DataSet);
    void LigaValidacaoItem();

    // Conference report
    TQuery* Q_Relatorio;
    TDataSource* DS_Relatorio;
    TppBDEPipeline* ppBDEPipeline1;
    TQuery* Q_R_ImpostosAgregados;
    TDataSource* DS_R_ImpostoAgregado;
    TppBDEPipeline* ppBDEPipeline2;
    TppReport* ppReport1;
    TppGroup* ppGroup3;
    TppGroup* ppGroup1;
    TppImage* ppImage1;
    TppLabel* ppNomeUsuario;
    TppSubReport* ppSubReport1;
    void SpeedButton1Click(TObject* Sender);
    void ppReport1BeforePrint(TObject* Sender);
    void ppHeaderBand1BeforePrint(TObject* Sender);
    void ppDetailBand1BeforePrint(TObject* Sender);
    void CriaRelatorio();

private:
    void BuildComponents();
    // A group still new has no key: saving it gives it the database's.
    void GravaGrupoNovo();
    void AbreEditorDeItem(bool alteraItemAtual);
    // A command on one item acts on the current item while the grid shows
    // it highlighted (with unico, as the only one highlighted); else on
    // none, and says so.
    bool ItemEscolhido(bool unico);
    // Adding and copying follow the insert right, deleting the delete right,
    // changing and deleting need an item.
    void HabilitaBotoesItens();
};

// An item row as the checks of its codes read it: its values by column and
// the control that takes the cursor for a column (nullptr: none), so that
// the item editor's save and the copy check the row they write alike.
struct TLinhaItem {
    std::function<Variant(const char* coluna)> Valor;
    std::function<TWinControl*(const char* coluna)> Campo;
    // A new row, or one whose category changed: the category is checked.
    bool CategoriaNova = true;
};
// Destination, operation nature, order category and CST (with the rate and
// reduction it forbids): the first refused shows its message, puts the
// cursor in its field and aborts silently.
void VerificaCodigosItem(const TLinhaItem& linha);
// The CST must be typed and be one of the CST table (its description is
// known), each refusal in its own words.
inline constexpr const char* kCstNaoEncontrada = "Situação Tributária do ICMS informada não encontrada!";
void VerificaCstInformada(const TLinhaItem& linha);
// The monophasic fuel and tax substitution steps, alike.
void VerificaSubstituicaoItem(const TLinhaItem& linha);

// The group's edit form, made once by the list window.
extern TF_Grupo_Icms_Detalhe* F_Grupo_Icms_Detalhe;
