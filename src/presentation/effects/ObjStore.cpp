/*
 * Slides the counter in and out with two clips. The status stays Moving until a clip's end sets
 * it, and the canvas is switched off only then, so the way out remains visible.
 */
#include "presentation/effects/ObjStore.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "presentation/camera/FVBackGround.h"
#include "presentation/effects/CoinZoom.h"

void ObjStore::Show() {
    canvasStore->SetEnabled(true);
    MoveTo(true);
}

void ObjStore::Hide() {
    MoveTo(false);
}

void ObjStore::SetText(std::string_view text) {
    textView->SetText(text);
    fvBackground->AdjustSize();
}

void ObjStore::ZoomIcon() {
    coinZoom->Zoom();
}

void ObjStore::SetStatusHide() {
    status = Status::Hide;
    canvasStore->SetEnabled(false);
}

void ObjStore::MoveTo(bool isShown) {
    // Asking again for the same direction leaves the running clip alone, while the opposite one
    // starts its clip even during a move.
    if (std::exchange(shown, isShown) == isShown) return;
    SetStatusMoving();
    animator->Play(isShown ? "show" : "hide");
}
