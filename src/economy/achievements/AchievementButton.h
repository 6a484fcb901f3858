#pragma once

#include "economy/achievements/AchievementViewData.h"
#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

class Image;
class Text;
struct Sprite;

// The collect button of an achievement's row, with the gold that the next star pays at the present stage. It only looks
// disabled while no star waits, and gives way to a label once all are collected.
class AchievementButton : public Component {
public:
    Ref<Object> buyButton;
    Ref<Object> completeLabel;
    Ref<Text> coinText;
    Ref<Text> getTxt;
    Ref<Image> goldIcon;
    Ref<Image> btnImage;

    const Sprite* goldEnable = nullptr;
    const Sprite* goldDisable = nullptr;
    const Sprite* BgEnable = nullptr;
    const Sprite* BgDisable = nullptr;
    Color goldEnableColor;
    Color goldDisableColor;
    Color labelGetEnableColor;
    Color labelGetDisableColor;

    void UpdateView(const AchievementViewData& shown);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh() const;

    AchievementViewData data;
};
