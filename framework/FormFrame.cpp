// What the plain windows are made with: the form's name, the tool-bar strip,
// the exit controls, grid columns, and Enter as Tab.

#include "framework/FormFrame.h"

#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"

namespace {

bool NameTaken(const TComponent& form, const std::string& name) {
    const TComponent* existing = form.Owner() ? form.Owner()->FindComponent(name) : nullptr;
    return existing && existing != &form;
}

TPanel* WhitePanel(TCustomForm& form, TWinControl* parent, const std::string& name, int height) {
    auto* panel = MakeControl<TPanel>(form, parent, name);
    panel->SetAlign(alTop);
    panel->SetHeight(height);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clWhite);
    return panel;
}

void SelectNextColumn(TDBGrid& grid) {
    grid.SetSelectedIndex(grid.SelectedIndex() < grid.FieldCount() - 1 ? grid.SelectedIndex() + 1 : 0);
}

}  // namespace

void SetFormName(TComponent& form, const std::string& name) {
    std::string unique = name;
    for (int i = 1; NameTaken(form, unique); ++i) unique = name + "_" + std::to_string(i);
    form.SetName(unique);
}

TToolBarFrame BuildToolBarFrame(TCustomForm& form) {
    TToolBarFrame frame{};
    frame.Panel_ToolBar = WhitePanel(form, &form, "Panel_ToolBar", 37);

    frame.Bevel_Panel = MakeControl<TBevel>(form, frame.Panel_ToolBar, "Bevel_Panel");
    frame.Bevel_Panel->SetAlign(alBottom);
    frame.Bevel_Panel->SetHeight(3);
    frame.Bevel_Panel->SetShape(bsBottomLine);

    frame.Panel_TopToolBar = WhitePanel(form, frame.Panel_ToolBar, "Panel_TopToolBar", 5);

    frame.ToolBar1 = MakeControl<TToolBar>(form, frame.Panel_ToolBar, "ToolBar1");
    frame.ToolBar1->SetAlign(alTop);
    frame.ToolBar1->SetHeight(30);
    frame.ToolBar1->SetButtonHeight(26);
    frame.ToolBar1->SetButtonWidth(70);
    frame.ToolBar1->SetColor(clWhite);
    frame.ToolBar1->SetFlat(false);
    return frame;
}

TSpeedButton* AddToolBarButton(TCustomForm& form, TToolBar& toolBar, const std::string& name,
                               const std::string& caption, const std::string& hint, int width) {
    auto* button = MakeControl<TSpeedButton>(form, &toolBar, name, 0, 0, width, 26);
    button->SetCaption(caption);
    button->SetHint(hint);
    button->SetShowHint(true);
    button->SetFlat(true);
    button->Font().SetStyle(fsBold);
    button->Font().SetColor(clNavy);
    return button;
}

TToolButton* AddToolBarDivider(TCustomForm& form, TToolBar& toolBar, const std::string& name, TToolButtonStyle style) {
    auto* divider = MakeControl<TToolButton>(form, &toolBar, name);
    divider->SetStyle(style);
    return divider;
}

TMenuItem* AddMenuItem(TCustomForm& form, TPopupMenu& menu, const std::string& name, const std::string& caption,
                       TShortCut shortCut) {
    auto* item = new TMenuItem(&form);
    item->SetName(name);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    menu.Add(item);
    return item;
}

TExitControls BuildExitControls(TCustomForm& form, TToolBar& toolBar, const TExitButtonLook& look) {
    TExitControls exit{};
    exit.B_Sair = AddToolBarButton(form, toolBar, "B_Sair", "&Sair", look.Hint, look.Width);

    exit.PopupMenu3 = new TPopupMenu(&form);
    exit.PopupMenu3->SetName("PopupMenu3");
    exit.Sair1 = AddMenuItem(form, *exit.PopupMenu3, "Sair1", look.MenuCaption, ShortCut(VK_ESCAPE, 0));
    form.SetPopupMenu(exit.PopupMenu3);
    return exit;
}

void LetPendingMessagesRun(const TCustomForm& form) {
    if (TApplication* application = vcl::ApplicationOf(&form)) application->ProcessMessages();
}

void EnterAsTab(TCustomForm& form, char& key, TEnterInMemo memo) {
    if (key != '\r') return;
    TWinControl* active = form.ActiveControl();
    if (auto* grid = dynamic_cast<TDBGrid*>(active)) {
        SelectNextColumn(*grid);
        return;
    }
    if (memo == TEnterInMemo::NewLine && dynamic_cast<TCustomMemo*>(active)) return;
    key = 0;
    form.SelectNext(active, true, true);
}

void AddGridColumns(TDBGrid& grid, std::initializer_list<TGridColumnSpec> columns, TAlignment titleAlignment) {
    grid.Columns().BeginUpdate();
    for (const TGridColumnSpec& spec : columns) {
        TColumn* column = grid.Columns().Add();
        column->SetFieldName(spec.field);
        column->Title().SetCaption(spec.title);
        column->Title().SetAlignment(titleAlignment);
        column->SetWidth(spec.width);
    }
    grid.Columns().EndUpdate();
}
