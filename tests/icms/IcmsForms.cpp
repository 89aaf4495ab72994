#include "tests/icms/IcmsForms.h"

#include "library/LibraryApplication.h"
#include "library/LibraryFormat.h"
#include "plugin/Tulva.h"
#include "platform/db/Engine.h"
#include "platform/vcl/VclScript.h"
#include "tests/support/WindowInput.h"

#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace tulva::testing {

namespace {

// Runs the action inside the modal form that a click on the control opens;
// a click that opens none fails the test.
template <class Form> void InFormOpenedBy(TControl* control, const std::function<void(Form&)>& action) {
    auto opened = std::make_shared<bool>(false);
    VclScript::OnModalForm([opened, action](TCustomForm& form) {
        *opened = true;
        action(dynamic_cast<Form&>(form));
    });
    WindowClick(control);
    EXPECT_TRUE(*opened) << control->Name() << " opened no form";
}

}  // namespace

void IcmsForms::SetUp() {
    LibraryForms::SetUp();
    // The start routine makes its own data module.
    DataModule_Library = nullptr;
    dataModule_.reset();
    LibInit();
    DBSync(ConnectHost(user_, password_));
    LibraryApplication().OnException = [this](TObject*, Exception& e) { errors_.push_back(e.Message()); };
    sent_.clear();
}

void IcmsForms::TearDown() {
    browse_ = nullptr;
    LibExit();
    LibUnload();
    LibraryForms::TearDown();
}

void IcmsForms::RunHandlerOfDisabled(TControl* control, const std::function<void()>& handler) {
    if (!WindowShowPages(control)) return;
    ASSERT_TRUE(control->Showing()) << control->Name() << " is hidden";
    ASSERT_FALSE(control->Enabled()) << control->Name() << " is enabled: use it as the user does";
    vcl::Guarded(control, [control, &handler] { handler ? handler() : control->Click(); });
}

void IcmsForms::DoubleClickCurrentRow(TDBGrid& grid) {
    auto* table = qobject_cast<QTableView*>(grid.Widget());
    WindowDoubleClickCell(table, table->currentIndex().row(), 0);
}

void IcmsForms::Tick(TCustomCheckBox* box, bool on) {
    if (box->Checked() != on) WindowClick(box);
}

void IcmsForms::Type(TWinControl& edit, const std::string& text) {
    edit.SetFocus();
    KeyboardKey(Qt::Key_A, Qt::ControlModifier);
    KeyboardKey(Qt::Key_Delete);
    KeyboardType(text);
}

TF_Grupo_Icms& IcmsForms::OpenBrowse() {
    executa_grupo_icms(false);
    browse_ = F_Grupo_Icms;
    return *browse_;
}

void IcmsForms::SelectGroup(int codigo) {
    ASSERT_TRUE(browse_->Q_Grupo_Icms->Locate("CODIGO_GRUPO_ICMS", Variant(codigo), {})) << codigo;
}

void IcmsForms::InGroupForm(TSpeedButton* button, const GroupAction& action) { InFormOpenedBy(button, action); }

void IcmsForms::InGroup(int codigo, const GroupAction& action) {
    if (!browse_) OpenBrowse();
    SelectGroup(codigo);
    InGroupForm(browse_->B_Altera, action);
}

void IcmsForms::SelectItem(TF_Grupo_Icms_Detalhe& form, int sequencial) {
    ASSERT_TRUE(form.Q_Item_Grupo_Icms->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", Variant(sequencial), {})) << sequencial;
    form.DBGrid1->SelectedRows().Clear();
    form.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
}

void IcmsForms::InCopyForm(TF_Grupo_Icms_Detalhe& form,
                           const std::function<void(TF_Grupo_Icms_Detalhe_Copiar&)>& action) {
    InFormOpenedBy(form.SpeedButton2, action);
}

void IcmsForms::InItemEditor(TSpeedButton* button, const std::function<void(TF_Grupo_Icms_Item&)>& action) {
    InFormOpenedBy(button, action);
}

void IcmsForms::FillItem(TF_Grupo_Icms_Item& editor, const char* destino) {
    const std::pair<TDBEdit*, const char*> campos[] = {{editor.DBEdit4, destino},
                                                       {editor.DBEdit2, "6102"},
                                                       {editor.DBEdit1, "4"},
                                                       {editor.DBEdit3, "000"},
                                                       {editor.DBEdit5, "12"}};
    for (const auto& [edit, texto] : campos) Type(*edit, texto);
    editor.DBEdit4->SetFocus();
}

std::vector<std::string> IcmsForms::Messages() const {
    std::vector<std::string> messages;
    for (const VclScript::ShownItem& item : VclScript::Shown())
        if (item.Kind == VclScript::ShownKind::MessageDialog || item.Kind == VclScript::ShownKind::MessageBox)
            messages.push_back(item.Text);
    messages.insert(messages.end(), errors_.begin(), errors_.end());
    return messages;
}

Variant IcmsForms::CommittedValue(const std::string& sql) {
    dbengine::EngineSession& engine = dbengine::EngineSession::Default();
    dbengine::hDBIDb other =
        engine.OpenDatabase("ORACLE", {{"SERVER NAME", kAlias}, {"USER NAME", kUser}, {"PASSWORD", kPassword}});
    Variant value;
    {
        auto statement = other->Prepare(sql);
        statement->Execute();
        value = statement->Fetch() ? statement->Value(0) : Variant::Null();
    }
    engine.CloseDatabase(other);
    return value;
}

std::string IcmsForms::CommittedItemValue(int item, const std::string& column) {
    return CommittedValue("select " + column +
                          " from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = " + std::to_string(item))
        .AsString();
}

std::vector<std::string> IcmsForms::Column(TDataSet& dataSet, const std::string& field) {
    std::vector<std::string> values;
    const TBookmark current = dataSet.GetBookmark();
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) values.push_back(dataSet.FieldByName(field)->AsString());
    if (current) dataSet.GotoBookmark(current);
    return values;
}

void IcmsForms::InStoredItem(int grupo, int item, const std::function<void(TF_Grupo_Icms_Item&)>& action) {
    InGroup(grupo, [&](TF_Grupo_Icms_Detalhe& form) {
        SelectItem(form, item);
        InItemEditor(form.b_modifica, [&](TF_Grupo_Icms_Item& editor) {
            action(editor);
            if (editor.MainTable->State() != dsBrowse) editor.MainTable->Cancel();
        });
    });
}

const std::vector<IcmsForms::TThousandsKeys>& IcmsForms::ThousandsKeys() {
    static const auto separator = [](const std::string& shown) { return shown.find(','); };
    static const std::vector<TThousandsKeys> ways = {
        {"a digit at Home and at End",
         [](const std::string&) {
             KeyboardKey(Qt::Key_End);
             KeyboardKey(Qt::Key_Backspace);
             KeyboardType("3");
             KeyboardKey(Qt::Key_Home);
             KeyboardType("9");
         },
         [](const std::string& shown) { return "9" + shown.substr(0, shown.size() - 1) + "3"; }},
        {"the decimals typed again after a comma",
         [](const std::string& shown) {
             KeyboardKey(Qt::Key_End);
             for (std::size_t i = separator(shown); i < shown.size(); ++i) KeyboardKey(Qt::Key_Backspace);
             KeyboardType(",7");
         },
         [](const std::string& shown) { return shown.substr(0, separator(shown)) + ",7"; }},
    };
    return ways;
}

std::string IcmsForms::TypeOverAmount(TDBEdit& field, const TThousandsKeys& way) {
    const std::string shown = field.Text();
    const int beeps = VclScript::BeepCount();
    way.keys(shown);
    EXPECT_EQ(field.Text(), way.typed(shown));
    EXPECT_EQ(VclScript::BeepCount(), beeps);
    const std::string typed = field.Text();
    KeyboardKey(Qt::Key_Tab);
    return typed;
}

double IcmsForms::TypedAmount(std::string text) {
    std::erase(text, LibraryFormatSettings().ThousandSeparator);
    return StrToFloat(text, LibraryFormatSettings());
}

void IcmsForms::EachAmount(TCustomForm& form, const TDataSet& data, const std::function<void(TDBEdit&)>& visit) {
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* field = dynamic_cast<TDBEdit*>(form.Components(i));
        const auto* number = field ? dynamic_cast<const TNumericField*>(field->Field()) : nullptr;
        if (!number || number->DisplayFormat().empty() || number->DataSet() != &data) continue;
        TTabSheet* page = nullptr;
        for (TWinControl* parent = field->Parent(); parent && !page; parent = parent->Parent())
            page = dynamic_cast<TTabSheet*>(parent);
        if (page && !page->TabVisible()) continue;
        if (page && page->PageControl()->ActivePage() != page) WindowClickTab(page);
        if (!field->CanFocus()) continue;
        SCOPED_TRACE(field->DataField());
        WindowClick(field);
        visit(*field);
    }
}

std::string IcmsForms::StoredItemValue(int item, const std::string& column) {
    return DatabaseValue("select " + column +
                         " from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = " + std::to_string(item))
        .AsString();
}

}  // namespace tulva::testing
