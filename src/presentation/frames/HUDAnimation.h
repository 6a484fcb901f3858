#pragma once

#include <string_view>

#include "platform/objects/Component.h"

class ClipPlayer;

// Plays the pop with which a popup appears, by lending the scale of one clip to whatever was shown last. A second
// target takes the animation over from the first.
class HUDAnimation : public Component {
public:
    static constexpr std::string_view fadeInAnim = "fadeIn";
    static constexpr std::string_view fadeOutAnim = "fadeOut";
    static constexpr std::string_view nothingAnim = "nothing";

    Ref<ClipPlayer> anim;
    float3 localScale{1};  // driven by the clips

    void FadeIn(Component& frame, Action callBack) { Play(fadeInAnim, &frame, std::move(callBack)); }
    void FadeOut(Component& frame, Action callBack) { Play(fadeOutAnim, &frame, std::move(callBack)); }
    void PlayNothing(Component& frame, Action callBack) { Play(nothingAnim, &frame, std::move(callBack)); }
    void FadeInObj(Object& object, Action callBack);
    void PlayAnim(std::string_view clip);

    void OnEndAnim() const { endAnimCallBack(); }

private:
    void LateUpdate() override { MyUpdate(); }
    void MyUpdate();
    void OnScaleChange() const;
    void Play(std::string_view clip, Component* frame, Action callBack);

    Ref<Component> target;
    Ref<Object> objTarget;
    float3 oldLocalScale{1};
    Action endAnimCallBack;
};
