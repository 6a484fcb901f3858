/*
 * Runs the choice between taking a closed card and raising its level for a video. Upgrade pauses
 * the popup until the offer reports back, and a watched video leads to UpgradeCard. Collect
 * replaces the view, reveals the card and closes the popup.
 */
#include "game/board/CardInfoPopup.h"

#include "foundation/events/EventDispatcher.h"
#include "game/board/BoardView.h"
#include "game/board/CellView.h"
#include "game/board/Game.h"
#include "game/startup/GameConfig.h"
#include "platform/objects/Random.h"
#include "presentation/localization/Wording.h"
#include "services/ads/VideoOffer.h"

int CardInfoPopup::MaxCardUpgrade() {
    return BoardView::instance->ShownBoard().MaxCardLevel() + GameConfig::Instance().CardMaxAddition;
}

void CardInfoPopup::Upgrade() {
    const Action onWatched{this, &CardInfoPopup::OnVideoWatched};
    const Action onNotWatched{this, [this] { Resume(false); }};
    // Pauses only if the offer was taken up; both callbacks resume.
    if (VideoOffer::Accept(VideoOffer::Type::UPGRADE_CARD, onWatched, onNotWatched)) Pause(true);
}

void CardInfoPopup::UpgradeCard() {
    if (card->Level() >= MaxCardUpgrade()) return;
    // The card must still be closed, or SetLevel ignores the call. The + 1 on the upper bound lets
    // the cap itself be drawn: level 3 with a cap of 5 becomes 4 or 5.
    card->SetLevel(Random::Range(card->Level() + 1, MaxCardUpgrade() + 1));
    Refresh();
}

void CardInfoPopup::Collect() {
    // A view is built for one level, which may have changed.
    CellView& view = *BoardView::instance->GetCellView(*card->Cell());
    view.RemoveCard();
    view.AddCard(card);

    // Revealed before the cell is updated, so that the new view shows the cannon and not the box.
    card->Reveal();
    BoardView::instance->UpdateCell(*card->Cell());
    EventDispatcher::Instance().Dispatch(EventName::CHANGE_CARD_DAMAGE_ROUND);
    view.ShowOpenCardEffect();
    OnCloseButtonClicked();
    Game::instance->UpdateMaxCardDamage(card->Level());
}

Color CardInfoPopup::hexToColor(std::string hex) {
    hex = Wording::Replace(Wording::Replace(hex, "0x", ""), "#", "");
    // Reads two hex digits per channel: "#FF8000" gives 1, about 0.5, and 0. Without a fourth pair
    // the colour is opaque.
    const auto channel = [&](int index) { return float(std::stoi(hex.substr(2 * index, 2), nullptr, 16)) / 255; };
    return {channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 1};
}

void CardInfoPopup::OnVideoWatched() {
    Resume(true);
    UpgradeCard();
}
