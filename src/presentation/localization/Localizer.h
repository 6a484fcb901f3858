#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/EventName.h"
#include "platform/render/Typeface.h"

class DataValue;
class LocalizedResource;

// Gives every text that the player reads, by key, in the current language, and announces on the event bus when that
// language changes. It outlives the scene.
//
//     Localizer::GetString("BT.OK");
//     Localizer::GetString("MORE.ARTIFACT_LEVEL", "3");  // "Lv. {X}" reads "Lv. 3"
class Localizer {
public:
    // Stored in the preferences by these numbers.
    enum class Language {
        Chinese = 6,
        English = 10,
        French = 14,
        German = 15,
        Japanese = 22,
        Portuguese = 28,
        Russia = 30,
        Spanish = 34,
    };

    static constexpr std::string_view ON_LANGUAGE_CHANGED = EventName::ON_LANGUAGE_CHANGED;

    // Loads the asset and chooses the language: the player's, else the system's, else English.
    static void InitInstance();
    static Localizer& Instance();  // loads it when start-up has not
    static void UnloadResource();

    // "(Not localized)" for a key that the current language lacks. The text stays valid when the language changes.
    static const std::string& GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view x);  // with `x` in place of "{X}"
    static std::optional<Typeface> GetFont(std::string_view key);

    static std::optional<Language> SystemLanguage();  // none when it is not one of the eight
    static std::optional<Language> LanguageNamed(std::string_view name);
    static std::string NameOf(Language language);
    static std::string_view LabelKeyOf(Language language);  // of the name that the player reads

    explicit Localizer(const DataValue& data);
    ~Localizer();

    Language CurrentLanguage() const;
    const std::vector<Language>& SupportedLanguages() const { return supportedLanguages; }

    // English, whatever the current language.
    const LocalizedResource& DefaultResource() const { return *defaultResource; }

    // Does not store the choice.
    void ChangeLanguage(Language language);

private:
    void Initialize();
    Language StartingLanguage();
    LocalizedResource* Find(Language language);

    std::vector<LocalizedResource> resources;
    std::vector<Language> supportedLanguages;
    LocalizedResource* defaultResource = nullptr;
    LocalizedResource* activeResource = nullptr;
};
