// What a layout row is built of: labels, look-up buttons, memos, check
// boxes and descriptions, each bound to its column.

#include "framework/ConstrutorDeLayout.h"

#include "framework/PesquisaConsulta.h"

namespace layout::detail {

TLabel* Rotulo(TCustomForm& form, TWinControl* pai, const std::string& nome, const std::string& texto, int x, int y) {
    auto* rotulo = MakeControl<TLabel>(form, pai, nome);
    rotulo->SetLeft(x);
    rotulo->SetTop(y);
    rotulo->SetCaption(texto);
    return rotulo;
}

void Liga(TDBFieldControl& controle, TDataSource* fonte, const std::string& campo) {
    controle.SetDataSource(fonte);
    controle.SetDataField(campo);
}

void ComoMemo(TDBMemo& memo, const TGeometria& geometria) {
    if (geometria.rolagemMemo) memo.SetScrollBars(*geometria.rolagemMemo);
}

void ComoCaixa(TDBCheckBox& caixa, const std::string& texto) {
    caixa.SetCaption(texto);
    caixa.SetValueChecked("1");
    caixa.SetValueUnchecked("0");
}

TSpeedButton* Botao(TCustomForm& form, TWinControl* pai, const std::string& nome, int x, int y,
                    const TGeometria& geometria) {
    TSpeedButton* botao = nullptr;
    if (geometria.botaoLupa) {
        botao = BuildBotaoPesquisa(form, *pai, nome, "", geometria.botaoLargura, TGlyphPesquisa::Localiza);
    } else {
        botao = MakeControl<TSpeedButton>(form, pai, nome);
        botao->SetCaption("...");
    }
    botao->SetBounds(x, y, geometria.botaoLargura, geometria.botaoAltura);
    if (geometria.botaoDica) {
        botao->SetShowHint(true);
        botao->SetHint(geometria.botaoDica);
    }
    return botao;
}

void ComoDescricao(TDBText& texto, const TGeometria& geometria) {
    if (geometria.descricaoCor) texto.Font().SetColor(*geometria.descricaoCor);
}

void ComoDescricao(TDBEdit& edit) {
    edit.SetReadOnly(true);
    edit.SetTabStop(false);
    edit.SetColor(clBtnFace);
}

}  // namespace layout::detail
