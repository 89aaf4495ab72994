// The table of the standard texts in each language, and Qt's translations
// installed for the language chosen.

#include "platform/vcl/StandardTexts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <map>
#include <memory>

namespace {

// The texts of one standard text in the two translated languages; the English text is the table's
// key, so English needs no field here.
struct Translation {
    const char* portuguese;
    const char* spanish;
};

const std::map<std::string, Translation>& Table() {
    // Built once, on the first call. Keys are matched exactly, accelerator '&' and '%s'
    // placeholders included, so "&Yes" is found but "Yes" is not.
    static const std::map<std::string, Translation> table = {
        {"Warning", {"Aviso", "Advertencia"}},
        {"Error", {"Erro", "Error"}},
        {"Information", {"Informação", "Información"}},
        {"Confirm", {"Confirmação", "Confirmación"}},
        {"&Yes", {"&Sim", "&Sí"}},
        {"&No", {"&Não", "&No"}},
        {"OK", {"OK", "Aceptar"}},
        {"Cancel", {"Cancelar", "Cancelar"}},
        // Key names Qt leaves in English.
        {"Return", {"Enter", "Retorno"}},
        {"Space", {"Espaço", "Espacio"}},
        {"Left", {"Esquerda", "Izquierda"}},
        {"Right", {"Direita", "Derecha"}},
        {"Up", {"Acima", "Arriba"}},
        {"Down", {"Abaixo", "Abajo"}},
        {"<No data to display>", {"<Nenhum dado para exibir>", "<No hay datos para mostrar>"}},
        {"'%s' is not a valid value for the field %s.",
         {"'%s' não é um valor válido para o campo %s.", "'%s' no es un valor válido para el campo %s."}},
        {"'%s' is not a valid date.", {"'%s' não é uma data válida.", "'%s' no es una fecha válida."}},
        {"'%s' is not a valid number.", {"'%s' não é um número válido.", "'%s' no es un número válido."}},
    };
    return table;
}

int& Language() {
    // Portuguese until SetStandardLanguage chooses otherwise.
    static int language = 1;
    return language;
}

// Qt's catalogue of each language.
const char* QtCatalogue(int language) {
    switch (language) {
        case 1: return "qtbase_pt_BR";
        case 2: return "qtbase_es";
        // English (3) has no catalogue, so Qt's own English texts stay.
        default: return nullptr;
    }
}

void InstallQtTranslation(int language) {
    // Holds the one translator this code has installed, so that a change of language removes it
    // before adding another. Without a QApplication the call does nothing, and the language takes
    // effect only on a later SetStandardLanguage. English, or a catalogue that fails to load,
    // leaves no translator installed.
    static std::unique_ptr<QTranslator> installed;
    if (!qApp) return;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    const char* catalogue = QtCatalogue(language);
    if (!catalogue) return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromLatin1(catalogue), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

}  // namespace

namespace vcl {

void SetStandardLanguage(int language) {
    // A number outside 1..3, such as 0 or 7, becomes 1 (Portuguese).
    Language() = language >= 1 && language <= 3 ? language : 1;
    InstallQtTranslation(Language());
}

int StandardLanguage() { return Language(); }

std::string StandardText(const std::string& english) {
    const auto found = Table().find(english);
    // A text missing from the table comes back unchanged, in any language.
    if (found == Table().end()) return english;
    switch (Language()) {
        case 1: return found->second.portuguese;
        case 2: return found->second.spanish;
        default: return english;
    }
}

}  // namespace vcl
