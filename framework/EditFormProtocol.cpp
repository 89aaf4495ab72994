// The edit forms' shared protocol: tool bar and menus, rights, the
// read-only mode and the transaction around a save or a delete.

#include "framework/EditFormProtocol.h"

#include "framework/DireitosDoUsuario.h"
#include "library/U_DataModule_Library.h"
#include "library/U_TULVA.h"
#include "platform/rtl/TryFinally.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"

#include <utility>
#include <vector>

namespace {

TPopupMenu* PopupMenu(TCustomForm& form, const std::string& name) {
    auto* menu = new TPopupMenu(&form);
    menu->SetName(name);
    return menu;
}

bool Editing(const TDataSet& table) { return table.State() == dsEdit || table.State() == dsInsert; }

// An edit's caret and selection, given back when the focus returns to it.
struct TCaretPlace {
    TCustomEdit* edit = nullptr;
    int start = 0;
    int length = 0;
};

TCaretPlace CaretPlaceOf(TWinControl* control) {
    auto* edit = dynamic_cast<TCustomEdit*>(control);
    return edit ? TCaretPlace{edit, edit->SelStart(), edit->SelLength()} : TCaretPlace{};
}

void PutBack(const TCaretPlace& place) {
    if (!place.edit || !place.edit->Focused()) return;
    place.edit->SetSelStart(place.start);
    if (place.length > 0) place.edit->SetSelLength(place.length);
}

void CancelStillEditing(TQuery& table) {
    if (Editing(table)) table.Cancel();
}

// Read-only mode matches the exact class, not its descendants.
enum class TLockKind { None, Button, MenuItem, Grid };

TLockKind LockKindOf(const TComponent& component) {
    const std::string name = component.ClassName();
    if (name == "TSpeedButton") return TLockKind::Button;
    if (name == "TMenuItem") return TLockKind::MenuItem;
    if (name == "TDBGrid") return TLockKind::Grid;
    return TLockKind::None;
}

// One transaction of the table's connection around a change of its cached
// updates: started unless the host (or anyone) left one open, committed or
// rolled back whichever is open at the end.
void InTransaction(TQuery& table, const std::function<void()>& change, const std::function<void()>& undo) {
    TDatabase& database = *table.Database();
    if (!database.InTransaction()) database.StartTransaction();
    try {
        change();
        if (database.InTransaction()) database.Commit();
    } catch (...) {
        if (database.InTransaction()) database.Rollback();
        undo();
        throw;
    }
    table.CommitUpdates();
}

}  // namespace

TEditFormProtocol::TEditFormProtocol(TCustomForm& form, const TEditFormLook& look) : form_(form) {
    form.SetBorderIcons(biSystemMenu | biMinimize);
    form.SetKeyPreview(true);
    form.SetPosition(poScreenCenter);
    form.Font().SetName("MS Sans Serif");
    form.Font().SetSize(8);

    const TToolBarFrame frame = BuildToolBarFrame(form);
    Panel_ToolBar = frame.Panel_ToolBar;
    Bevel_Panel = frame.Bevel_Panel;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
    ToolBar1->SetButtonWidth(look.ButtonWidth);

    if (look.Separators) Template_Separator1 = AddToolBarDivider(form, *ToolBar1, "Template_Separator1", tbsSeparator);
    B_Novo = AddToolBarButton(form, *ToolBar1, "B_Novo", "&Novo", look.NovoHint, look.ButtonWidth);
    B_Grava = AddToolBarButton(form, *ToolBar1, "B_Grava", "&Grava", look.GravaHint, look.ButtonWidth);
    if (look.Separators) Template_Separator2 = AddToolBarDivider(form, *ToolBar1, "Template_Separator2");
    B_Sair = AddToolBarButton(form, *ToolBar1, "B_Sair", "&Sair", look.SairHint, look.ButtonWidth);

    PopupMenu1 = PopupMenu(form, "PopupMenu1");
    Novo1 = AddMenuItem(form, *PopupMenu1, "Novo1", "&Novo", ShortCut(VK_INSERT, 0));
    Grava1 = AddMenuItem(form, *PopupMenu1, "Grava1", "&Grava", ShortCut('S', ssCtrl));
    N1 = AddMenuItem(form, *PopupMenu1, "N1", "-", 0);
    Sair1 = AddMenuItem(form, *PopupMenu1, "Sair1", "&Sair", ShortCut(VK_ESCAPE, 0));
    Novo1->OnClick = [this](TObject* Sender) { Novo1Click(Sender); };
    Grava1->OnClick = [this](TObject* Sender) { Grava1Click(Sender); };
    Sair1->OnClick = [this](TObject* Sender) { Sair1Click(Sender); };
    B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };
    form.SetPopupMenu(PopupMenu1);
    form.OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
    form.OnKeyPress = [this](TObject* Sender, char& Key) { FormKeyPress(Sender, Key); };

    PopupMenu2 = PopupMenu(form, "PopupMenu2");
    Adiciona1 = AddMenuItem(form, *PopupMenu2, "Adiciona1", "&Adiciona", ShortCut(VK_INSERT, 0));
    Modifica1 = AddMenuItem(form, *PopupMenu2, "Modifica1", "&Modifica", look.ModificaShortCut);
    Exclui1 = AddMenuItem(form, *PopupMenu2, "Exclui1", "&Exclui", ShortCut(VK_DELETE, ssCtrl));

    siLang = new TsiLang(&form);
    siLang->SetName(look.SheetName);
    siLang->AddProperty("Adiciona1", "Caption", {"&Adiciona", "&Añade", "&Adds"});
    const TsiLang::Texts novo = {"&Novo", "&Nuevo", "&New"};
    const TsiLang::Texts sair = {"&Sair", "&Salir", "E&xit"};
    siLang->AddProperty("Novo1", "Caption", novo);
    siLang->AddProperty("Sair1", "Caption", sair);
    if (look.TranslatesButtons) {
        siLang->AddProperty("B_Novo", "Caption", novo);
        siLang->AddProperty("B_Sair", "Caption", sair);
    }
    siLang->AddProperty("Exclui1", "Caption", {"&Exclui", "&Borra", "&Delete"});
    siLang->AddProperty("B_Grava", "Caption", {"&Grava"});
    siLang->AddProperty("Grava1", "Caption", {"&Grava"});
    siLang->AddProperty("Modifica1", "Caption", {"&Modifica"});
    siLang->AddString("IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
    siLang->AddString(
        "IDS_1", {"Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?"});
    if (DataModule_Library) siLang->SetLangDispatcher(DataModule_Library->siLangDispatcher_Main);
}

void TEditFormProtocol::B_SairClick(TObject*) { form_.Close(); }
void TEditFormProtocol::Novo1Click(TObject*) { B_Novo->Click(); }
void TEditFormProtocol::Grava1Click(TObject*) { B_Grava->Click(); }
void TEditFormProtocol::Sair1Click(TObject*) { B_Sair->Click(); }
void TEditFormProtocol::FormActivate(TObject*) { EnterReadOnlyModeWhenDue(); }
void TEditFormProtocol::FormKeyPress(TObject*, char& Key) { EnterAsTab(form_, Key, TEnterInMemo::NewLine); }

void TEditFormProtocol::OnCommitPadrao(bool) {}

void TEditFormProtocol::OnCancelPadrao() {}

void TEditFormProtocol::InstallDefaultHooks() {
    OnCommit = [this](bool Excluindo) { OnCommitPadrao(Excluindo); };
    OnCancel = [this] { OnCancelPadrao(); };
}

void TEditFormProtocol::Altera() { MainTable->Edit(); }

void TEditFormProtocol::Cancela() { MainTable->CancelUpdates(); }

// ------------------------------------------------------------ entry operations

void TEditFormProtocol::ReadRights() {
    const TDireitosDoUsuario direitos = LeDireitosDoUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void TEditFormProtocol::ShowModalOver(TQuery& table) {
    TryFinally([&] { form_.ShowModal(); }, [&] { CancelStillEditing(table); });
}

void TEditFormProtocol::OpenForNew(TQuery*& MTable, const std::function<void()>& novo) {
    ReadRights();
    PutBackSavedStates();
    MainTable = MTable;
    SaveObjectsNow = false;
    novo();
    ShowModalOver(*MainTable);
}

void TEditFormProtocol::OpenForChange(TQuery*& MTable) {
    MainTable = MTable;
    ReadRights();
    PutBackSavedStates();
    if (!form_.OnShow) form_.OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    ShowModalOver(*MainTable);
}

void TEditFormProtocol::OpenForViewing(TQuery*& MTable, bool givesBackEachState) {
    MainTable = MTable;
    TSpeedButton* const buttons[] = {B_Grava, B_Novo};
    TMenuItem* const items[] = {Grava1, Novo1};
    bool buttonsBefore[2], itemsBefore[2];
    for (int i = 0; i < 2; ++i) {
        buttonsBefore[i] = !givesBackEachState || buttons[i]->Enabled();
        itemsBefore[i] = !givesBackEachState || items[i]->Enabled();
        buttons[i]->SetEnabled(false);
        items[i]->SetEnabled(false);
    }
    auto giveBack = [&] {
        for (int i = 0; i < 2; ++i) {
            buttons[i]->SetEnabled(buttonsBefore[i]);
            items[i]->SetEnabled(itemsBefore[i]);
        }
    };
    TryFinally([&] { form_.ShowModal(); }, giveBack);
}

void TEditFormProtocol::DeleteWhenConfirmed(TQuery*& MTable, int answer) {
    if (answer != mrYes) return;
    MainTable = MTable;
    InTransaction(
        *MainTable,
        [this] {
            MainTable->Delete();
            MainTable->ApplyUpdates();
            OnCommit(true);
        },
        [this] { Cancela(); });
}

// ------------------------------------------------------------------- the save

void TEditFormProtocol::SaveInTransaction() {
    InTransaction(
        *MainTable,
        [this] {
            MainTable->Post();
            MainTable->ApplyUpdates();
            OnCommit(false);
        },
        [this] { Altera(); });
}

void TEditFormProtocol::RunExitCheck(bool anyControl) {
    TWinControl* control = form_.ActiveControl();
    auto* edit = dynamic_cast<TDBEdit*>(control);
    if (!control || (!edit && !anyControl)) return;
    // Detached, the edit only writes its text into the field on leaving;
    // the handler then runs once, explicitly.
    TNotifyEvent handler = edit ? std::exchange(edit->OnExit, nullptr) : nullptr;
    auto giveBack = [&] {
        if (edit) edit->OnExit = handler;
        if (control->CanFocus()) control->SetFocus();
    };
    // Nothing refused, the focus returns as it left: what the user types
    // next goes where the caret was.
    const TCaretPlace caret = CaretPlaceOf(control);
    bool refused = true;
    TryFinally(
        [&] {
            form_.SetActiveControl(nullptr);
            if (handler) handler(edit);
            refused = false;
        },
        [&] {
            giveBack();
            if (!refused) PutBack(caret);
        });
}

void TEditFormProtocol::AskToSaveOnClose(TCloseAction& Action, const std::string& question,
                                         const std::function<void()>& exitCheck, const std::function<void()>& grava) {
    if (!MainTable || NO_Update) return;
    if (Editing(*MainTable)) {
        // Without an exit check the focused edit still holds its text: it
        // counts as a change all the same, or closing would lose it unasked.
        if (exitCheck) exitCheck();
        else MainTable->UpdateRecord();
    }
    if (!MainTable->CachedUpdates()) return;
    if (!MainTable->UpdatesPending() && !RegistroAlterado(MainTable)) return;
    switch (MessageDlg(question, mtConfirmation, mbYesNoCancel)) {
        case mrYes: grava(); break;
        case mrNo: Cancela(); break;
        default: Action = caNone; break;
    }
}

// ------------------------------------------------------------- read-only mode

void TEditFormProtocol::EnterReadOnlyModeWhenDue() {
    if (!SaveObjectsNow) return;
    std::vector<std::pair<TComponent*, TLockKind>> locked;
    for (int i = 0; i < form_.ComponentCount(); ++i) {
        TComponent* component = form_.Components(i);
        const TLockKind kind = LockKindOf(*component);
        if (kind != TLockKind::None && component != B_Sair && component != Sair1) locked.emplace_back(component, kind);
    }
    // A control left editable would let a user without the right change
    // the record: rather not show the form at all.
    if (locked.size() >= SavedObjects.size())
        throw Exception("O formulário " + form_.Name() +
                        " tem controles demais para ser mostrado somente para leitura.");

    SavedObjects[0] = TSavedObject{};
    SavedObjects[0].OnShow = std::exchange(form_.OnShow, nullptr);
    SavedObjectsCount = 1;
    for (const auto& [component, kind] : locked) {
        TSavedObject& saved = SavedObjects[static_cast<std::size_t>(SavedObjectsCount++)];
        saved = TSavedObject{};
        saved.SavedObject = component;
        saved.SavedClass = component->ClassName();
        switch (kind) {
            case TLockKind::Button: {
                auto* button = static_cast<TSpeedButton*>(component);
                saved.Enabled = button->Enabled();
                button->SetEnabled(false);
                break;
            }
            case TLockKind::MenuItem: {
                auto* item = static_cast<TMenuItem*>(component);
                saved.Enabled = item->Enabled();
                item->SetEnabled(false);
                break;
            }
            case TLockKind::Grid: {
                auto* grid = static_cast<TDBGrid*>(component);
                saved.ReadOnly = grid->ReadOnly();
                grid->SetReadOnly(true);
                break;
            }
            case TLockKind::None: break;
        }
    }
    SaveObjectsNow = false;
}

void TEditFormProtocol::PutBackSavedStates() {
    for (int i = 0; i < SavedObjectsCount; ++i) {
        const TSavedObject& saved = SavedObjects[static_cast<std::size_t>(i)];
        if (i == 0) form_.OnShow = saved.OnShow;
        else if (saved.SavedClass == "TSpeedButton")
            static_cast<TSpeedButton*>(saved.SavedObject)->SetEnabled(saved.Enabled);
        else if (saved.SavedClass == "TMenuItem") static_cast<TMenuItem*>(saved.SavedObject)->SetEnabled(saved.Enabled);
        else if (saved.SavedClass == "TDBGrid") static_cast<TDBGrid*>(saved.SavedObject)->SetReadOnly(saved.ReadOnly);
    }
    SavedObjectsCount = 0;
}

void TEditFormProtocol::RunOnShow(TObject* Sender) {
    if (const TNotifyEvent onShow = form_.OnShow) onShow(Sender);
}
