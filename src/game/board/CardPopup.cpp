/*
 * Stores the card passed to Show and fills in its picture and name.
 */
#include "game/board/CardPopup.h"

#include "game/board/Card.h"
#include "game/board/CardResource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/localization/Keys.h"
#include "presentation/localization/Localizer.h"

void CardPopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    // Throws std::bad_any_cast if the data holds any other type.
    card = std::any_cast<std::shared_ptr<Card>>(data);
    Refresh();
}

void CardPopup::Refresh() {
    // The level must be listed in CardResource, since a missing entry would be a null pointer
    // here.
    cardImage->sprite = CardResource::Instance().GetCardData(card->Level())->italicCannonSprite;
    cardName->SetText(Localizer::GetString(_Keys::CannonName(card->Level())));
}
