#pragma once

#include <memory>
#include <string_view>

#include "platform/objects/Component.h"

class Card;
class SkeletalAnimation;
class Text;

// The reveal of a mysterious card: an overlay in which its box opens, and in which each video rerolls the card to a
// higher level, up to a cap. The card stays closed on its cell until the overlay closes. The overlay is no popup, and
// hides while one is open.
class LuckyBoxController : public Component {
public:
    static inline Ref<LuckyBoxController> instance;

    Ref<Object> boardViewFake;           // the overlay, which holds the rest
    Ref<SkeletalAnimation> skeletonBox;  // its slot "cannon" takes the picture
    Ref<Text> cannonName;
    Ref<Object> upgradeButton;
    Ref<Object> loadingButton;
    Ref<Object> maxButton;
    Ref<Object> closeButton;

    static int MaxCardUpgrade();
    bool IsShowingPopup() const { return cardView != nullptr; }

    void ShowOpenBox(std::shared_ptr<Card> card);
    void ClickedButtonUpgrade();
    void ClickedButtonClose();
    void ReOpenCard(std::shared_ptr<Card> card);

    void UpdateUI();
    void UpdateSortingOrder();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowCannon();
    void ShowCannonName();
    void OnVideoChanged();
    void OnVideoWatched();
    void OnVideoNotWatched();
    void OnEvent(std::string_view event);
    void OnAnimationCompleted(std::string_view animation);
    void OnReOpenComplete();

    std::shared_ptr<Card> cardView;  // the card being revealed
    bool isReOpening = false;        // from the click for a video until the reroll has played
};
