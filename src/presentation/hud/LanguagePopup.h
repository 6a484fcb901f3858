#pragma once

#include <string>
#include <vector>

#include "presentation/frames/MonoFrame.h"
#include "presentation/localization/Localizer.h"

class LanguageItem;

// Lists the languages of the interface. A choice holds at once, and is stored for the next start.
class LanguagePopup : public MonoFrame {
public:
    Template row;  // with a LanguageItem, placed as the first row
    Ref<Object> content;

    void Show(const std::any& data, bool animated) override;
    void SelectLanguage(size_t id);
    void UpdateLanguage();

    static const std::string& ConvertLanguageName(Localizer::Language lang);

private:
    void BuildRows();

    std::vector<Ref<LanguageItem>> languages;
    std::vector<Localizer::Language> supportLanguage;
};
