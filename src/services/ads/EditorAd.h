#pragma once

#include <memory>
#include <string>

#include "platform/objects/Component.h"

class CanvasGroup;
class Image;
class Texture;

// The base of the full-screen mock ads: a picture that fades in, and a countdown in real time.
class EditorAd : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> background;
    Ref<Image> indicator;
    float fadeDuration = 0.2f;
    float adDuration = 5;
    std::string imageTags = "landscape,nature";

    void DownloadNewImage() const;

protected:
    void Begin();
    // Hides the ad and runs the action, which it clears.
    void End(Action& outcome);
    virtual void OnTimeUp() = 0;

private:
    Routine Play();

    std::shared_ptr<const Texture> picture;
};
