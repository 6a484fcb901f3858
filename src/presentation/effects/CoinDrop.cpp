/*
 * Throws one coin and, once it is collected, either flies it to the counter or finishes it at
 * once. Both ways end in Disappear, which hands coin and value to the store for crediting. Setup
 * must come first, as it sets the store, value and target used later.
 */
#include "presentation/effects/CoinDrop.h"

#include "economy/powerups/PowerUpManager.h"
#include "platform/objects/Random.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/effects/CoinStore.h"
#include "presentation/effects/CoinTextStore.h"

namespace {

constexpr float2 GRAVITY{0, -58.8f};

}  // namespace

void CoinDrop::Setup(SecuredDouble value, float3 startPos, float3 endPos, CoinStore& store) {
    sender = store;
    // The value is fixed at the throw, so a power-up that starts or ends during the fall does not
    // change it.
    coin = PowerUpManager::Instance()->X2GoldPowerUp().Activated() ? SecuredDouble(value.Value() * 2) : value;
    localEndPos = store.Owner().InverseTransformPoint(endPos);

    const float2 kick{Random::Range(-8.0f, 8.0f), Random::Range(10.0f, 15.0f)};
    Throw(store.Owner().InverseTransformPoint(startPos), kick, GRAVITY);
}

void CoinDrop::Disappear() {
    sender->HideCoin(*this, coin);
}

void CoinDrop::ShowText() {
    const float3 position = CameraExchange::Instance()->CoinToUI(Owner().Position() + deltaPositionText);
    coinTextStore->ShowCoinText(coin.FormattedString(), position);
}

void CoinDrop::Collect() {
    if (sender->ShowingCoinCount() < sender->largeCoinAmount) {
        StartRoutine(FlyToCounter());
    } else {
        Disappear();
    }
    ShowText();
}

// It rises along its own column, and swings over to the counter on the way.
Routine CoinDrop::FlyToCounter() {
    const float2 start = LocalPosition();
    const float2 corner{start.x, localEndPos.y};
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        // The goal itself slides from the corner to the counter. From (0, 0) to (4, 8), halfway
        // through, the goal is near (2, 8) and the coin near (1, 4).
        const float2 goal = Lerp(corner, localEndPos, t);
        t += Time::Delta() / collectDurationTime;
        SetLocalPosition(Lerp(start, goal, t));
    }
    Disappear();
}
