#pragma once

// The tax-group forms on the seeded ERP database, reached as the host
// reaches them: the library started and synchronised with a host
// connection, the list window opened from the host's menu (modeless), and
// the group form and its item editor opened by their buttons, the modal
// ones driven through the scripting seam. Errors that reach the library's
// application are recorded instead of shown.

#include "icms/U_Grupo_Icms.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "icms/U_Grupo_Icms_Detalhe_Copiar.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "tests/framework/LibraryForms.h"

#include <functional>
#include <string>
#include <vector>

namespace tulva::testing {

// The refusal of a CST that the item editor does not know.
inline constexpr const char* kCstNaoEncontrada = "Situação Tributária do ICMS informada não encontrada!";

class IcmsForms : public LibraryForms {
protected:
    using GroupAction = std::function<void(TF_Grupo_Icms_Detalhe& form)>;

    void SetUp() override;
    void TearDown() override;

    // The host's user; a fixture may change them in its constructor.
    const char* user_ = kUser;
    const char* password_ = kPassword;

    // Runs a handler of a control the user sees disabled, as a program may:
    // for the tests that check that the handler refuses by itself. The
    // control must be on screen and disabled, so that no user reaches the
    // handler; its click handler when none is given. An error goes to the
    // application, an abort ends silently.
    static void RunHandlerOfDisabled(TControl* control, const std::function<void()>& handler = {});
    // Double-clicks the grid's current row, as the user opens a row.
    static void DoubleClickCurrentRow(TDBGrid& grid);
    // Ticks or unticks the box with a click, as the user does, unless it is
    // so already.
    static void Tick(TCustomCheckBox* box, bool on);
    // Types into the edit as the user does, its old text replaced.
    static void Type(TWinControl& edit, const std::string& text);

    // A way of changing an amount of a thousand or more by keys, the caret
    // where the click put it, and the text it leaves, from the text shown.
    struct TThousandsKeys {
        const char* name;
        std::function<void(const std::string& shown)> keys;
        std::function<std::string(const std::string& shown)> typed;
    };
    // At the start and at the end, digits, Backspace and the comma.
    static const std::vector<TThousandsKeys>& ThousandsKeys();
    // The way's keys over the amount in focus, none refused, then Tab: the
    // text it showed as it was left.
    static std::string TypeOverAmount(TDBEdit& field, const TThousandsKeys& way);
    // The number an amount's text stands for, thousand separators or not.
    static double TypedAmount(std::string text);
    // Visits each amount of the form's data set (a number field with a
    // display format) that a user reaches, clicked into focus, its page
    // brought forward.
    static void EachAmount(TCustomForm& form, const TDataSet& data, const std::function<void(TDBEdit&)>& visit);

    // The list window, opened as the host's menu opens it.
    TF_Grupo_Icms& OpenBrowse();
    // Makes the group with this code the current row of the list.
    void SelectGroup(int codigo);
    // Runs the action inside the group form opened by the list's button
    // (B_Novo or B_Altera); the form ends with Cancel unless the action
    // closes it.
    void InGroupForm(TSpeedButton* button, const GroupAction& action);
    // The group form over the group with this code, opened to change it.
    void InGroup(int codigo, const GroupAction& action);

    // Makes the item with this key the current and only selected row of the
    // group form's list.
    static void SelectItem(TF_Grupo_Icms_Detalhe& form, int sequencial);
    // Runs the action inside the copy form opened by the group form's copy
    // button.
    static void InCopyForm(TF_Grupo_Icms_Detalhe& form,
                           const std::function<void(TF_Grupo_Icms_Detalhe_Copiar&)>& action);

    // Runs the action inside the item editor opened by the group form's
    // button (b_adiciona or b_modifica).
    static void InItemEditor(TSpeedButton* button, const std::function<void(TF_Grupo_Icms_Item&)>& action);
    // The fields a saved item needs, as the editor's user fills them: the
    // header typed as a user does, each field left so its check fills in
    // its description.
    static void FillItem(TF_Grupo_Icms_Item& editor, const char* destino);

    // Texts of the message dialogs and boxes shown and of the errors that
    // reached the application, in order.
    std::vector<std::string> Messages() const;
    // Row values as the database holds them (first column of the first row).
    Variant DatabaseValue(const std::string& sql) { return HostValue(sql); }
    // The same as another session sees them: only what was committed.
    Variant CommittedValue(const std::string& sql);
    // A column of the ICMS item with this key, as another session sees it.
    std::string CommittedItemValue(int item, const std::string& column);
    // The values of one field, row by row, the current row kept.
    static std::vector<std::string> Column(TDataSet& dataSet, const std::string& field);

    TF_Grupo_Icms* browse_ = nullptr;

    // The item editor over a stored item of the group with this code,
    // opened by the group form's button; what the action leaves unsaved is
    // given up when the editor closes.
    void InStoredItem(int grupo, int item, const std::function<void(TF_Grupo_Icms_Item&)>& action);
    // The item's column as the database holds it, as text.
    std::string StoredItemValue(int item, const std::string& column);
};

}  // namespace tulva::testing
