#pragma once

#include "platform/objects/Component.h"

class TapTap;

// The bottom bar: the card generator's button, and the buttons of the shops with their badges.
class BottomBanner : public Component {
public:
    static inline Ref<BottomBanner> instance;

    Ref<TapTap> taptap;
    Ref<Object> iconNotificationShop;
    Ref<Object> iconNotiPrestige;

    // Shows the badges that are due from the last time the game ran.
    void Init();
    void UpdateTapBtnState();

    // The card shop's badge, which is remembered.
    void SetNotification(bool isShow);

    void ShowGemShopPopup();
    void ShowCardShopPopup();
    void ShowArtifactAndPrestige();

private:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    void CheckShopBadge();
    void CheckPrestigeBadge();
};
