#pragma once

#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

class Achievement;
class AchievementButton;
class Image;
class ProgressView;
class StarView;
class Text;
struct AchievementViewData;

// One row of the achievement list. It follows its achievement while that is being worked on, and stands still while a
// star waits to be collected.
class AchievementView : public Component {
public:
    Ref<Text> nameView;
    Ref<Text> progress;
    Ref<Image> iconView;
    Ref<StarView> starView;
    Ref<ProgressView> progressView;
    Ref<AchievementButton> achievementButton;
    Color nameViewCompleteColor;

    void UpdateView(Achievement& shown);

    // Credits the gold of the next waiting star, if there is one.
    void Collect();

private:
    void OnDisable() override { Unsubscribe(); }

    void Unsubscribe();
    void OnProgressChanged(Achievement& changed) const;
    void ShowProgress(const AchievementViewData& data) const;

    Ref<Achievement> achievement;
};
