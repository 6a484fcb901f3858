/*
 * Checks sliders, toggles, dropdowns and text fields through the same input path a player uses.
 * The fixture's helpers build a field and queue keystrokes; the tests press, slide or tap at
 * canvas points and then read the control's state. Input reaches a control while frames run, so a
 * typed text counts once Type has run its frame.
 */
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSurvey.h"
#include "support/UiTest.h"

class ControlsTest : public UiTest {
protected:
    // The label, the placeholder and the line mode are set inside one Scene::Build call. The field
    // is then looked up by type, because the reference made in the lambda ends with it.
    TextInput& Field(float2 center, float2 size, bool multiLine = false) {
        Object& object = Panel(center, size);
        Scene::Build([&] {
            TextInput& field = object.Add<TextInput>();
            field.label = Box({}, size, &object).Add<Text>();
            field.placeholder = Box({}, size, &object);
            field.multiLine = multiLine;
        });
        return *object.Get<TextInput>();
    }

    // The text is queued ahead of the keys and both are handled in the same frame, so the keys
    // edit what was just typed. An empty text sends the keys alone.
    void Type(std::string text, std::initializer_list<EditKey> thenKeys = {}) {
        InputQueue::Type(std::move(text));
        for (const EditKey key : thenKeys) InputQueue::Key(key);
        RunFrames(1);
    }
};

TEST_F(ControlsTest, ASliderAndAToggleFollowThePointerOnlyWhileInteractable) {
    Slider& slider = Panel({}, {400, 40}).Add<Slider>();
    Toggle& toggle = Panel({0, 200}, {100, 60}).Add<Toggle>();
    toggle.onLook = Box({}, {});
    Press({-100, 0});
    // The slider spans x from -200 to 200, so a press at -100 gives (-100 + 200) / 400 = 0.25.
    EXPECT_NEAR(slider.Value(), 0.25, 1e-4);
    Slide({-100, 0}, {300, 90});
    Release({300, 90});
    Tap({0, 200});

    slider.interactable = toggle.interactable = false;
    Tap({0, 0});
    Tap({0, 200});
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_TRUE(toggle.IsOn() && toggle.onLook->ActiveSelf());
}

TEST_F(ControlsTest, ADropdownOpensOverItsSiblingsAndEvenTheFirstOptionReplacesThePrompt) {
    Dropdown& dropdown = Panel({0, -560}, {400, 60}).Add<Dropdown>();
    dropdown.caption = Box({}, {400, 60}, &dropdown.Owner()).Add<Text>();
    dropdown.SetOptions({"One", "Two", "Three"});
    dropdown.caption->SetText("Pick");
    // Made after the dropdown and lying right above it, this panel would cover the list if the
    // list were drawn and hit in plain sibling order.
    Panel({0, -480}, {720, 90});

    Tap({0, -560});
    EXPECT_TRUE(dropdown.IsOpen());
    Tap({300, 500});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.caption->GetText(), "Pick");

    // Index 0 comes first because the caption must change from "Pick" to "One" even if the
    // dropdown already counts 0 as its value.
    for (const int index : {0, 2}) {
        Tap({0, -560});
        const float2 row = UiSurvey::ScreenRect(*UiSurvey::Find("Dropdown.Select#" + std::to_string(index))).Center();
        EXPECT_GT(row.y, 0);
        InputQueue::Press(row);
        InputQueue::Release(row);
        RunFrames(2);
        EXPECT_FALSE(dropdown.IsOpen());
        EXPECT_EQ(dropdown.Value(), index);
        EXPECT_EQ(dropdown.caption->GetText(), dropdown.Options()[size_t(index)]);
    }
}

TEST_F(ControlsTest, OnlyTheFieldLastPressedTakesTheKeyboard) {
    const TextInput& first = Field({0, 100}, {400, 60});
    const TextInput& second = Field({0, -100}, {400, 60});
    Type("x");
    Tap({0, 100});
    Type("a");
    Tap({0, -100});
    Type("b");
    // Two units inside the field's left edge at -200, this tap puts the caret before the "a", so
    // "c" gives "ca". Both "x" are typed with no field focused and go nowhere.
    Tap({-198, 100});
    Type("c");
    Tap({0, 500});
    Type("x");
    EXPECT_EQ(first.GetText(), "ca");
    EXPECT_EQ(second.GetText(), "b");
    EXPECT_FALSE(TextInput::AnyFocused());
}

TEST_F(ControlsTest, EditingGoesByCharactersAndAPasteIsCleanedAndCut) {
    using enum EditKey;
    TextInput& field = Field({}, {400, 60});
    field.characterLimit = 6;
    Tap({0, 0});
    // Two steps left put the caret between я and 語. Backspace then takes the two bytes of я and
    // Delete the three of 語, which leaves "ab" with the caret in between.
    Type("aя語b", {Left, Left, Backspace, Delete});
    EXPECT_EQ(field.GetText(), "ab");
    EXPECT_FALSE(field.placeholder->ActiveSelf());

    // With "ab" there is room for four more characters: the line break and the stray byte are
    // dropped, é<ü> goes in and "long" is cut, giving "aé<ü>b". Delete at the start and Backspace
    // at the end take off a and b, while the opposite keys do nothing there.
    Type("é\r\n\xff<ü>long", {Home, Backspace, Delete, End, Delete, Backspace});
    EXPECT_EQ(field.GetText(), "é<ü>");

    field.SetText("");
    EXPECT_TRUE(field.placeholder->ActiveSelf());
}

TEST_F(ControlsTest, AFieldScrollsToKeepItsCaretInView) {
    for (const bool multiLine : {false, true}) {
        TextInput& field = Field({}, {200, 100}, multiLine);
        const Object& caret = *field.label->Owner().FindChild("Caret");
        const auto inView = [&] { return field.Owner().WorldRect().Contains(caret.Position()); };
        Tap({0, 0});
        Type("one\ntwo\nthree\nfour\nfive and more words");
        EXPECT_TRUE(inView()) << multiLine;
        // Eight times Up is more than the five typed lines need, which leaves some to spare if the
        // last one wraps.
        for (int i = 0; i < 8; ++i) Type("", {EditKey::Up, EditKey::Home});
        Type("^");
        EXPECT_TRUE(field.GetText().starts_with("^one")) << multiLine;
        EXPECT_TRUE(inView()) << multiLine;
    }
}
