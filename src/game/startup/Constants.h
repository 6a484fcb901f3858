#pragma once

#include <cstdint>
#include <string>

// The fixed numbers and names of the game. Durations are in seconds.
class Constants {
public:
    // The board, its cards and gold.
    static constexpr int MAX_CARD_LEVEL = 36;
    static constexpr int MAX_ROWS = 6;
    static constexpr int MAX_COLUMNS = 6;
    static constexpr int MAX_PIECE_LEVEL = 32;  // the highest card level whose pieces can be had
    static constexpr float LuckyMergeRate = 0.02f;
    static constexpr float MonsterAttackDuration = 0.5f;
    static constexpr double MAX_COIN = 1e265;
    static constexpr const char* StaticCardLayerName = "Card";
    static constexpr const char* MovingCardLayerName = "CardMoving";
    static constexpr const char* HightlightCardLayerName = "HightlightCard";
    static constexpr const char* HeroDropAnimationName = "drop";
    static constexpr const char* HeroIdleAnimationName = "idle";
    static constexpr const char* HeroThrowAnimationName = "throw";

    // Offline gold and prestige.
    static constexpr int64_t MaxOfflineTimeSeconds = 1200;
    static constexpr int64_t OFFLINE_X2_MIN_TIME = 120;  // the shortest absence that pays
    static constexpr int OfflineGoldX3GemPrice = 15;
    static constexpr int PrestigeStage = 55;
    static constexpr int PrestigePlusGemCost = 300;
    static constexpr float PolicyRestrictedPenalty = 0.75f;

    // Shops, deals and pieces.
    static constexpr double CardDealRefreshDuration = 3600;
    static constexpr int64_t TreasureRefreshDuration = 86400;
    static constexpr int CardDealItemsCount = 3;
    static constexpr int CardMaxPurchaseTimes = 3;
    static constexpr int CardBoosterPackItemsCount = 5;
    static constexpr int CardDealLevelRequired = 5;
    static constexpr int TreasureLevelRequired = 5;
    static constexpr int MaxChestPurchaseTimes = 3;
    static constexpr int64_t ShopVideoDuration = 21600;
    static constexpr int ShopVideoLevel = 4;
    static constexpr int PieceBuyValue = 1;
    static constexpr int PriceSellPieceToGem = 5;
    static constexpr int PurchaseGemCostA = 25;  // a deal's first price
    static constexpr int PurchaseGemCostB = 5;   // and its step

    // Evolution.
    static constexpr int EvolveCardDropPercent = 100;
    static constexpr int EvolveTimeMax = 10;
    static constexpr int EvolvePieceNumberBase = 5;
    static constexpr int EvolvedBonusDamageBase = 3;
    static constexpr int EvolvedDamageToPow = 3;
    static constexpr int EvolvePiecePrice = 3;
    static constexpr int EvolvePieceSaleCost = 2;
    static constexpr int EvolveFullSetEvolutionBonusDamage = 5;
    static constexpr int EvolveGemCostA = 50;  // an evolution's first price
    static constexpr int EvolveGemCostB = 10;  // and its step

    // The card generator and gold boxes.
    static constexpr int WeaponBoxTypePercent = 88;
    static constexpr int GoldBoxChestTypePercent = 6;
    static constexpr int GoldBoxNormalTypePercent = 6;
    static constexpr float GoldBoxNormalValueMultiplierMin = 0.17f;
    static constexpr float GoldBoxNormalValueMultiplierMax = 0.5f;
    static constexpr int GoldBoxWatchedVideoMultiplier = 3;
    static constexpr int GoldBoxDropPercent = 1;
    static constexpr int GoldBoxValueMultiplier = 3;

    // Hold tapping, prompts and rewards.
    static constexpr int HoldTappingGemPrice = 10;
    static constexpr int HoldTappingTimeSeconds = 30;
    static constexpr int HoldTappingTapPerSecond = 5;
    static constexpr float TimeShowPopup = 0.3f;
    static constexpr float TimeDelayShowRatePopup = 20;
    static constexpr int LevelShowRatePopupFirst = 12;
    static constexpr int LevelShowRatePopupSecond = 20;
    static constexpr int LevelShowRatePopupThird = 30;
    static constexpr int LevelShowSharePopup = 6;
    static constexpr int ArtifactsUnlockedToShowRate = 3;
    static constexpr int CarsUnlockedToShowRate = 2;
    static constexpr int LevelShowBeanButton = 5;
    static constexpr int EnvironmentIconAmount = 5;
    static constexpr int LikeFacebookBonus = 15;
    static constexpr int FollowTwitterBonus = 15;
    static constexpr float DailyRewardDuration = 86400;
    static constexpr float FirstDailyRewardDelay = 8640;

    // The nodes of the formula registry.
    static constexpr const char* TotalDamage = "TotalDamage";
    static constexpr const char* DamageMultiplier = "DamageMultiplier";
    static constexpr const char* CardDuration = "CardDuration";
    static constexpr const char* CardDurationBase = "CardDurationBase";
    static constexpr const char* GoldMultiplier = "GoldMultiplier";
    static constexpr const char* RandomCardChance = "RandomCardChance";
    static constexpr const char* RandomCardChanceBase = "RandomCardChanceBase";
    static constexpr const char* CriticalChance = "CriticalChance";

    // Who we are at the store and the social networks; these come from the settings.
    static const std::string& APP_ID();
    static const std::string& DEVELOPER_ID();
    static const std::string& TwitterUsername();
    static const std::string& FacebookAppId();
    static const std::string& SHORTEN_STORE_LINK();

    // The share of extra relics that the bonus video adds to a prestige.
    static float VideoBonusRatio();

    // Logs every text above that repeats an earlier one: two formulas of one name would be the same node.
    static void ValidateProperties();
};
