#pragma once

#include <string>

#include "game/board/CardPopup.h"
#include "platform/objects/Color.h"

// Shows what a closed mysterious card holds. The player takes it, or first watches a video for a better one.
class CardInfoPopup : public CardPopup {
public:
    static int MaxCardUpgrade();

    void Upgrade();      // for a video
    void UpgradeCard();  // to a random higher level, if there is one
    void Collect();

    // RRGGBB or RRGGBBAA, after "#" or "0x" or neither. Throws when it is not.
    static Color hexToColor(std::string hex);

private:
    void OnVideoWatched();
};
