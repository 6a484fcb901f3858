#pragma once

#include <string_view>

#include "platform/objects/Component.h"

class Canvas;
class ClipPlayer;
class CoinZoom;
class FVBackGround;
class Text;

// The counter that pops in while icons fly to it.
class ObjStore : public Component {
public:
    enum class Status { Show, Hide, Moving };

    Ref<Object> targetAnchorePos;  // where the icons land
    Ref<ClipPlayer> animator;      // has the clips "show" and "hide"
    Ref<Text> textView;
    Ref<FVBackGround> fvBackground;
    Ref<CoinZoom> coinZoom;
    Ref<Canvas> canvasStore;

    Status GetStatus() const { return status; }
    float3 AnchorePos() const { return targetAnchorePos->Position(); }

    void Show();
    void Hide();
    void SetText(std::string_view text);
    void ZoomIcon();

    // The clips end with the first two.
    void SetStatusShow() { status = Status::Show; }
    void SetStatusHide();
    void SetStatusMoving() { status = Status::Moving; }

private:
    void MoveTo(bool isShown);

    Status status = Status::Hide;
    bool shown = false;  // or on its way in
};
