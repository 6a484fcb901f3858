/*
 * Holds the languages that the game can show and serves texts and fonts from the active one. The
 * first call to Instance reads the data file, builds the resources with English active, and then
 * Initialize switches to the starting language. ChangeLanguage loads a language's texts, makes it
 * active and announces it, upon which each enabled LocalizedText fetches its words again. The
 * LANGUAGES table translates between a language, its name in data files, its system tag and the
 * key of its label.
 */
#include "presentation/localization/Localizer.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/Logger.h"
#include "platform/assets/Assets.h"
#include "platform/objects/Engine.h"
#include "presentation/localization/Keys.h"
#include "presentation/localization/LocalizedResource.h"
#include "presentation/localization/Wording.h"

namespace {

using Language = Localizer::Language;
using Labels = _Keys::SettingKeys;

struct LanguageInfo {
    Language language;
    std::string_view name;
    std::string_view tag;
    std::string_view labelKey;
};

// The names are what data files must use, since LanguageNamed compares them exactly: "Russia" is
// found, "Russian" is not.
constexpr LanguageInfo LANGUAGES[] = {
    {Language::Chinese, "Chinese", "zh", Labels::LANG_CN},
    {Language::English, "English", "en", Labels::LANG_ENG},
    {Language::French, "French", "fr", Labels::LANG_FRA},
    {Language::German, "German", "de", Labels::LANG_DEU},
    {Language::Japanese, "Japanese", "ja", Labels::LANG_JAP},
    {Language::Portuguese, "Portuguese", "pt", Labels::LANG_POR},
    {Language::Russia, "Russia", "ru", Labels::LANG_RUS},
    {Language::Spanish, "Spanish", "es", Labels::LANG_ESP},
};

// The column is a pointer to a member, so one loop serves searches by language, name or tag. The
// value must have exactly the column's type, as T is deduced from both.
template <class T>
const LanguageInfo* FindLanguage(T LanguageInfo::*column, T value) {
    for (const LanguageInfo& info : LANGUAGES) {
        if (info.*column == value) return &info;
    }
    return nullptr;
}

std::optional<Language> LanguageWith(std::string_view LanguageInfo::*column, std::string_view value) {
    const LanguageInfo* info = FindLanguage(column, value);
    return info ? std::optional(info->language) : std::nullopt;
}

std::optional<Localizer>& Loaded() {
    return EngineState<std::optional<Localizer>>();
}

}  // namespace

void Localizer::InitInstance() {
    if (Loaded()) {
        Logger::Error("Instance already existed");
        return;
    }
    // Initialize is a second step, not part of the constructor, because it announces the language.
    // Listeners call Instance in reply, and the optional counts as filled only once construction
    // is over; before that they would start another load.
    Loaded().emplace(Assets::Read("tuning/Localization/Localizer")).Initialize();
}

Localizer& Localizer::Instance() {
    if (!Loaded()) InitInstance();
    return *Loaded();
}

// The next call to Instance loads everything anew. References handed out by GetString lead into
// the resources and must not be used after this.
void Localizer::UnloadResource() {
    Loaded().reset();
}

const std::string& Localizer::GetString(std::string_view key) {
    return Instance().activeResource->GetString(key);
}

std::string Localizer::GetString(std::string_view key, std::string_view x) {
    return Wording::Replace(GetString(key), "{X}", x);
}

std::optional<Typeface> Localizer::GetFont(std::string_view key) {
    return Instance().activeResource->GetFont(key);
}

// The option has to equal a tag in the table: "fr" gives French, "it" gives nullopt.
std::optional<Language> Localizer::SystemLanguage() {
    return LanguageWith(&LanguageInfo::tag, Engine::Options().language);
}

std::optional<Language> Localizer::LanguageNamed(std::string_view name) {
    return LanguageWith(&LanguageInfo::name, name);
}

std::string Localizer::NameOf(Language language) {
    const LanguageInfo* info = FindLanguage(&LanguageInfo::language, language);
    // A value outside the table is named by its number, so that the error in ChangeLanguage can
    // still say what was asked for.
    return info ? std::string(info->name) : std::to_string(int(language));
}

std::string_view Localizer::LabelKeyOf(Language language) {
    const LanguageInfo* info = FindLanguage(&LanguageInfo::language, language);
    return info ? info->labelKey : Labels::LANG_ENG;
}

Localizer::Localizer(const DataValue& data) {
    for (const DataValue& item : data["resources"].Items()) {
        supportedLanguages.push_back(resources.emplace_back(item).language);
    }
    // Looked up after the loop, when no further resource can be added and move the ones already
    // there.
    defaultResource = Find(Language::English);
    data["resources"].Require(defaultResource != nullptr, "must include English");
    // English is loaded and made active at once, so activeResource is never null from here on and
    // the lookups need no check.
    defaultResource->Load();
    activeResource = defaultResource;
}

// Defined here because destroying the resources needs the complete LocalizedResource type.
Localizer::~Localizer() = default;

Language Localizer::CurrentLanguage() const {
    return activeResource->language;
}

// An unsupported language is logged and changes nothing: the old one stays active and no event
// goes out. The choice is not saved here.
void Localizer::ChangeLanguage(Language language) {
    LocalizedResource* resource = Find(language);
    if (!resource) {
        Logger::Error(NameOf(language) + " is not supported");
        return;
    }
    // Loaded before it becomes active, so lookups do not meet a language without an index.
    resource->Load();
    activeResource = resource;

    // Chinese and Japanese draw the same characters differently, also in the texts that no LocalizedText looks after.
    SetDefaultTypeface(resource->GetFont(LocalizedResource::FONT_1).value_or(Typeface::Default));
    // Goes last, because the listeners read the active resource and must find the new one.
    EventDispatcher::Instance().Dispatch(ON_LANGUAGE_CHANGED);
}

void Localizer::Initialize() {
    const Language language = StartingLanguage();
    std::string names;
    for (const Language supported : supportedLanguages) names += " " + NameOf(supported);
    Logger::DebugFormat("Active Language {0}, Supported Languages {1}", NameOf(language), names);
    ChangeLanguage(language);
}

// Prefers the saved language, then the system's, then English. With only English and German
// supported and no usable saved value, a system tag of "de" gives German and "fr" gives English.
Language Localizer::StartingLanguage() {
    // The cast accepts any saved number; Find weeds out those that match no resource.
    const Language chosen = Language(Kestrom::Settings::CurrentLanguage());
    if (Find(chosen)) return chosen;

    const std::optional<Language> system = SystemLanguage();
    return system && Find(*system) ? *system : Language::English;
}

LocalizedResource* Localizer::Find(Language language) {
    for (LocalizedResource& resource : resources) {
        if (resource.language == language) return &resource;
    }
    return nullptr;
}
