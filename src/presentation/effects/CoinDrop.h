#pragma once

#include "foundation/storage/SecuredDouble.h"
#include "presentation/effects/BouncingDrop.h"

class CoinStore;
class CoinTextStore;

// One coin of a reward. Collected, it shows its value and swings up to the gold counter, and only there is its gold
// credited.
class CoinDrop : public BouncingDrop {
public:
    Ref<CoinTextStore> coinTextStore;
    float3 deltaPositionText;  // from the coin to its value, in world units

    SecuredDouble Coin() const { return coin; }

    // Both points are in the world. The value is doubled while the double-gold power-up runs.
    void Setup(SecuredDouble value, float3 startPos, float3 endPos, CoinStore& store);
    void Disappear();
    void ShowText();

private:
    void Collect() override;
    Routine FlyToCounter();

    SecuredDouble coin;
    Ref<CoinStore> sender;
    float2 localEndPos;
};
