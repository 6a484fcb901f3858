#pragma once

#include <any>

class MonoFrame;

// Hears what happens to a frame. An animated show or resume is reported twice: at once, and when the fade ends.
class IFrameListener {
public:
    virtual void OnShown(MonoFrame& frame) = 0;
    virtual void OnDismissed(MonoFrame& frame) = 0;
    virtual void OnPaused(MonoFrame& frame) = 0;
    virtual void OnResumed(MonoFrame& frame) = 0;

protected:
    ~IFrameListener() = default;
};

// What the stack asks of a popup.
class IFrame {
public:
    // Whether the back key and the stack may close it.
    virtual bool Dismissable() const = 0;
    virtual void SetDismissable(bool value) = 0;

    // While such a frame is on top, nothing can be pushed over it.
    virtual bool IsTopFrame() const = 0;
    virtual void SetIsTopFrame(bool value) = 0;

    // A copy that the stack made for a second showing, and destroys afterwards.
    virtual bool IsInstance() const = 0;
    virtual void SetIsInstance(bool value) = 0;

    virtual void Show(const std::any& data, bool animated) = 0;
    virtual void Dismiss(bool animated) = 0;
    virtual void Pause(bool animated) = 0;
    virtual void Resume(bool animated) = 0;

    virtual IFrameListener* Listener() const = 0;
    virtual void SetListener(IFrameListener* value) = 0;

protected:
    ~IFrame() = default;
};
