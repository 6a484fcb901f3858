/*
 * Splits gold into coins and runs their pool. ShowCoin moves a drop from poolList to activingList
 * and throws it; HideCoin takes it back and credits its gold. GenCoins shows a whole reward at one
 * point, while Rain lets coins fall one by one from the top of the view. Zoom events rescale the
 * coins of both lists.
 */
#include "presentation/effects/CoinStore.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/Settings.h"
#include "platform/objects/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/effects/CoinDrop.h"
#include "presentation/effects/CoinZoom.h"
#include "presentation/hud/Menu.h"
#include "presentation/hud/TopBanner.h"

namespace {

constexpr int RAIN_COIN_COUNT = 100;
constexpr float RAIN_INTERVAL = 0.01f;

// Equal whole shares of at least 1, with the rest in the last. Less than 1 gold is still one coin.
std::vector<SecuredDouble> Split(double value, int mostCoins) {
    // 10 gold in at most 4 coins gives a share of 2 and the coins 2, 2, 2 and 4. 0.5 gold gives
    // one coin with a share of 0 and a rest of 0.5. mostCoins must be at least 1, or the count
    // would be 0.
    const int count = value >= 1 ? int(std::min(value, double(mostCoins))) : 1;
    const double share = std::floor(value / count);
    std::vector<SecuredDouble> coins(count, share);
    coins.back() = share + (value - share * count);
    return coins;
}

}  // namespace

void CoinStore::GenCoins(SecuredDouble coinValue, int coinCount, float3 coinCameraPosition) {
    if (disable) return;
    BouncingDrop::CheckOnScreen("coin", coinCameraPosition);
    // Returning here also keeps a count of 0 away from Split, which divides by it.
    if (coinCount <= 0) return Log::Info("Zero coin");

    for (const SecuredDouble& coin : Split(coinValue.Value(), std::min(coinCount, maxCoinAmount))) {
        ShowCoin(coin, coinCameraPosition, TargetPos());
    }
}

void CoinStore::RainCoin(SecuredDouble coinValue) {
    if (!disable) StartRoutine(Rain(coinValue));
}

SecuredDouble CoinStore::PendingCoin() const {
    double sum = 0;
    // These coins are not yet credited, since that waits for HideCoin.
    for (const CoinDrop* const coin : activingList) sum += coin->Coin().Value();
    return sum;
}

void CoinStore::Disable() {
    disable = true;
    StopAllRoutines();
    // The list is emptied at once, so PendingCoin is 0 afterwards. Frozen coins ignore OnClick and
    // do not return to the pool.
    for (CoinDrop* const coin : std::exchange(activingList, {})) {
        coin->Owner().Get<SpriteRenderer>()->SetEnabled(false);
        coin->Freeze();
    }
}

void CoinStore::ShowCoin(SecuredDouble coin, float3 worldPosStart, float3 worldPosEnd) {
    // Above the limit, the oldest coin is collected early. This comes before the look at the pool,
    // because a coin that skips its flight is back there at once and can be reused.
    if (ShowingCoinCount() > maxCoinAmount) activingList.front()->OnClick();
    if (poolList.empty()) GenNewCoin();

    CoinDrop& drop = *poolList.front();
    poolList.erase(poolList.begin());
    activingList.emplace_back(drop);
    drop.Setup(coin, worldPosStart, worldPosEnd, *this);
}

void CoinStore::HideCoin(CoinDrop& coin, SecuredDouble coinValue) {
    ZoomCoin();
    coin.Owner().SetActive(false);
    poolList.emplace_back(coin);
    std::erase(activingList, &coin);
    // Gold is credited here, at the end of a coin's way, and not when the coin is shown.
    Kestrom::Settings::AddCoins(coinValue);
}

void CoinStore::ZoomCoin() {
    coinZoom->Zoom();
}

float3 CoinStore::TargetPos() const {
    return CameraExchange::Instance()->UIToCoin(Menu::instance->topBanner->TargetCoin());
}

float CoinStore::GetPercentCamera(const Camera& wordCamera, const Camera& uiCamera) {
    // With sizes of 10 and 5, one unit of the interface is as long on screen as 2 units of the
    // world.
    return wordCamera.orthographicSize / uiCamera.orthographicSize;
}

void CoinStore::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::ZOOMING_CAMERA, {this, &CoinStore::ScaleAllCoin});
    EventDispatcher::Instance().AddListener(EventName::COMPLETED_ZOOM_CAMERA, {this, &CoinStore::ScaleAllCoin});
}

void CoinStore::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::ZOOMING_CAMERA, {this, &CoinStore::ScaleAllCoin});
    EventDispatcher::Instance().RemoveListener(EventName::COMPLETED_ZOOM_CAMERA, {this, &CoinStore::ScaleAllCoin});
}

void CoinStore::Start() {
    coinZoom = Menu::instance->topBanner->GetCoinZoom();
}

void CoinStore::GenNewCoin() {
    Object& coin = coinTemplate.Instantiate(&Owner());
    coin.SetActive(false);
    // Takes the latest scale, so a coin made after a zoom matches the others.
    coin.SetLocalScale(coinScale);
    poolList.emplace_back(coin.Get<CoinDrop>());
}

// On screen, a coin keeps its proportion to the counter's icon.
void CoinStore::ScaleAllCoin() {
    const TopBanner& bar = *Menu::instance->topBanner;
    const float3 iconScale = bar.CoinLocalScale() * bar.CoinPixelPerUnit() * Menu::instance->Owner().LocalScale().x;
    coinScale = {float2(iconScale * originScaleCoin) * GetPercentCamera(*worldCamera, *uiCamera), 1};

    // Pooled coins are scaled too, because ShowCoin reuses them without setting their scale.
    for (CoinDrop* const coin : poolList) coin->Owner().SetLocalScale(coinScale);
    for (CoinDrop* const coin : activingList) coin->Owner().SetLocalScale(coinScale);
}

Routine CoinStore::Rain(SecuredDouble coinValue) {
    while (effectGoldRain) co_await NextFrame();
    // Rains take turns: a later one waits in the loop above until this flag is cleared. Nothing
    // suspends between that test and this line, so two waiting rains cannot both go on.
    effectGoldRain = true;
    const std::vector<SecuredDouble> coins = Split(coinValue.Value(), RAIN_COIN_COUNT);
    for (const SecuredDouble& coin : coins) {
        // Starts at a random place along the top edge of the view. The target is worked out anew
        // for each coin, as the cameras may zoom during the rain.
        ShowCoin(coin, worldCamera->ViewportToWorldPoint({Random::Value(), 1, 0}), TargetPos());
        co_await WaitSeconds(RAIN_INTERVAL);
    }
    effectGoldRain = false;
}
