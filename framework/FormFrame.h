#pragma once

// What every plain window of the library shares: its name as the form
// loader gives it, the white tool-bar strip across the top, and Enter
// acting as Tab.

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"

#include <initializer_list>
#include <string>

class TDBGrid;

// A form class builds its own components on top of its base's and then runs
// the creation handlers once, from its own constructor: the base
// constructor that takes this tag leaves DoCreate() to the descendant.
struct TInheritedForm {};
inline constexpr TInheritedForm InheritedForm{};

// Names the form (or report) as its description does; when the owner already holds a
// component of that name (a second instance), "_1", "_2"... is added, as the
// form loader does.
void SetFormName(TComponent& form, const std::string& name);

struct TToolBarFrame {
    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
};

// The strip: Panel_ToolBar on top of the form, holding the thin top panel,
// the tool bar below it and the line along its bottom.
TToolBarFrame BuildToolBarFrame(TCustomForm& form);

// A flat tool-bar button, width by 26, in a bold navy font with its hint
// shown; the form binds the click handler.
TSpeedButton* AddToolBarButton(TCustomForm& form, TToolBar& toolBar, const std::string& name,
                               const std::string& caption, const std::string& hint, int width);

// A divider (or a plain gap) between the tool bar's buttons.
TToolButton* AddToolBarDivider(TCustomForm& form, TToolBar& toolBar, const std::string& name,
                               TToolButtonStyle style = tbsDivider);

// An item at the end of the pop-up menu; the form binds the click handler.
TMenuItem* AddMenuItem(TCustomForm& form, TPopupMenu& menu, const std::string& name, const std::string& caption,
                       TShortCut shortCut);

struct TExitButtonLook {
    int Width;
    const char* Hint;
    const char* MenuCaption;
};

struct TExitControls {
    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu3;
    TMenuItem* Sair1;
};

// The exit button B_Sair (flat, bold navy "&Sair") on the tool bar and the
// form's pop-up menu PopupMenu3 whose item Sair1 has Esc as its shortcut.
// The form binds the click handlers.
TExitControls BuildExitControls(TCustomForm& form, TToolBar& toolBar, const TExitButtonLook& look);

// Runs the messages waiting in the queue (the host's too) once; nothing
// without an application object.
void LetPendingMessagesRun(const TCustomForm& form);

enum class TEnterInMemo { MovesOn, NewLine };

// Enter (character 13) in the form's active control: a data grid selects its
// next column, wrapping to the first, and keeps the key; a memo keeps the key
// with TEnterInMemo::NewLine; anything else loses the key and the focus moves
// to the next control in tab order.
void EnterAsTab(TCustomForm& form, char& key, TEnterInMemo memo);

// A data grid's column made by code: its field, title and width.
struct TGridColumnSpec {
    const char* field;
    const char* title;
    int width;
};

// The grid's code columns, in order and in one update.
void AddGridColumns(TDBGrid& grid, std::initializer_list<TGridColumnSpec> columns,
                    TAlignment titleAlignment = taLeftJustify);
