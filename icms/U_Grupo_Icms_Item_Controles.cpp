#include "icms/U_Grupo_Icms_Item_Controles.h"

#include "framework/C_PesquisaGlobalForm.h"

namespace {

template <class Control>
Control* NoFormulario(TCustomForm& form, const std::string& name, int left, int top, int width, int height) {
    auto* control = new Control(&form);
    control->SetName(name);
    control->SetParent(&form);
    control->SetBounds(left, top, width, height);
    return control;
}

template <class Control> Control* Ligado(Control* control, TDataSource& source, const std::string& field) {
    control->SetDataSource(&source);
    control->SetDataField(field);
    return control;
}

}  // namespace

TLabel* NovoRotulo(TCustomForm& form, const std::string& name, const std::string& caption, int left, int top) {
    auto* label = NoFormulario<TLabel>(form, name, left, top, 100, 13);
    label->SetCaption(caption);
    return label;
}

TDBEdit* NovoCampo(TCustomForm& form, const std::string& name, TDataSource& source, const std::string& field, int left,
                   int top, int width) {
    auto* edit = Ligado(NoFormulario<TDBEdit>(form, name, left, top, width, 21), source, field);
    edit->SetTabStop(true);
    return edit;
}

TDBText* NovoTexto(TCustomForm& form, const std::string& name, TDataSource& source, const std::string& field, int left,
                   int top, int width) {
    auto* text = Ligado(NoFormulario<TDBText>(form, name, left, top, width, 13), source, field);
    text->SetAutoSize(false);
    return text;
}

TDBMemo* NovoMemo(TCustomForm& form, const std::string& name, TDataSource& source, const std::string& field, int left,
                  int top, int width, int height) {
    auto* memo = Ligado(NoFormulario<TDBMemo>(form, name, left, top, width, height), source, field);
    memo->SetScrollBars(ssVertical);
    memo->SetTabStop(true);
    return memo;
}

TSpeedButton* NovoBotaoPesquisa(TCustomForm& form, const std::string& name, int left, int top) {
    TSpeedButton* button = BuildBotaoPesquisa(form, form, name, "", 23, TGlyphPesquisa::Localiza);
    button->SetBounds(left, top, 23, 23);
    return button;
}
