/*
 * Edits a UTF-8 string whose caret is a byte offset kept on the start of a character or the end of
 * the text. A press takes the one shared focus; while it lasts, Update feeds each keystroke to
 * Insert and Edit, and ShowText brings label, caret and scroll up to date. Caret moves by line and
 * by press are read from the label's layout, so the label has to show the present text before
 * them.
 */
#include "platform/ui/TextInput.h"

#include "platform/input/Input.h"
#include "platform/objects/EngineState.h"
#include "platform/render/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

namespace {

constexpr float CARET_WIDTH = 3;
constexpr double BLINK_SECONDS = 1;
constexpr float FAR_AWAY = 1e6f;
constexpr char32_t BROKEN_BYTE = 0xfffd;

struct State {
    Ref<TextInput> focused;
};

// In UTF-8 the bytes after the first of a character have the top bits 10: of c3 a9, the first
// starts a character and the second, with a9 & c0 = 80, does not.
bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

}  // namespace

bool TextInput::AnyFocused() {
    return EngineState<State>().focused.Get();
}

void TextInput::SetText(std::string_view value) {
    const std::string copy(value);  // it may be a view of the present text
    text.clear();
    caret = 0;
    // Through Insert, so that the character limit and the filter hold for this text too.
    Insert(copy);
    ShowText();
}

bool TextInput::Focused() const {
    return EngineState<State>().focused == this;
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    if (!interactable) return;
    if (TextInput* const other = EngineState<State>().focused) other->Blur();
    EngineState<State>().focused = this;
    // Lets Update tell the press that gave the focus from a later one elsewhere, which ends it.
    pressedFrame = Time::Frame();
    caret = label->GetLayout().OffsetAt(label->Owner().ToWorld().Inverse().Point(event.world));
    ShowText();
}

void TextInput::Awake() {
    TextStyle style = label->Style();
    style.richText = false;
    style.minSize = 0;
    style.wrap = multiLine;
    style.align = TextAlign::Left;
    style.verticalAlign = multiLine ? TextVerticalAlign::Top : TextVerticalAlign::Middle;
    label->SetStyle(style);

    // The label slides when the text scrolls, so the mask goes on its parent, which must exist.
    Object& window = *label->Owner().Parent();
    if (!window.Get<RectMask>()) window.Add<RectMask>();
    caretBar = label->Owner().AddChild("Caret").Add<Image>(label->color);
    caretBar->raycastTarget = false;
    caretBar->SetEnabled(false);
    ShowText();
}

void TextInput::Update() {
    if (!Focused()) return;
    for (const Keystroke& keystroke : Input::Typed()) {
        Insert(keystroke.text);
        Edit(keystroke.key);
        // Shown after each keystroke, as the next may need the new layout to move the caret.
        ShowText();
    }
    if (!interactable || (Input::PointerDown() && pressedFrame != Time::Frame())) Blur();

    // By alpha, since switching it would have the drawing order rebuilt at every blink.
    caretBar->color.a = std::fmod(Time::RealNow() - blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2 ? 1 : 0;
    caretBar->SetEnabled(Focused());
}

void TextInput::Blur() {
    if (Focused()) EngineState<State>().focused = nullptr;
    if (caretBar) caretBar->SetEnabled(false);
}

void TextInput::Insert(std::string_view typed) {
    // The limit counts characters, not bytes: with a limit of 3, a one-byte and a two-byte
    // character fill 3 bytes but leave room for one more.
    auto length = std::ranges::count_if(text, StartsCharacter);
    std::string accepted;
    RichText reader(typed, false);
    while (const std::optional<RichText::Character> character = reader.Next()) {
        if (characterLimit > 0 && length >= characterLimit) break;
        const char32_t code = character->code;
        const bool allowed = code == '\n' ? multiLine : code >= ' ' && code != 0x7f && code != BROKEN_BYTE;
        if (!allowed) continue;
        accepted += typed.substr(character->offset, character->length);
        ++length;
    }
    text.insert(caret, accepted);
    caret += accepted.size();
}

void TextInput::Edit(EditKey key) {
    const auto alongLine = [this](float x) {
        const TextLayout& layout = label->GetLayout();
        return layout.OffsetAt({x, layout.CaretAt(caret).Center().y});
    };
    switch (key) {
        case EditKey::None: break;
        case EditKey::Backspace: {
            // With the caret at 3, behind a one-byte and a two-byte character, Previous gives 1
            // and two bytes go; at 0 nothing does.
            const size_t end = std::exchange(caret, Previous());
            text.erase(caret, end - caret);
            break;
        }
        case EditKey::Delete: text.erase(caret, Next() - caret); break;
        case EditKey::Left: caret = Previous(); break;
        case EditKey::Right: caret = Next(); break;
        case EditKey::Up: caret = LinesAway(1); break;
        case EditKey::Down: caret = LinesAway(-1); break;
        case EditKey::Home: caret = alongLine(-FAR_AWAY); break;
        case EditKey::End: caret = alongLine(FAR_AWAY); break;
        case EditKey::Enter: multiLine ? Insert("\n") : Blur(); break;
    }
}

size_t TextInput::Previous() const {
    size_t at = caret > 0 ? caret - 1 : 0;
    while (at > 0 && !StartsCharacter(text[at])) --at;
    return at;
}

size_t TextInput::Next() const {
    size_t at = std::min(caret + 1, text.size());
    while (at < text.size() && !StartsCharacter(text[at])) ++at;
    return at;
}

size_t TextInput::LinesAway(float lines) const {
    const TextLayout& layout = label->GetLayout();
    const Rect bar = layout.CaretAt(caret);
    // Y points up, so a positive count goes to earlier lines.
    return layout.OffsetAt(bar.Center() + float2(0, lines * bar.Height() * label->Style().lineSpacing));
}

void TextInput::ShowText() {
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
    if (!caretBar) return;

    const TextLayout& layout = label->GetLayout();
    const Rect bar = layout.CaretAt(caret);
    caretBar->Owner().SetSize({CARET_WIDTH, bar.Height()});
    caretBar->Owner().SetLocalPosition({bar.Center() + float2(CARET_WIDTH / 2, 0), 0});
    // Restarts the blink, so the caret shows while one types.
    blinkStart = Time::RealNow();

    // The label moves as little as keeps the caret in its box, and no further than the end of the text needs.
    const Rect& box = layout.Box();
    const float right = box.max.x - CARET_WIDTH;
    float2 wanted;
    if (multiLine) {
        const float furthest = box.min.y - layout.CaretAt(text.size()).min.y;
        wanted.y = std::min(std::max(scroll.y, box.min.y - bar.min.y), box.max.y - bar.max.y);
        wanted.y = std::max(std::min(wanted.y, furthest), 0.0f);
    } else {
        // In a box from 0 with right at 97 and the text's end at 200, a caret at 150 moves the
        // label from 0 to -53. If the text then shrinks to end at 120, furthest is -23 and pulls
        // the label back to that.
        const float furthest = right - layout.CaretAt(text.size()).min.x;
        wanted.x = std::max(std::min(scroll.x, right - bar.min.x), box.min.x - bar.min.x);
        wanted.x = std::min(std::max(wanted.x, furthest), 0.0f);
    }
    // Only the difference is added, so the label keeps the place it was given.
    label->Owner().SetAnchoredPosition(label->Owner().AnchoredPosition() + wanted - scroll);
    scroll = wanted;
}
