/*
 * Builds a library form with a label and a menu item and fills a TsiLang table with three
 * translations per property, keyed by component name. It then links the table to a dispatcher and
 * checks that changing the active language rewrites the visible texts.
 */
#include "VclTestSupport.h"

#include "platform/lang/siLang.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

namespace {

// A form's translation table reaches its controls, its menu items and the
// form itself through the dispatcher of its module.
TEST_F(VclTest, ATranslationTableFollowsTheDispatcher) {
    TForm* form = LibraryForm("F_Traduzido");
    auto* label = new TLabel(form);
    label->SetName("Label1");
    label->SetParent(form);
    auto* item = new TMenuItem(form);
    item->SetName("Sair1");
    auto* table = new TsiLang(form);
    table->AddProperty("F_Traduzido", "Caption", {"Grupos", "Grupos", "Groups"});
    table->AddProperty("Label1", "Caption", {"Descrição", "Descripción", "Description"});
    table->AddProperty("Label1", "Hint", {"Dica", "Sugerencia", "Tip"});
    table->AddProperty("Sair1", "Caption", {"&Sair", "&Salir", "E&xit"});
    TsiLangDispatcher dispatcher(nullptr);
    table->SetLangDispatcher(&dispatcher);
    // The label's caption is never set directly, so this shows that linking the table already
    // applied the first column.
    EXPECT_EQ(label->Caption(), "Descrição");

    // Languages count from 1: 3 picks the third column, and 2 below picks the second.
    dispatcher.SetActiveLanguage(3);
    EXPECT_EQ(form->Caption(), "Groups");
    EXPECT_EQ(label->Caption(), "Description");
    EXPECT_EQ(label->Hint(), "Tip");
    EXPECT_EQ(item->Caption(), "E&xit");

    dispatcher.SetActiveLanguage(2);
    EXPECT_EQ(item->Caption(), "&Salir");
}

}  // namespace
