/*
 * Declares a list row that leaves the choosing to its popup: a tap goes up with the row's index,
 * and the check mark and name come back down from the popup.
 */
#pragma once

#include <string_view>

#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

class Image;
class LanguagePopup;
class Text;

// One row of the language popup.
class LanguageItem : public Component {
public:
    Ref<Text> name;
    Ref<Object> checkObject;
    Color darkColor;  // of the even rows
    Color grayColor;

    void Setup(LanguagePopup& popup, size_t id);
    void OnClick();
    void Select(bool selected) { checkObject->SetActive(selected); }
    void UpdateLanguageName(std::string_view text);

    size_t Index() const { return index; }
    // The popup adds these up to place each row below the ones before it.
    float Height() const { return Owner().Size().y; }
    Image& Background() const;

private:
    Ref<LanguagePopup> languagaPopup;
    // Position in the popup's list of supported languages, which is also what SelectLanguage
    // expects.
    size_t index = 0;
};
