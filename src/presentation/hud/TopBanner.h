#pragma once

#include <optional>
#include <string_view>

#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Component.h"

class CoinZoom;
class ExpContainer;
class Image;
class Lap;
class Text;

// The top bar: gold, gems, the stage and its laps, the monster's hit points, the boss's timer and buttons, and the way
// to the settings, the achievements and the gem shop.
class TopBanner : public Component {
public:
    Ref<Text> totalCoin;
    Ref<Text> totalGem;
    Ref<Text> levelText;
    Ref<Object> targetCoin;  // the icon that coins fly to, with an Image and a CoinZoom
    Ref<Object> x2GoldIcon;
    Ref<ExpContainer> expContainer;
    Ref<Object> iconNotificationAchievement;
    Ref<Text> notificationAchievement;

    Ref<Object> hp;  // the group of the hit-point bar
    Ref<Text> monsterHp;
    Ref<Image> monsterSlider;
    Ref<Image> monsterSliderShadow;  // trails behind it
    float movedTime = 1;             // seconds for the bar to reach a new value
    float shadowSpeed = 0.5f;        // fill a second

    Ref<Object> fightBossBtn;
    Ref<Object> leaveFightBossBtn;
    Ref<Object> fightBossIcon;
    Ref<Object> bossTimeContainer;
    Ref<Image> bossTimeSlider;

    void UpdateMonsterInfor(const Lap& currentLap);
    void UpdateMonsterHpProgress();
    void ResetMonsterProgress();
    void UpdateHpPosition();

    void DisplayLevel(int level);
    void DisplayLevel(std::string_view text);
    void StartMapDotIcon(int lapCount, int currentLapIndex, bool reFightingBoss);
    void FinishLap();
    void NextLevel();
    bool IsMaxLevel() const;

    void ChangeFightBossBtnState(bool isShow);
    void ChangeLeaveFightBossState(bool isShow);  // with the timer and the boss's icon; a shown button works
    void DisableLeaveFightBoss();                 // greys the button while a beaten boss dies
    void UpdateBossTimeProcess(float percent);
    void ResetBossTimeProgress(bool isShow);

    void ShowSetting();
    void ShowAchievementPopup();
    void ShowGemShopPopup();
    void FightBoss();
    void LeaveFightBoss();

    // For the coins that fly here.
    float3 TargetCoin() const { return targetCoin->Position(); }
    float3 CoinLocalScale() const { return {float2(originCoinScale * totalCoinScale), 1}; }
    float CoinPixelPerUnit() const { return PIXELS_PER_UNIT; }
    CoinZoom* GetCoinZoom() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowCoins();
    void ShowGems();
    void ShowAchievementBadge();
    void ShowX2Gold();
    Routine MoveHpBar(float target);

    SecuredDouble currentLapHp;  // a full bar
    float current = 1;           // the fill that the trailing bar moves toward
    std::optional<double> shownCoins;
    float3 originCoinScale{1};
    float3 totalCoinScale{1};
};
