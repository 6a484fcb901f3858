#pragma once

#include <string>

#include "foundation/storage/SecuredDouble.h"
#include "presentation/frames/MonoFrame.h"

class IParameter;
class Text;

// Offers the gold earned while the player was away, whose SecuredDouble amount is its data: as it is, doubled for a
// video or tripled for gems. The gold stays pending until one of the three is taken, so a panel that is merely
// dismissed, as by a pause, loses nothing.
class OfflineGoldPanel : public MonoFrame {
public:
    Ref<Text> bonusText;
    Ref<Text> doubleText;
    Ref<Text> tripleText;
    Ref<Text> triplePrice;

    void Show(const std::any& data, bool animated) override;

    void OnCloseButtonClicked() override;
    void OnCloseByBackPhysics() override { OnCloseButtonClicked(); }
    void OnWatchVideoButtonClicked();
    void OnSpendGemsClicked();

    static void BonusOfflineCoin(SecuredDouble coin);

    // The doubling as the ad-consent policy would scale it. For display only: a video always pays double.
    static float XFactor();
    static std::string XFactorString();
    SecuredDouble XBonus() const;
    std::string XBonusString() const { return XBonus().FormattedString(); }
    void OnPolicyChanged(IParameter&);

private:
    void SpendGems();
    void OnVideoWatched();
    void OnVideoNotWatched();
    void HandOver(int factor);

    SecuredDouble Times(double factor) const { return bonus.Value() * factor; }

    SecuredDouble bonus;
};
