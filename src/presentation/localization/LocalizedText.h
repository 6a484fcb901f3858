#pragma once

#include <string>
#include <vector>

#include "platform/objects/Component.h"
#include "presentation/localization/Localizer.h"

class Text;

// Keeps the Text on its object in the current language: its words, its font and, where a language needs them, another
// size, height or line spacing. English stands for the look that the scene gave the text.
//
//     label.Add<Text>();
//     label.Add<LocalizedText>("BT.OK");
class LocalizedText : public Component {
public:
    enum class Type { FontSize, OffsetY, LineSpacing };

    struct Style {
        Type type;
        float value;
    };

    struct Modifier {
        Localizer::Language language;
        std::vector<Style> styles;
    };

    LocalizedText() = default;

    // Also sets applyOnEnable, so that a label that was hidden while the language changed catches up.
    explicit LocalizedText(std::string_view key) : key(key), applyOnEnable(true) {}

    void Apply();

    std::string key;  // empty: the words are left alone
    std::string fontKey;
    bool applyOnEnable = false;
    bool applyText = true;
    bool applyStyle = true;
    std::vector<Modifier> modifiers;
    Event<LocalizedText&, std::string_view, std::string_view> onLocalized;  // with the key and its text

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Modifier* ModifierOf(Localizer::Language language);
    void RememberSceneLook();
    void ApplyFont();
    void ApplyStyles();

    Ref<Text> text;
    float2 originalPosition;
};

// The two differ in name only.
using LocalizedTextEnable = LocalizedText;
