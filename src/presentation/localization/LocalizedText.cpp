/*
 * Applies the current language to a Text: the words, then the font, then the styles for that
 * language. Awake records how the scene set the text up, as the English modifier, before Apply can
 * change anything. Apply then runs from Start, on each language change while the component is
 * enabled, and from OnEnable if applyOnEnable is set.
 */
#include "presentation/localization/LocalizedText.h"

#include <algorithm>
#include <cmath>

#include "foundation/events/EventDispatcher.h"
#include "platform/ui/Text.h"

void LocalizedText::Apply() {
    const std::string& localized = Localizer::GetString(key);
    if (text) {
        if (applyText && !key.empty()) text->SetText(localized);
        ApplyFont();
        if (applyStyle) ApplyStyles();
    }
    // Raised even without a Text or with applyText off, so a listener can place the words itself.
    onLocalized(*this, key, localized);
}

void LocalizedText::Awake() {
    text = Owner().Get<Text>();
    if (text) RememberSceneLook();
}

void LocalizedText::OnEnable() {
    // Loading the localizer announces a language, which must not reach this text ahead of its Start.
    Localizer::Instance();
    EventDispatcher::Instance().AddListener(Localizer::ON_LANGUAGE_CHANGED, {this, &LocalizedText::Apply});
    if (applyOnEnable) Apply();
}

void LocalizedText::Start() {
    Apply();
}

void LocalizedText::OnDisable() {
    EventDispatcher::Instance().RemoveListener(Localizer::ON_LANGUAGE_CHANGED, {this, &LocalizedText::Apply});
}

LocalizedText::Modifier* LocalizedText::ModifierOf(Localizer::Language language) {
    for (Modifier& modifier : modifiers) {
        if (modifier.language == language) return &modifier;
    }
    return nullptr;
}

void LocalizedText::RememberSceneLook() {
    originalPosition = Owner().AnchoredPosition();

    constexpr Localizer::Language ENGLISH = Localizer::Language::English;
    // Inserting can move the modifiers, so the pointer is looked up again afterwards instead of
    // being kept from this test.
    if (!ModifierOf(ENGLISH)) modifiers.insert(modifiers.begin(), {ENGLISH, {}});
    std::vector<Style>& styles = ModifierOf(ENGLISH)->styles;

    const Style sceneLook[] = {
        {Type::LineSpacing, text->Style().lineSpacing}, {Type::OffsetY, 0}, {Type::FontSize, text->Style().size}};
    for (const Style& style : sceneLook) {
        const auto sameType = [&](const Style& other) { return other.type == style.type; };
        // Only missing types are filled in, so a size given for English by hand wins over the
        // scene's. The rest lets a return to English restore what another language changed.
        if (std::none_of(styles.begin(), styles.end(), sameType)) styles.insert(styles.begin(), style);
    }
}

void LocalizedText::ApplyFont() {
    const std::optional<Typeface> font = Localizer::GetFont(fontKey);
    if (!font) return;
    // Changes a copy with only the typeface replaced, so size and line spacing survive.
    TextStyle look = text->Style();
    look.typeface = *font;
    text->SetStyle(look);
}

void LocalizedText::ApplyStyles() {
    const Modifier* modifier = ModifierOf(Localizer::Instance().CurrentLanguage());
    if (!modifier) return;

    // Read after ApplyFont has run, so the new typeface is part of the look that is written back.
    TextStyle look = text->Style();
    for (const auto& [type, value] : modifier->styles) {
        switch (type) {
            // Font sizes lose their fraction: 27.9 becomes 27.
            case Type::FontSize: look.size = std::trunc(value); break;
            // Measured from the recorded position, not the present one, so repeated calls do not
            // add up: with an original y of 40 and an offset of -6, it is 34 each time.
            case Type::OffsetY: Owner().SetAnchoredPosition(originalPosition + float2(0, value)); break;
            case Type::LineSpacing: look.lineSpacing = value; break;
        }
    }
    text->SetStyle(look);
}
