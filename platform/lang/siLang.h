#pragma once

// Run-time translation: a dispatcher holds the active language of a module,
// and the translation table of each form (TsiLang) follows it, writing the
// texts of the form's components in that language.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// What a translation table writes into: a control, a menu item or the form
// itself, found by its component name among the form's components.
class PLATFORM_API ITranslatable {
public:
    virtual ~ITranslatable() = default;
    // Sets a text property ("Caption", "Hint", ...); false when the
    // component has no such property.
    virtual bool SetTranslatedText(const std::string& property, const std::string& text) = 0;
};

// Languages of the dispatcher and of every table, numbered from 1.
PLATFORM_API const std::vector<std::string>& siLanguages();

class TsiLang;

class PLATFORM_API TsiLangDispatcher : public TComponent {
public:
    explicit TsiLangDispatcher(TComponent* AOwner);

    const std::vector<std::string>& Languages() const { return siLanguages(); }

    // 1-based; a number outside the languages selects the first one. Every
    // table that names this dispatcher switches with it.
    int ActiveLanguage() const { return activeLanguage_; }
    void SetActiveLanguage(int language);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TsiLang;
    void Register(TsiLang* table);
    void Unregister(TsiLang* table);

    int activeLanguage_ = 1;
    std::vector<TsiLang*> tables_;
};

// The translation table of one form (its owner): for each language the
// texts of the form's components, by component name and property, and the
// form's messages by identifier. A language without a text of its own
// takes the first language's.
class PLATFORM_API TsiLang : public TComponent {
public:
    // One text per language, in the order of the languages.
    using Texts = std::vector<std::string>;

    explicit TsiLang(TComponent* AOwner);

    const std::vector<std::string>& Languages() const { return siLanguages(); }

    // A component named as the owner itself stands for the owner (the form's
    // caption). Fill the table before setting the dispatcher or language.
    void AddProperty(const std::string& component, const std::string& property, Texts texts);
    void AddString(const std::string& identifier, Texts texts);

    // Takes the dispatcher's language and follows it from then on; nullptr
    // stops following.
    void SetLangDispatcher(TsiLangDispatcher* dispatcher);
    TsiLangDispatcher* LangDispatcher() const { return dispatcher_; }

    // 1-based, as the dispatcher's; setting it writes the texts of that
    // language into the owner's components.
    int ActiveLanguage() const { return activeLanguage_; }
    void SetActiveLanguage(int language);

    // The message in the active language; empty for an unknown identifier.
    std::string GetText(const std::string& identifier) const;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    struct PropertyTexts {
        std::string component;
        std::string property;
        Texts texts;
    };

    const std::string& InActiveLanguage(const Texts& texts) const;
    ITranslatable* Target(const std::string& component) const;
    void Apply() const;

    TsiLangDispatcher* dispatcher_ = nullptr;
    int activeLanguage_ = 1;
    std::vector<PropertyTexts> properties_;
    std::map<std::string, Texts> strings_;
};
