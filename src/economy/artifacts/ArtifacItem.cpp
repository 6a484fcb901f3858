/*
 * Shows one artifact as a shop row and sells its next level for relics. Setup binds the artifact
 * that the other methods read, so it has to come before them. Purchase checks the price, unlocks
 * on the first buy, pays, upgrades, then redraws texts and colours and plays the effects. While
 * the row is enabled, an event also redraws the colours and the button, because these depend on
 * the relic balance and the texts do not.
 */
#include "economy/artifacts/ArtifacItem.h"

#include <fmt/format.h>

#include "economy/artifacts/ArtifactManager.h"
#include "foundation/events/EventDispatcher.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/localization/Wording.h"

namespace {

constexpr std::string_view UPGRADE_ANIMATION = "animation";

std::string Filled(std::string_view text, std::string_view x) {
    return Wording::Replace(text, "{X}", x);
}

// Each channel from 0 to 1 becomes two hex digits: 1 gives 255 and FF, 0.5 gives 127.5, rounded to
// 128 and 80. Alpha comes last.
std::string Colored(std::string_view text, const Color& color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a), text);
}

}  // namespace

void ArtifacItem::Setup(AbstractArtifact& artifact) {
    abstractArtifact = artifact;
    tileImage->sprite = artifact.backgroundIcon;
    effectAvatar->SetFigure(artifact.effect);
    SetTextArtifac();
    SetColorArtifac();
}

void ArtifacItem::Purchase() {
    // The second test is needed because Price is 0 at the top level, which any balance of 0 or
    // more can afford.
    if (!Affordable() || abstractArtifact->upgrader.MaxUpgraded()) return;

    // Read before the upgrade, since Price follows the current level: going from level 4 to 5, a
    // later call would give the price of level 6.
    const SecuredDouble price = Price();
    if (!abstractArtifact->Unlocked()) abstractArtifact->Unlock();
    PreslessData::Instance().SpendRelics(int64_t(double(price)));
    abstractArtifact->upgrader.Upgrade();

    SetTextArtifac();
    SetColorArtifac();
    SetAvatarAnimation();
    AnnouncePurchase();
}

SecuredDouble ArtifacItem::GetPrice(int level) const {
    return abstractArtifact->upgrader.GetCost(level);
}

// The texts too, because the language may have changed since the row was last seen.
void ArtifacItem::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::REPUTATION_CHANGED, {this, &ArtifacItem::SetColorArtifac});
    // A row can be enabled before Setup has given it an artifact; Setup then does the first
    // drawing itself.
    if (!abstractArtifact) return;
    SetTextArtifac();
    SetColorArtifac();
}

void ArtifacItem::OnDisable() {
    // Names the same object and method as OnEnable, so that it is that listener which goes.
    EventDispatcher::Instance().RemoveListener(EventName::REPUTATION_CHANGED, {this, &ArtifacItem::SetColorArtifac});
}

// A locked artifact counts as level 0 whatever its upgrader holds, so the price asked for it is
// that of level 1.
int ArtifacItem::CurrentLevel() const {
    return abstractArtifact->Unlocked() ? abstractArtifact->upgrader.CurrentLevel() : 0;
}

SecuredDouble ArtifacItem::Price() const {
    return abstractArtifact->upgrader.MaxUpgraded() ? SecuredDouble(0) : GetPrice(CurrentLevel() + 1);
}

// Inclusive: exactly 50 relics buy a level that costs 50. At the top level the price of 0 makes
// this true, so the row keeps its affordable look.
bool ArtifacItem::Affordable() const {
    return Price() <= double(int64_t(PreslessData::Instance().Relics()));
}

void ArtifacItem::SetTextArtifac() {
    const AbstractArtifact& artifact = *abstractArtifact;
    // With a bonus of 0.25 for each level, level 3 gives 0.75 and so 75 for "{X}".
    const auto percentAt = [&](int level) { return AbstractArtifact::BenefitFormat(level * artifact.benefitBonus); };
    const int level = CurrentLevel();
    const bool atTop = artifact.upgrader.MaxUpgraded();

    nameText->SetText(artifact.Name());
    priceText->SetText(atTop ? maxKey.Text() : Price().FormattedString());
    buttonMax->SetActive(atTop);
    purchaseImage->Owner().SetActive(!atTop);

    // With no level bought, the row previews the benefit of level 1 and puts the description where
    // the next level's benefit will stand. The code below can therefore count on a level of at
    // least 1.
    if (level == 0) {
        levelText->SetText(Filled(artifact.BenefitString(), percentAt(1)));
        nextLevelText->SetText(artifact.Description());
        return;
    }
    const std::string benefit = "(" + Filled(artifact.BenefitString(), percentAt(level)) + ")";
    levelText->SetText(Filled(levelKey.Text(), std::to_string(level)) + " " + Colored(benefit, bonusColor));
    nextLevelText->SetText(atTop ? maxLevelKey.Text() : Filled(nextLevelKey.Text(), percentAt(level + 1)));
}

void ArtifacItem::SetColorArtifac() {
    const bool locked = !abstractArtifact->Unlocked();
    avatarImage->sprite = locked ? abstractArtifact->lockIcon : abstractArtifact->icon;
    avatarImage->Owner().SetActive(locked);
    effectAvatar->Owner().SetActive(!locked);
    // The bools serve as indexes: false picks element 0, the unlocked look, and true element 1,
    // the locked one. tooDear works the same way below.
    artifacItemBGImage->sprite = artifacItemBG[locked];
    nameText->color = nameColor[locked];
    levelText->color = levelIcon->color = levelColor[locked];
    nextLevelText->color = nextLevelIcon->color = nextLevelColor[locked];

    const bool tooDear = !Affordable();
    labelUpgradeEnable->SetActive(!tooDear);
    labelUpgradeDisable->SetActive(tooDear);
    purchaseImage->sprite = purchaseSprite[tooDear];
    beanImage->sprite = beanSprite[tooDear];
    priceText->color = priceColor[tooDear];
}

// Every purchase gets a flash of its own, so that quick ones overlap.
void ArtifacItem::SetAvatarAnimation() {
    effectAvatar->Play(UPGRADE_ANIMATION);
    if (abstractArtifact->effectBlend.empty()) return;

    Object& flash = effectAvatar->Owner().AddChild("Flash");
    auto& figure = flash.Add<SkeletalAnimation>(abstractArtifact->effectBlend, UPGRADE_ANIMATION);
    // Each flash removes its own object when its animation ends; otherwise every purchase would
    // leave one more child under the avatar.
    figure.Completed += {&figure, [&flash](std::string_view) { flash.Destroy(); }};
}

// The sound goes by the artifact's class, and one of another class gets none. The critical chance
// needs no event here, as its OnUpgraded dispatches one.
void ArtifacItem::AnnouncePurchase() const {
    const AbstractArtifact* const artifact = abstractArtifact;
    if (dynamic_cast<const ArtifactCriticalChance*>(artifact)) {
        SoundManager::instance->PlaySoundPrestigeCritical();
    } else if (dynamic_cast<const ArtifactGoldMultiplier*>(artifact)) {
        SoundManager::instance->PlaySoundPrestigeGold();
    } else if (dynamic_cast<const ArtifactDamageMultiplier*>(artifact)) {
        SoundManager::instance->PlaySoundPrestigeDamage();
        EventDispatcher::Instance().Dispatch(EventName::CHANGE_CARD_DAMAGE);
    }
}
