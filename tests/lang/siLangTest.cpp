#include "platform/lang/siLang.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// A component with texts, as the controls and forms offer them.
class TextComponent : public TComponent, public ITranslatable {
public:
    TextComponent(TComponent* AOwner, const std::string& name) : TComponent(AOwner) { SetName(name); }

    bool SetTranslatedText(const std::string& property, const std::string& text) override {
        if (property != "Caption" && property != "Hint") return false;
        texts[property] = text;
        return true;
    }

    std::map<std::string, std::string> texts;
};

class siLangTest : public ::testing::Test {
protected:
    siLangTest() {
        // Part of the edit base's table: Grava1 has only its Portuguese text.
        table->AddProperty("F_Edit", "Caption", {"Cadastro", "Registro", "Record"});
        table->AddProperty("Sair1", "Caption", {"&Sair", "&Salir", "E&xit"});
        table->AddProperty("Sair1", "Hint", {"Fechar a tela", "", "Close the screen"});
        table->AddProperty("Grava1", "Caption", {"&Grava"});
        table->AddProperty("Removed1", "Caption", {"&Nada", "&Nada", "&Nothing"});
        table->AddString("IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
    }

    TComponent dataModule{nullptr};
    TsiLangDispatcher* dispatcher = new TsiLangDispatcher(&dataModule);
    std::unique_ptr<TextComponent> form = std::make_unique<TextComponent>(nullptr, "F_Edit");
    TextComponent* sair = new TextComponent(form.get(), "Sair1");
    TextComponent* grava = new TextComponent(form.get(), "Grava1");
    TsiLang* table = new TsiLang(form.get());
};

TEST_F(siLangTest, DispatcherHasTheThreeLanguagesAndStartsWithTheFirst) {
    EXPECT_EQ(dispatcher->Languages(), (std::vector<std::string>{"Portuguese", "Spanish", "English"}));
    EXPECT_EQ(dispatcher->ActiveLanguage(), 1);
}

TEST_F(siLangTest, TableFollowsTheDispatcher) {
    table->SetLangDispatcher(dispatcher);
    EXPECT_EQ(sair->texts["Caption"], "&Sair") << "joining applies the dispatcher's language";

    dispatcher->SetActiveLanguage(3);
    EXPECT_EQ(table->ActiveLanguage(), 3);
    EXPECT_EQ(form->texts["Caption"], "Record");
    EXPECT_EQ(sair->texts["Caption"], "E&xit");
    EXPECT_EQ(sair->texts["Hint"], "Close the screen");
    EXPECT_EQ(table->GetText("IDS_0"), "Do you delete record?");

    dispatcher->SetActiveLanguage(2);
    EXPECT_EQ(sair->texts["Caption"], "&Salir");
    EXPECT_EQ(table->GetText("IDS_0"), "Desea borrar el registro?");
}

TEST_F(siLangTest, MissingTranslationTakesTheFirstLanguage) {
    table->SetLangDispatcher(dispatcher);
    dispatcher->SetActiveLanguage(2);
    EXPECT_EQ(grava->texts["Caption"], "&Grava");
    EXPECT_EQ(sair->texts["Hint"], "Fechar a tela");
    EXPECT_EQ(table->GetText("IDS_9"), "");
}

TEST_F(siLangTest, LanguageOutsideTheListSelectsTheFirst) {
    table->SetLangDispatcher(dispatcher);
    for (int language : {0, 4, -1}) {
        dispatcher->SetActiveLanguage(3);
        dispatcher->SetActiveLanguage(language);
        EXPECT_EQ(dispatcher->ActiveLanguage(), 1) << language;
        EXPECT_EQ(sair->texts["Caption"], "&Sair") << language;
    }
}

TEST_F(siLangTest, FreedTableLeavesTheDispatcher) {
    table->SetLangDispatcher(dispatcher);
    form.reset();
    EXPECT_NO_THROW(dispatcher->SetActiveLanguage(2));
}

TEST_F(siLangTest, FreedDispatcherLeavesTheTableWorking) {
    table->SetLangDispatcher(dispatcher);
    dispatcher->SetActiveLanguage(3);
    delete dispatcher;
    EXPECT_EQ(table->LangDispatcher(), nullptr);
    table->SetActiveLanguage(1);
    EXPECT_EQ(sair->texts["Caption"], "&Sair");
}

TEST_F(siLangTest, TableOnAnotherDispatcherStopsFollowingTheFirst) {
    table->SetLangDispatcher(dispatcher);
    TsiLangDispatcher other(nullptr);
    table->SetLangDispatcher(&other);
    dispatcher->SetActiveLanguage(3);
    EXPECT_EQ(table->ActiveLanguage(), 1);
}

}  // namespace
