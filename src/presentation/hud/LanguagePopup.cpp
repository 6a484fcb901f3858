/*
 * Builds one row for each supported language at the first Show, then selects the current language.
 * A tap on a row comes back to SelectLanguage, which moves the check mark, changes the language,
 * stores it and renames the rows. Row index and position in supportLanguage are the same number
 * throughout.
 */
#include "presentation/hud/LanguagePopup.h"

#include "foundation/storage/Settings.h"
#include "presentation/hud/LanguageItem.h"

void LanguagePopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    // The rows outlive the first opening, so later ones neither build them again nor repeat the
    // selection.
    if (!languages.empty()) return;

    supportLanguage = Localizer::Instance().SupportedLanguages();
    BuildRows();
    const auto active = std::ranges::find(supportLanguage, Localizer::Instance().CurrentLanguage());
    // The current language has to be among the supported ones; otherwise the index equals the
    // list's size and at() throws.
    SelectLanguage(size_t(active - supportLanguage.begin()));
}

void LanguagePopup::SelectLanguage(size_t id) {
    for (LanguageItem* item : languages) item->Select(item->Index() == id);
    Localizer::Instance().ChangeLanguage(supportLanguage.at(id));
    // What is stored is the number of the language itself, not of its row, so the order of the
    // list may change but the enum's values may not.
    Kestrom::Settings::SetCurrentLanguage(int(supportLanguage[id]));
    // Comes after ChangeLanguage, because the names are looked up anew through the localizer.
    UpdateLanguage();
}

void LanguagePopup::UpdateLanguage() {
    for (LanguageItem* item : languages) item->UpdateLanguageName(ConvertLanguageName(supportLanguage[item->Index()]));
}

const std::string& LanguagePopup::ConvertLanguageName(Localizer::Language lang) {
    return Localizer::GetString(Localizer::LabelKeyOf(lang));
}

void LanguagePopup::BuildRows() {
    float height = 0;
    for (size_t id = 0; id < supportLanguage.size(); ++id) {
        Object& object = row.Instantiate(content);
        // An instance starts at the template's place and moves down by the rows above it: with
        // rows 80 high, the third is lowered by 160.
        object.SetAnchoredPosition(object.AnchoredPosition() - float2(0, height));
        LanguageItem& item = *languages.emplace_back(object.Get<LanguageItem>());
        item.Setup(*this, id);
        height += item.Height();
    }
    content->SetSize({content->Size().x, height});
}
