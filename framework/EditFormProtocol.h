#pragma once

// What the two generations of the edit-form base (TF_DetailGrid2 and
// TF_DetailGrid5) share: their tool bar, menus and translation table, the
// rights of the user, the read-only mode and the transaction around a save
// or a delete. Each generation derives from the plain form class and from
// this, and keeps only what differs in its own unit.

#include "framework/FormFrame.h"
#include "platform/db/DBTables.h"
#include "platform/lang/siLang.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"

#include <array>
#include <functional>
#include <string>

// The state of a control (or menu item) that read-only mode changed.
struct TSavedObject {
    TComponent* SavedObject = nullptr;
    std::string SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    TNotifyEvent OnShow;  // entry 0 only: the form's
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
};

// Entry 0 keeps the form's OnShow, entries 1 to 512 one control each.
using TSavedObjects = std::array<TSavedObject, 513>;

using TCommitEvent = std::function<void(bool Excluindo)>;
using TCancelEvent = std::function<void()>;

// How a generation dresses the shared components.
struct TEditFormLook {
    const char* SheetName;  // of the translation table
    int ButtonWidth;
    const char* NovoHint;
    const char* GravaHint;
    const char* SairHint;
    TShortCut ModificaShortCut;
    // A separator before B_Novo and a divider before B_Sair.
    bool Separators;
    // B_Novo and B_Sair follow the language as Novo1 and Sair1 do.
    bool TranslatesButtons;
};

class TEditFormProtocol {
public:
    TEditFormProtocol(const TEditFormProtocol&) = delete;
    TEditFormProtocol& operator=(const TEditFormProtocol&) = delete;

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
    TToolButton* Template_Separator1 = nullptr;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Grava;
    TToolButton* Template_Separator2 = nullptr;
    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu1;
    TMenuItem* Novo1;
    TMenuItem* Grava1;
    TMenuItem* N1;
    TMenuItem* Sair1;
    TPopupMenu* PopupMenu2;
    TMenuItem* Adiciona1;
    TMenuItem* Modifica1;
    TMenuItem* Exclui1;
    TsiLang* siLang;

    std::string LogTulva;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    TQuery* MainTable = nullptr;
    TModalResult ButtonResult = mrNone;
    TWinControl* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    TCommitEvent OnCommit;
    TCancelEvent OnCancel;

    void OnCommitPadrao(bool Excluindo);
    void OnCancelPadrao();

    // Handlers both generations bind alike.
    void B_SairClick(TObject* Sender);
    void Novo1Click(TObject* Sender);
    void Grava1Click(TObject* Sender);
    void Sair1Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);

    // Puts MainTable into edit state.
    void Altera();
    // Undoes the cached updates of MainTable, the current edit included.
    void Cancela();

    // Read-only mode is due or held: the form offers no change, whatever
    // opens and closes inside it, until it is shown for a new or changed
    // record by a user who may change it.
    bool InReadOnlyMode() const { return SaveObjectsNow || SavedObjectsCount > 0; }

protected:
    TEditFormProtocol(TCustomForm& form, const TEditFormLook& look);
    ~TEditFormProtocol() = default;

    // OnCommit and OnCancel that do nothing.
    void InstallDefaultHooks();

    // The entry operations: each shows the form modally over the caller's
    // dataset and afterwards cancels an edit still open in it.
    void OpenForNew(TQuery*& MTable, const std::function<void()>& novo);
    void OpenForChange(TQuery*& MTable);
    // Without B_Grava, B_Novo, Grava1 and Novo1; afterwards they are enabled
    // again, or given back each the state it had.
    void OpenForViewing(TQuery*& MTable, bool givesBackEachState);
    // Deletes the current row of the caller's dataset when the answer is Yes.
    void DeleteWhenConfirmed(TQuery*& MTable, int answer);

    // The save: post, apply the cached updates and commit, in one
    // transaction of the connection (the one open, or a new one).
    void SaveInTransaction();

    // The exit check of the focused field: a data-aware edit writes its text
    // into the field and runs its exit handler once; with anyControl, any
    // other control runs its exit handling by losing the focus. The focus
    // comes back afterwards; what the handler raises follows.
    void RunExitCheck(bool anyControl);

    // The close question; the exit check runs first when given, else the
    // controls' texts are written into the fields.
    void AskToSaveOnClose(TCloseAction& Action, const std::string& question, const std::function<void()>& exitCheck,
                          const std::function<void()>& grava);

    // Read-only mode, on the first activation after a change by a user
    // without update rights; undone by the next new or changed record.
    void EnterReadOnlyModeWhenDue();
    void PutBackSavedStates();

    // Runs the form's OnShow, when one is attached, with Sender.
    void RunOnShow(TObject* Sender);

private:
    void ReadRights();
    void ShowModalOver(TQuery& table);

    TCustomForm& form_;
};
