#pragma once

// Copies the current item of a tax group to a new item of the same group
// with another destination, order category, operation nature, tax
// situation or rate; the rest of the item's basic rule goes with it.

#include "framework/C_Form.h"
#include "framework/NumEdit.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_Grupo_Icms_Detalhe_Copiar : public TF_Single_Form {
public:
    explicit TF_Grupo_Icms_Detalhe_Copiar(TComponent* AOwner);
    ~TF_Grupo_Icms_Detalhe_Copiar() override;

    TSpeedButton* SpeedButton5;
    TGroupBox* GroupBox1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TDBText* DBText1;
    TDBText* DBText2;
    TDBText* DBText3;
    TDBText* DBText4;
    TDBText* DBText5;
    TDBText* DBText6;
    TDBText* DBText7;
    TDBText* DBText8;
    TDBText* DBText9;
    TDBText* DBText10;
    TDBText* DBText11;
    TGroupBox* GroupBox2;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;
    TLabel* Label13;
    TEdit* Edit1;
    TSpeedButton* B_Destino;
    TLabel* Label14;
    TNumEdit* nEdit2;
    TSpeedButton* B_Categoria;
    TLabel* Label15;
    TEdit* nEdit3;
    TSpeedButton* B_Natureza;
    TLabel* Label16;
    TEdit* Edit2;
    TSpeedButton* B_Situacao;
    TLabel* Label17;
    TNumEdit* nEdit5;

    void FormShow(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void B_DestinoClick(TObject* Sender);
    void B_CategoriaClick(TObject* Sender);
    void B_NaturezaClick(TObject* Sender);
    void B_SituacaoClick(TObject* Sender);
    void Edit1Exit(TObject* Sender);
    void nEdit2Exit(TObject* Sender);
    void nEdit3Exit(TObject* Sender);
    void Edit2Exit(TObject* Sender);
    void Edit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void nEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void nEdit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void Edit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void nEdit3KeyPress(TObject* Sender, char& Key);

private:
    void BuildComponents();
    // The destination as stored: trimmed, in upper case.
    std::string Destino() const;
    // The operation nature typed, as a number; Null when it is none.
    Variant NaturezaOperacao() const;
    // The rate the copy writes.
    double Aliquota() const;
    double aliquotaMostrada_ = 0;
    // The item the copy would write, as the item's checks read it.
    TLinhaItem LinhaDaCopia() const;
    bool ItemJaExiste();
    void InsereCopia();
};

// The copy form of the moment.
extern TF_Grupo_Icms_Detalhe_Copiar* F_Grupo_Icms_Detalhe_Copiar;
