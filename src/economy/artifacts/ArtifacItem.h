#pragma once

#include <array>

#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Color.h"
#include "platform/objects/Component.h"
#include "presentation/localization/KeySelector.h"

class AbstractArtifact;
class Image;
class SkeletalAnimation;
class Text;
struct Sprite;

// One artifact's row on the relic screen: its level and benefit, and the button that buys the next level.
class ArtifacItem : public Component {
public:
    Ref<Image> artifacItemBGImage;
    Ref<Image> tileImage;
    Ref<Image> avatarImage;  // while locked
    Ref<SkeletalAnimation> effectAvatar;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Image> levelIcon;
    Ref<Text> nextLevelText;
    Ref<Image> nextLevelIcon;
    Ref<Image> purchaseImage;
    Ref<Image> beanImage;
    Ref<Text> priceText;
    Ref<Object> buttonMax;
    Ref<Object> labelUpgradeEnable;
    Ref<Object> labelUpgradeDisable;

    // Unlocked, then locked.
    std::array<const Sprite*, 2> artifacItemBG{};
    std::array<Color, 2> nameColor;
    std::array<Color, 2> levelColor;
    std::array<Color, 2> nextLevelColor;

    // Affordable, then not.
    std::array<const Sprite*, 2> purchaseSprite{};
    std::array<const Sprite*, 2> beanSprite{};
    std::array<Color, 2> priceColor;

    Color bonusColor;
    KeySelector levelKey;
    KeySelector nextLevelKey;
    KeySelector maxLevelKey;
    KeySelector maxKey;

    void Setup(AbstractArtifact& artifact);

    // The first level also unlocks the artifact. Nothing is saved here.
    void Purchase();

    SecuredDouble GetPrice(int level) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int CurrentLevel() const;
    SecuredDouble Price() const;  // 0 at the top level
    bool Affordable() const;
    void SetTextArtifac();
    void SetColorArtifac();
    void SetAvatarAnimation();
    void AnnouncePurchase() const;

    Ref<AbstractArtifact> abstractArtifact;
};
