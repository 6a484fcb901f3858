#pragma once

#include "platform/objects/Component.h"
#include "presentation/frames/IFrame.h"

// The base of every popup. Its object is active only while the popup is on top of the stack, so a popup wakes at its
// first Show, and its routines end whenever another one covers it.
class MonoFrame : public Component, public IFrame {
public:
    // The opaque part, which the dim layer need not draw behind, and how far inside it (left, top, right, bottom) the
    // hole begins.
    Ref<Object> solidZone;
    float4 solidZoneMargin;

    bool Dismissable() const override { return dismissable; }
    void SetDismissable(bool value) override { dismissable = value; }
    bool IsTopFrame() const override { return isTopFrame; }
    void SetIsTopFrame(bool value) override { isTopFrame = value; }
    bool IsInstance() const override { return isInstance; }
    void SetIsInstance(bool value) override { isInstance = value; }
    IFrameListener* Listener() const override { return listener; }
    void SetListener(IFrameListener* value) override { listener = value; }

    void Show(const std::any& data, bool animated) override;
    void Dismiss(bool animated) override;
    void Pause(bool animated) override;
    void Resume(bool animated) override;

    virtual void OnCloseButtonClicked() { Dismiss(true); }
    virtual void OnCloseByBackPhysics() { Dismiss(true); }

private:
    using Report = void (IFrameListener::*)(MonoFrame&);

    void Appear(Report report, bool animated);
    void Vanish(Report report, bool animated);
    void Tell(Report report);

    bool dismissable = true;
    bool isTopFrame = false;
    bool isInstance = false;
    Ref<IFrameListener> listener;
};
