/*
 * Shows one card level and redraws by comparison: currentPiece holds the piece count last drawn,
 * and shownDamage the damage last drawn. Evolving and selling both end in OnPiecesSpent, which
 * redraws and then tells the rest of the game. Show has to come before either of them, because it
 * sets the card and the piece that they use.
 */
#include "economy/pieces/CannonInfo.h"

#include "economy/pieces/EvolveButton.h"
#include "economy/pieces/PieceManager.h"
#include "economy/pieces/PiecesBackground.h"
#include "economy/shops/GemPrice.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/FormattedCount.h"
#include "game/battle/DamageCalculator.h"
#include "game/board/BoardView.h"
#include "game/board/CardResource.h"
#include "game/startup/GameSave.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/ui/Image.h"
#include "presentation/frames/HUD1.h"
#include "presentation/frames/HUDAnimation.h"
#include "presentation/localization/Keys.h"
#include "presentation/localization/Localizer.h"

void CannonInfo::Show(const CardData& data) {
    // Only the address is kept, so the card data must outlive its use by the panel.
    cardData = &data;
    // For a level without a piece this is null, and then UpdateEvolveState and Update do nothing.
    piece = PieceManager::Instance()->GetPiece(data.level);
    avatar->sprite = data.italicCannonSprite;
    pieceIcon->sprite = data.pieceSprite;
    fillPiece->sprite = backgroundFillPiece->sprite = data.evolvedSprite;
    cannonName->SetText(Localizer::GetString(_Keys::CannonName(data.level)));
    evolveEffect->ClearTracks();

    // The new card may have as many pieces as the last one. Resetting the count makes the next
    // call redraw even then.
    currentPiece = NOT_SHOWN;
    UpdateEvolveState();
    HUD1::instance->hudAnim->FadeIn(*this, {});
}

void CannonInfo::Close() {
    parent->SetActive(false);
    currentPiece = NOT_SHOWN;
}

void CannonInfo::UpdateEvolveState() {
    if (!piece || piece->CurrentPieces() == currentPiece) return;
    // Stored before the redraw, because the choice of button and the sale price read currentPiece.
    currentPiece = piece->CurrentPieces();
    UpdateButton();
    UpdateDamage();
    UpdateProgress();
}

void CannonInfo::EvolvedCannon() {
    // Read before Evolve, which raises the evolution count that the price depends on. Read
    // afterwards, it would be the price of the next evolution.
    const int64_t price = piece->EvolvePrice();
    if (!piece->EvolveAvailable() || !GemPrice::Check(price)) return;
    piece->Evolve();
    PreslessData::Instance().SpendGems(price);
    BoardView::instance->UpdateCardViewsDamageColor();
    evolveEffect->Play("animation");
    OnPiecesSpent();
}

void CannonInfo::SellPieces() {
    // The count is kept because SpendPieces brings it to 0, and the gems are worked out from it
    // afterwards.
    const int sold = piece->CurrentPieces();
    if (!piece->EvolvedMax() || sold == 0) return;
    piece->SpendPieces(sold);

    // Gems are saved at once, and with everything else: on their own they could be spent on a chest again after a
    // crash, or keep the price of an artifact without the artifact.
    PreslessData::Instance().CollectGems(PieceManager::SellPieceCost(sold));
    GameSave::TryRun();
    OnPiecesSpent();
}

void CannonInfo::OnEnable() {
    EventDispatcher::Instance().AddListener(EventName::COLLECT_CARD_EVOLVE, {this, &CannonInfo::UpdateEvolveState});
    // Catches up with pieces collected while the panel was disabled and not listening.
    UpdateEvolveState();
}

void CannonInfo::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName::COLLECT_CARD_EVOLVE, {this, &CannonInfo::UpdateEvolveState});
}

// A power-up, a permanent boost or the evolution of a lower level changes the damage behind the panel.
void CannonInfo::Update() {
    // Both sides are rounded up, so a change from 10.2 to 10.9 shows as 11 either way and redraws
    // nothing.
    if (piece && DamageCalculator::Instance()->GetAttackDamage(cardData->level).Ceiling() != shownDamage)
        UpdateDamage();
}

void CannonInfo::UpdateButton() const {
    HideAllEvolvedButton();
    const EvolveButton& button = GetCurrentEvolveButton();
    button.SetActive(true);
    if (piece->EvolvedMax()) {
        button.SetPriceText("+" + FormattedCount(PieceManager::SellPieceCost(currentPiece)));
    } else {
        button.SetPriceText(FormattedCount(piece->EvolvePrice()));
    }
}

void CannonInfo::HideAllEvolvedButton() const {
    for (const auto& button : {levelUpEnable, levelUpDisable, sellButton, sellDisableButton}) button->SetActive(false);
}

EvolveButton& CannonInfo::GetCurrentEvolveButton() const {
    // At the last evolution the panel turns from evolving to selling, and selling needs at least
    // one piece.
    if (piece->EvolvedMax()) return currentPiece > 0 ? *sellButton : *sellDisableButton;
    return piece->EvolveAvailable() ? *levelUpEnable : *levelUpDisable;
}

void CannonInfo::UpdateDamage() {
    const DamageCalculator& calculator = *DamageCalculator::Instance();
    shownDamage = calculator.GetAttackDamage(cardData->level).Ceiling();
    damage->SetText(shownDamage.FormattedString());
    nextLevelLabel->Owner().SetActive(!piece->EvolvedMax());
    // A fully evolved cannon has no next damage to show, and the label's object is already hidden.
    if (piece->EvolvedMax()) return;
    nextLevelLabel->SetText(Localizer::GetString("MORE.NEXT_LEVEL"));
    nextLevelDamage->SetText(calculator.GetDamageNextEvolvedTime(cardData->level).Ceiling().FormattedString());
}

void CannonInfo::UpdateProgress() const {
    // Stages are shown from 1, so a cannon that has never evolved reads as 1 and one evolved twice
    // as 3.
    const std::string stage =
        piece->EvolvedMax() ? Localizer::GetString("LABEL.MAX_CAPITAL") : std::to_string(piece->EvolvedTimes() + 1);
    level->SetText(Localizer::GetString("MORE.ARTIFACT_LEVEL", stage));
    fillPiece->SetFillAmount(piece->Progress());
    pieceStatus->SetText(piece->StatusText());
    piecesBackground->UpdateState();
}

void CannonInfo::OnPiecesSpent() {
    // The panel redraws before the event goes out, with the card level as its argument.
    // PieceEffect listens for the same event to end its burst.
    UpdateEvolveState();
    EventDispatcher::Instance().Dispatch(EventName::CHANGE_PIECE, cardData->level);
}
