#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "platform/reflection/Reflected.h"
#include "presentation/frames/MonoFrame.h"

class HUDAnimation;
class SuperImage;

// The stack of popups. The top one is seen, those below are paused, the screen behind is dimmed, and the back key goes
// to the top one. A subclass lists its popups in its reflection table.
class HUD : public Component, public IFrameListener, public Reflected {
public:
    Ref<HUDAnimation> hudAnim;

    // After a frame was shown, resumed or dismissed; for overlays that must give way to popups.
    Event<> FramesChanged;

    // Refuses a frame that is on the stack already.
    void Show(MonoFrame& frame, bool animated, const std::any& data, bool dismissCurrent, bool pauseCurrent);

    // The frame of that class, or a copy of it when it is on the stack already.
    template <class T>
    void Show(bool animated, const std::any& data, bool dismissCurrent, bool pauseCurrent) {
        if (MonoFrame* const frame = FreeFrameOf(typeid(T))) Show(*frame, animated, data, dismissCurrent, pauseCurrent);
    }

    MonoFrame* Current() const { return frames.empty() ? nullptr : frames.back().Get(); }
    const std::vector<Ref<MonoFrame>>& GetFrames() const { return frames; }  // from the bottom
    void Pop();
    void DismissAllFrames();

    void OnShown(MonoFrame& frame) override;
    void OnDismissed(MonoFrame& frame) override;
    void OnPaused(MonoFrame&) override {}
    void OnResumed(MonoFrame& frame) override;

protected:
    virtual void OnAwake() {}
    virtual void OnUpdate() {}  // each frame in which no popup took the back key

private:
    void Awake() final;
    void Update() final;

    bool IsOnStack(const MonoFrame& frame) const;
    MonoFrame* FreeFrameOf(std::type_index type);
    MonoFrame& TakeTop();

    Ref<SuperImage> image;
    std::vector<Ref<MonoFrame>> frames;
    std::map<std::type_index, Ref<MonoFrame>> type2Frame;
};
