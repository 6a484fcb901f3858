/*
 * Runs one showing of a mock ad: Begin shows it and starts Play, which fades it in, counts down
 * and calls OnTimeUp. End hides it again.
 */
#include "services/ads/EditorAd.h"

#include "foundation/util/Logger.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/ads/Flickr.h"

void EditorAd::DownloadNewImage() const {
    Flickr::Download(imageTags);
}

void EditorAd::Begin() {
    Owner().SetActive(true);
    Input::Capture(Owner());
    // Drops the countdown of an earlier showing, which could otherwise call OnTimeUp during this
    // one.
    StopAllRoutines();
    indicator->SetFillAmount(1);
    if (const auto latest = Flickr::Current()) {
        Logger::DebugFormat("Flickr Texture {0}, {1}", latest->Size().x, latest->Size().y);
        // Keeps the texture alive while the background points to its sprite.
        picture = latest;
        background->sprite = &picture->AsSprite();
        background->color = {};
    }
    StartRoutine(Play());
    // Fetches a picture for a later showing; this one uses what was there already.
    DownloadNewImage();
}

void EditorAd::End(Action& outcome) {
    Owner().SetActive(false);
    // Cleared before it runs, so an action that sets a new outcome keeps it.
    std::exchange(outcome, {})();
}

Routine EditorAd::Play() {
    for (float elapsed = 0; elapsed < fadeDuration; elapsed += Time::RealDelta()) {
        canvasGroup->alpha = elapsed / fadeDuration;
        co_await NextFrame();
    }
    canvasGroup->alpha = 1;
    for (float elapsed = 0; elapsed < adDuration; elapsed += Time::RealDelta()) {
        indicator->SetFillAmount(1 - elapsed / adDuration);
        co_await NextFrame();
    }
    indicator->SetFillAmount(0);
    OnTimeUp();
}
