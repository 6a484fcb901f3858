#pragma once

#include <vector>

#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Component.h"

class Camera;
class CoinDrop;
class CoinZoom;

// Pays rewards as coins that drop on the screen, and credits each coin's gold when it is gone. Coins are reused.
class CoinStore : public Component {
public:
    static constexpr int NORMAL_ENEMY_COIN_COUNT = 4;
    static constexpr int BOSS_ENEMY_COIN_COUNT = 7;
    static constexpr int OFFLINE_COIN_COUNT = 7;

    int largeCoinAmount = 5;    // with this many on screen, a collected coin skips its flight
    int maxCoinAmount = 200;    // in one drop, and on screen
    Template coinTemplate;      // of an object with a SpriteRenderer and a CoinDrop
    float3 originScaleCoin{1};  // of a coin, against the counter's icon
    Ref<Camera> worldCamera;    // the one that shows the coins
    Ref<Camera> uiCamera;

    // Splits the value into at most `coinCount` coins, which start at a world point of the coin camera.
    void GenCoins(SecuredDouble coinValue, int coinCount, float3 coinCameraPosition);
    void RainCoin(SecuredDouble coinValue);

    // The gold on screen, which the balance does not hold yet.
    SecuredDouble PendingCoin() const;
    int ShowingCoinCount() const { return int(activingList.size()); }

    // For the rest of the scene. The coins on screen vanish, and their gold is not credited.
    void Disable();

    void ShowCoin(SecuredDouble coin, float3 worldPosStart, float3 worldPosEnd);
    void HideCoin(CoinDrop& coin, SecuredDouble coinValue);
    void ZoomCoin();

    // The gold counter, as the coin camera sees it.
    float3 TargetPos() const;
    static float GetPercentCamera(const Camera& wordCamera, const Camera& uiCamera);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void GenNewCoin();
    void ScaleAllCoin();
    Routine Rain(SecuredDouble coinValue);

    Ref<CoinZoom> coinZoom;
    std::vector<Ref<CoinDrop>> poolList;
    std::vector<Ref<CoinDrop>> activingList;  // oldest first
    float3 coinScale{1};
    bool disable = false;
    bool effectGoldRain = false;
};
