/*
 * Checks the component that pairs a text with a child copy, the original serving as the shadow
 * beneath it. The copy is created first, and later calls for text, colour, sorting and dimming go
 * through the component to both. World texts and canvas texts differ in dimming.
 */
#include "platform/render/WorldText.h"
#include "platform/ui/Text.h"
#include "presentation/effects/ControlShadowText.h"
#include "support/EngineTest.h"

using ControlShadowTextTest = EngineTest;

constexpr Color RED = Color::Hex(0xff0000);
constexpr Color BLUE = Color::Hex(0x0000ff);

TEST_F(ControlShadowTextTest, InTheWorldTheCopyReadsOverItsShadowAndDimsWithIt) {
    auto& shadow = Spawn<WorldText>();
    auto& label = shadow.Owner().Add<ControlShadowText>();
    label.typeText = ControlShadowText::TypeText::TextMesh;
    label.CreateShadowText();
    // A second call adds no second copy.
    label.CreateShadowText();
    ASSERT_EQ(shadow.Owner().Children().size(), 1u);
    const WorldText& copy = *shadow.Owner().Children()[0]->Get<WorldText>();

    label.SetText("81");
    label.SetColor(RED, BLUE);
    label.SortingLayerName("Card");
    label.SortingOrder(7);
    label.SetDim(true);
    EXPECT_EQ(copy.Text(), "81");
    EXPECT_EQ(copy.SortingLayer(), "Card");
    // One above the shadow's 7, so the copy is drawn over it.
    EXPECT_EQ(copy.SortingOrder(), 8);
    EXPECT_EQ(copy.color, RED.WithAlpha(0.5f));
    label.SetDim(false);
    EXPECT_EQ(shadow.color, BLUE);
}

TEST_F(ControlShadowTextTest, OnACanvasItWritesBothTextsAndCanBeUndone) {
    auto& shadow = Spawn<Text>("old");
    auto& label = shadow.Owner().Add<ControlShadowText>();
    label.mainColor = RED;
    label.CreateShadowText();
    const Ref<Text> copy = shadow.Owner().Children()[0]->Get<Text>();

    label.SetText("new");
    label.SetDim(true);
    label.SortingOrder(3);
    EXPECT_EQ(shadow.GetText(), "new");
    EXPECT_EQ(copy->GetText(), "new");
    // On a canvas dimming leaves the copy's colour alone.
    EXPECT_EQ(copy->color, RED);

    label.ResetNow();
    EXPECT_FALSE(copy);
    // With the copy destroyed, the remaining text takes over the main colour.
    EXPECT_EQ(shadow.color, RED);
}
