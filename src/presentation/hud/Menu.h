#pragma once

#include <vector>

#include "platform/objects/Component.h"
#include "presentation/hud/ScreenType.h"

class BossFightEffect;
class BottomBanner;
class Raycaster;
class RippleButton;
class TopBanner;

// The root of the bars. It picks the top and bottom bar that suit the screen's shape, and hands the arena's calls on
// to them. It wakes after the arena and before the monster, whose size depends on the choice.
class Menu : public Component {
public:
    static inline Ref<Menu> instance;

    Ref<TopBanner> topBanner9x16;
    Ref<TopBanner> topBanner3x4;
    Ref<TopBanner> topBannerX;  // for a screen with a notch
    Ref<BottomBanner> bottomBanner9x16;
    Ref<BottomBanner> bottomBanner3x4;
    Ref<RippleButton> autoMergeBtn;  // optional: the developers' switch
    Ref<BossFightEffect> bossFightEffect;
    Ref<Object> giftBoxPos;

    // Chosen on waking.
    Ref<TopBanner> topBanner;
    Ref<BottomBanner> bottomBanner;
    ScreenType TypeScreen() const { return typeScreen; }

    void UpdateBossTime(float time);  // the share that is left
    void ResetMonsterProcess();
    void FinishLap();
    void NextLevel();
    void StartMapDotIcon(int lapCount, int currentLapIndex, bool reFightingBoss);
    void ShowBossRaceEffect(bool isBoss);

    void OnClickAutoMerge();  // opens the power-up's popup
    void AutoMerge();         // switches the merging itself
    void SetupAutoMergeButton(bool isActive);

    // Shared with the cheat panel. The switch is refused, with false, while the last automatic move is still under way.
    static bool SwitchAutoMerge();
    static void LabelAutoMergeButton(const RippleButton& button, bool isActive);

    // A bar's button is where an interstitial may follow, over the popup that the button has opened.
    static void OfferSponsorAd();

    // Makes everything below the menu deaf to the pointer, and undoes that.
    void DisableAllGraphicRaycasts();
    void EnableAllGraphicRaycasts();

private:
    void Awake() override;
    void Start() override;
    void ChooseBars();

    ScreenType typeScreen = ScreenType::Screen9x16;
    std::vector<Ref<Raycaster>> allRaycasters;
    std::vector<Ref<Raycaster>> lastDisabledRaycasters;
};
