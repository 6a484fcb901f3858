/*
 * Keeps the row's place in the list, stripes its background by it, and reports a tap to the popup
 * with it.
 */
#include "presentation/hud/LanguageItem.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/hud/LanguagePopup.h"

// Must run before the row can be tapped, since OnClick goes through the popup stored here.
void LanguageItem::Setup(LanguagePopup& popup, size_t id) {
    languagaPopup = popup;
    index = id;
    Background().color = id % 2 == 0 ? darkColor : grayColor;
}

void LanguageItem::OnClick() {
    languagaPopup->SelectLanguage(index);
}

void LanguageItem::UpdateLanguageName(std::string_view text) {
    name->SetText(text);
}

Image& LanguageItem::Background() const {
    return *Owner().GetInChildren<Image>();
}
