/*
 * Shows one card as a closed box or as a cannon with a damage label, and handles its opening.
 * SetContent brings all parts in line with the card's state, so a change to the card is made first
 * and shown afterwards through the board view. Presses go to GameControl, unless the cell is busy.
 * The view also plays the card's sounds under an id of its own and the recall animation.
 */
#include "game/board/CardView.h"

#include <cmath>

#include "economy/achievements/AchievementSystem.h"
#include "economy/boxes/LuckyBoxController.h"
#include "foundation/events/EventDispatcher.h"
#include "game/battle/CannonFireAnim.h"
#include "game/board/BoardView.h"
#include "game/board/CellView.h"
#include "game/board/Game.h"
#include "game/board/GameControl.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/input/Input.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/Random.h"
#include "platform/render/Camera.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/effects/ControlShadowText.h"

namespace {

// A row's sorting orders: the box, the cannon with the label's shadow, and the label.
constexpr int ORDERS_PER_ROW = 3;

constexpr float OPENING_TIME = 0.5f;  // seconds that a recall leaves a box to open

// The last sound id handed out, kept in the engine's state and shared by all card views.
struct SoundIds {
    int last = 0;
};

}  // namespace

void CardView::SetContent(std::shared_ptr<Card> shown) {
    card = std::move(shown);
    // The card must be on the board by now, since its cell decides the visibility and the drawing
    // order.
    const BoardCell& cell = *card->Cell();
    const bool visible = !cell.showingLuckyMerge;

    ShowDamage(visible && IsRevealed());
    UpdateCardDamage();
    // At most one of box and cannon is active. During a lucky merge both are hidden, and the label
    // with them.
    box->Owner().SetActive(visible && !IsRevealed());
    cannonAnim->SetActive(visible && IsRevealed());

    // Compares the figures first, so that a refresh doesn't restart the animation of a box that
    // already has the right look.
    if (const Figure* const special = SpecialBox(); special && special != box->GetFigure()) {
        box->SetFigure(*special);
        box->Play("animation");
    }
    UpdateSortingOrder(cell.row);
}

bool CardView::IsRevealed() const {
    return card->IsRevealed();
}

SecuredDouble CardView::CardDamage() const {
    return card->AttackDamage();
}

void CardView::RevealCard() {
    if (IsRevealed()) return;
    AchievementSystem& achievements = AchievementSystem::Instance();
    // Read before the card is revealed, as revealing it may raise the board's highest level.
    const bool firstCannon = BoardView::instance->ShownBoard().MaxCardLevel() <= 0;
    if (card->IsMysterious()) achievements.TriggerEvent(AchievementEvent::OpenSpecialCard, 1);
    if (firstCannon) achievements.TriggerEvent(AchievementEvent::UnlockNewCard, card->Level());

    // Here the card stays closed: the lucky box screen takes over and this view is hidden. During
    // an auto merge a mysterious card opens at once like the others.
    if (card->IsMysterious() && !Game::instance->DoingAutoMerge()) {
        LuckyBoxController::instance->ShowOpenBox(card);
        Owner().SetActive(false);
        return;
    }

    SoundManager::instance->PlaySoundOpenCard();
    Owner().GetInParents<CellView>()->ShowOpenCardEffect();
    // The card changes before the cell is updated, so the refresh finds it revealed.
    card->Reveal();
    BoardView::instance->UpdateCell(*card->Cell());
    achievements.TriggerEvent(AchievementEvent::OpenCard, 1);
    Game::instance->UpdateMaxCardDamage(card->Level());
    EventDispatcher::Instance().Dispatch(EventName::CHANGE_CARD_DAMAGE_ROUND);
}

void CardView::ReCall(float min, float max) {
    StartRoutine(Recall(min, max));
}

void CardView::UpdateCardDamage() {
    // Rounds up for display only: 12.1 is shown as 13.
    damageTxt->SetText(SecuredDouble(std::ceil(CardDamage())).FormattedString());
    if (card->Level() == BoardView::instance->ShownBoard().MaxCardLevel()) {
        damageTxt->SetColor(damageHighlightColor, damageHighlightShadowColor);
    } else {
        damageTxt->SetColor(damageNormalColor, damageNormalShadowColor);
    }
    // Applied after the colour, so that a refresh during a drag leaves the label dimmed.
    damageTxt->SetDim(dimmed);
}

void CardView::ShowDamage(bool show) {
    damageTxt->SetActive(show);
}

void CardView::UpdateSortingOrder(int row) {
    box->SetSortingOrder(ORDERS_PER_ROW * row);
    cannonAnim->SortingOrder(ORDERS_PER_ROW * row);
    // Row 2 puts the box and cannon at 6 and the label at 7, still below row 3, which starts at 9.
    damageTxt->SortingOrder(ORDERS_PER_ROW * row + 1);
}

void CardView::UpdateSortingLayerName(std::string_view layer) {
    box->SetSortingLayer(layer);
    cannonAnim->SortinLayerName(layer);
    damageTxt->SortingLayerName(layer);
}

void CardView::UpdateHightlightCard() {
    BoardView::instance->UpdateHightlightCard(this);
}

void CardView::SetDim(bool isDim) {
    // A closed card has no active cannon and is skipped, which also leaves its dimmed flag
    // unchanged.
    if (!cannonAnim->IsActiveSelf()) return;
    dimmed = isDim;
    cannonAnim->SetDim(isDim);
    damageTxt->SetDim(isDim);
}

void CardView::DimOtherCard(int level, bool isDim) {
    BoardView::instance->SetDimCards(level, isDim);
}

void CardView::PlaySoundAttack() const {
    SoundManager::instance->PlaySoundCannonAttack(soundIndex, soundId);
}

void CardView::PlaySoundPrepare() const {
    SoundManager::instance->PlaySoundCannonPrepare(soundIndex, soundId);
}

void CardView::SetParent(Object& parent) {
    Owner().SetParent(&parent);
    // Drops whatever offset the card had, for instance from a drag, and puts it at its new
    // parent's origin.
    Owner().SetLocalPosition({});
}

void CardView::Destroy() {
    cannonAnim->DestroyImmediate();
    Owner().DestroyNow();
}

float3 CardView::MousePosition() {
    return {float2(Camera::Main()->ScreenToWorldPoint({Input::PointerPosition(), 0})), 0};
}

void CardView::OnPointerDown(const PointerEvent&) {
    if (!card->Cell()->Busy()) GameControl::instance->OnMouseDownCardView(*this);
}

void CardView::OnPointerUp(const PointerEvent&) {
    if (!card->Cell()->Busy()) GameControl::instance->OnMouseUpCardView(*this);
}

void CardView::Awake() {
    soundId = ++EngineState<SoundIds>().last;
}

void CardView::Start() {
    GameControl::instance->SetupControlTo(*this);
}

void CardView::OnDestroy() {
    // The board view may already be gone when the scene is torn down.
    if (BoardView::instance) BoardView::instance->OnRemoveCard(*this);
}

// The first match wins, so a mysterious card from the shop looks mysterious. Null means there is
// no special figure, and SetContent then leaves the box as it is.
const Figure* CardView::SpecialBox() const {
    if (IsRevealed()) return nullptr;
    if (card->IsMysterious()) return boxSpecial;
    if (card->IsBuyFromShop()) return boxBuyFromShop;
    return card->IsWatchedVideoBox() ? boxWatchedVideo : nullptr;
}

Routine CardView::Recall(float min, float max) {
    cannonAnim->StopAttack();
    if (!cannonAnim->IsActiveSelf()) {
        // A closed mysterious card takes no part in the recall, since revealing it would bring up
        // the lucky box screen.
        if (card->IsMysterious()) co_return;
        RevealCard();
        co_await WaitSeconds(OPENING_TIME);
        // Stopped a second time because the cannon has only just appeared.
        cannonAnim->StopAttack();
    }
    // A random wait per card, so that the cannons don't all leave at the same moment.
    co_await WaitSeconds(Random::Range(min, max));

    SoundManager::instance->PlaySoundPrestigePrepare();
    cannonAnim->SetActive(false);
    ShowDamage(false);

    // Level 3 uses the pictures "recall_lv3", "recall_lv3glow" and "recall_lv3glow2", so each
    // level needs all three in the recall figure.
    const std::string picture = "recall_lv" + std::to_string(card->Level());
    reCall->Owner().SetActive(true);
    reCall->SetAttachment("turretglow2", picture + "glow");
    reCall->SetAttachment("turretglow", picture + "glow2");
    reCall->SetAttachment("turret", picture);
    reCall->Play("animation");
}
