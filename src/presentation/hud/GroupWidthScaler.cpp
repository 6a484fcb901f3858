/*
 * Refits the width each frame and keeps the height: a caption 100 wide, an icon 40 wide at x 10
 * and a padding of 8 give 166.
 */
#include "presentation/hud/GroupWidthScaler.h"

#include "platform/ui/Text.h"

void GroupWidthScaler::LateUpdate() {
    const float icon = pieceIcon->Size().x + pieceIcon->AnchoredPosition().x;
    const float width = status->Get<Text>()->PreferredWidth() + icon + 2 * paddingSide;
    thisBackground->SetSize({width, thisBackground->Size().y});
}
