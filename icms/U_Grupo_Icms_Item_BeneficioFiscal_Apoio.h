#pragma once

// What the two units of the fiscal-benefit form share: how its controls are
// placed, how a field refuses its value, F3 for a look-up, and the checks
// of a company and of an account of the current company.

#include "framework/C_PesquisaGlobalForm.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

#include <memory>
#include <string>

namespace beneficio_apoio {

constexpr int kLarguraForm = 640;
// Where the fields start, right of their labels.
constexpr int kColunaCampo = 150;

extern const char* const kEmpresaNaoPermitida;
extern const char* const kContaNaoCadastrada;
extern const char* const kPagarRetencaoSemCreditoPresumido;

// Controls of the form, bound to the benefit rows' data source.
struct TLayout {
    TCustomForm& Form;
    TDataSource* Fonte;

    // top only orders the panels of one side (see AlignControls).
    TPanel* Painel(const std::string& name, TAlign align, int height, int top) const;
    TGroupBox* Grupo(TPanel& painel, const std::string& name, const std::string& caption) const;
    TLabel* Rotulo(TWinControl& parent, const std::string& caption, int left, int top) const;
    TDBEdit* Edit(TWinControl& parent, const std::string& name, int left, int top, int width,
                  const std::string& field) const;
    TDBText* Texto(TWinControl& parent, const std::string& name, int left, int top, int width,
                   const std::string& field) const;
    TDBMemo* Memo(TWinControl& parent, const std::string& name, int left, int top, int width, int height,
                  const std::string& field) const;
    // Ticked is "1", not ticked "0".
    TDBCheckBox* CheckBox(TWinControl& parent, const std::string& name, const std::string& caption, int left, int top,
                          int width, const std::string& field) const;
    // The magnifier beside a code.
    TSpeedButton* BotaoPesquisa(TWinControl& parent, const std::string& name, int left, int top) const;
    TSpeedButton* BotaoImagem(TWinControl& parent, const std::string& name, int left, int top,
                              TGlyphPesquisa glyph) const;
};

// The row is being edited or inserted.
bool EmEdicao(const TDataSet& linha);
// The focus goes to the control when it can take it, and the work ends
// silently: the message has been shown.
[[noreturn]] void Recusa(TWinControl& controle);
// F3 in an enabled field opens its look-up.
void PesquisaPorF3(Word key, const TWinControl& edit, TSpeedButton& botao);
// One of the companies the user may work for.
bool EmpresaPermitida(double codigoEmpresa);
// The account with that number of the current company or of its branches,
// with its cost-centre flag and cost objects; owned by the form.
std::unique_ptr<TQuery> ContaDaEmpresaAtual(TComponent& owner, double conta);

}  // namespace beneficio_apoio
