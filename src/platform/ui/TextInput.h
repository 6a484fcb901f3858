#pragma once

#include <string>
#include <string_view>

#include "platform/input/InputQueue.h"
#include "platform/ui/Control.h"

class Image;
class Text;

// A field to type in. A press gives it the keyboard and places the caret; a press elsewhere takes the keyboard away.
// What does not fit scrolls with the caret, inside a mask that it puts on the label's parent.
class TextInput final : public Control {
public:
    Ref<Text> label;          // shows the text
    Ref<Object> placeholder;  // optional: shown while there is none
    bool multiLine = false;
    int characterLimit = 0;  // none when 0

    // Whether any field has the keyboard, for a host that has to ask the system for text.
    static bool AnyFocused();

    // Always valid UTF-8, with no control characters but the line breaks of a multi-line field.
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    bool Focused() const;

    void OnPointerDown(const PointerEvent& event) override;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override { Blur(); }

    void Blur();
    void Insert(std::string_view typed);
    void Edit(EditKey key);
    size_t Previous() const;
    size_t Next() const;
    size_t LinesAway(float lines) const;
    void ShowText();

    std::string text;
    size_t caret = 0;  // a byte offset
    Ref<Image> caretBar;
    float2 scroll;
    double blinkStart = 0;
    int64_t pressedFrame = -1;
};
