#pragma once

// The print preview: a report's pages on screen, maximised, with page
// navigation, a page-number box, a zoom list and printing. The caller
// creates it, runs Execute with a report whose device is the screen and
// releases it afterwards. The report is generated once per showing, when
// the page box first takes the focus.

#include "framework/NumEdit.h"
#include "platform/report/ppViewer.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

class TF_Preview : public TForm {
public:
    explicit TF_Preview(TComponent* AOwner);
    ~TF_Preview() override;

    TppViewer* ppViewer1;
    TPanel* Panel1;
    TLabel* L_Status;
    TToolBar* ToolBar1;
    TSpeedButton* B_Sair;
    TSpeedButton* B_Imprime;
    TToolButton* ToolButton7;
    TPanel* Panel4;
    TPanel* Panel2;
    TLabel* Label2;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TNumEdit* NumEdit1;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton6;
    TPanel* Panel3;
    TLabel* Label3;
    TComboBox* AdrockComboBox1;
    TPopupMenu* PopupMenu1;
    TMenuItem* Imprime1;
    TMenuItem* N1;
    TMenuItem* Irparapgina1;
    TMenuItem* Zoom1;
    TMenuItem* N3;
    TMenuItem* Sair1;

    // The report has been generated into the viewer during this showing.
    bool Executed = false;

    // Shows the report's pages modally; returns when the form closes.
    void Execute(TppReport* Report);

    void FormShow(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void NumEdit1Enter(TObject* Sender);
    void NumEdit1Exit(TObject* Sender);
    void NumEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void ppViewer1PageChange(TObject* Sender);
    void ppViewer1StatusChange(TObject* Sender);
    void AdrockComboBox1Change(TObject* Sender);
    void B_ImprimeClick(TObject* Sender);
    void B_SairClick(TObject* Sender);
    void Imprime1Click(TObject* Sender);
    void Irparapgina1Click(TObject* Sender);
    void Zoom1Click(TObject* Sender);
    void Sair1Click(TObject* Sender);

private:
    void CriaBarra();
    void CriaPaginacao();
    void CriaZoom();
    void CriaMenu();
};

extern TF_Preview* F_Preview;
