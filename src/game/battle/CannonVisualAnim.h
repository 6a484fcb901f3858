#pragma once

#include "presentation/effects/SpineVisualAnim.h"

// Plays a cannon's shot: the usual animation, or now and then a showier one.
class CannonVisualAnim : public SpineVisualAnim {
public:
    std::string specialAnimName = "fire_anim";

    // For a cannon on the board, which draws lots for its animation.
    void RunCannonAnim(CallBack callback, bool hideOnFinished, float duration);
    void SetupAnim();
    bool IsSpecialAnim() const { return isSpecialAnim; }

    // For a showcase cannon, which is told. Given a duration, it keeps its playing speed.
    void RunPopupAnim(CallBack callback, bool isSpecial, float duration);

private:
    void Play(bool special);

    bool isSpecialAnim = false;
};
