#pragma once

// What the two files of the fiscal-benefit form share: how its controls are
// placed, F3 for a look-up, and the checks of a company and of an account
// of the current company.

#include "framework/ConstrutorDeLayout.h"
#include "framework/PesquisaConsulta.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

#include <memory>
#include <string>

class TF_Grupo_Icms_Item_BeneficioFiscal;

namespace beneficio_apoio {

constexpr int kLarguraForm = 640;
// Where the fields start, right of their labels.
constexpr int kColunaCampo = 150;

extern const char* const kEmpresaNaoPermitida;
extern const char* const kContaNaoCadastrada;
extern const char* const kPagarRetencaoSemCreditoPresumido;

// The form's rows: labels without names, 4 below their fields' top,
// the magnifier beside a code with its hint, descriptions in navy.
inline constexpr layout::TGeometria kGeometriaBeneficio{
    .rotuloDy = 4,
    .rotulosSemNome = true,
    .unidadeDy = 4,
    .rolagemMemo = std::nullopt,
    .botaoLupa = true,
    .botaoLargura = 24,
    .botaoAltura = 22,
    .botaoDica = "Pesquisa (F3)",
    .descricaoDx = 4,
    .descricaoDy = 4,
    .descricaoAltura = 15,
    .descricaoCor = clNavy,
};

using TConstrutorBeneficio = layout::TConstrutor<TF_Grupo_Icms_Item_BeneficioFiscal>;

// The item editor's benefit rows, which the form's controls edit.
TDataSource* FonteDosBeneficios();
// top only orders the panels of one side (see AlignControls).
TPanel* Painel(TCustomForm& form, const std::string& name, TAlign align, int height, int top);
TGroupBox* Grupo(TCustomForm& form, TPanel& painel, const std::string& name, const std::string& caption);
TSpeedButton* BotaoImagem(TCustomForm& form, TWinControl& parent, const std::string& name, int left, int top,
                          TGlyphPesquisa glyph);

// The row is being edited or inserted.
bool EmEdicao(const TDataSet& linha);
// F3 in an enabled field opens its look-up.
void PesquisaPorF3(Word key, const TWinControl& edit, TSpeedButton& botao);
// One of the companies the user may work for.
bool EmpresaPermitida(double codigoEmpresa);
// The accounts with that number of the current company and of its
// branches, with their cost-centre flag and cost objects: the number
// repeats across companies, so they come in the order of ContasDoNumero
// with the preferred company's first; owned by the form.
std::unique_ptr<TQuery> ContaDaEmpresaAtual(TComponent& owner, double conta, const Variant& empresaPreferida);

}  // namespace beneficio_apoio
