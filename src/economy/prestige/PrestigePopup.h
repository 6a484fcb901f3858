#pragma once

#include <cstdint>

#include "platform/objects/Component.h"

class ArtifactAndPrestigePopup;
class Text;

// The prestige tab of the relic screen: the stages still to go, or the relics that a prestige would pay now.
class PrestigePopup : public Component {
public:
    Ref<Text> beanBonus;
    Ref<Text> stagesLeft;
    Ref<Object> prestigeBtn;
    Ref<Object> prestigePlusBtn;
    Ref<Object> prestigeDisableBtn;
    Ref<ArtifactAndPrestigePopup> popup;

    // Offers the bonus video first, unless there are no relics to raise.
    void Prestige();
    void PrestigePlus();

    // Takes the gems and pays the relics. False with too few gems, or when this run has had its plus.
    static bool BuyPrestigePlus();

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();
};
