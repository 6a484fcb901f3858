/*
 * Moves the slider and colours its fill; exactly 1 already counts as finished.
 */
#include "presentation/hud/ProgressView.h"

#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

void ProgressView::SetProgress(float percent) {
    slider->SetValue(percent);
    fillImage->color = percent >= 1 ? finishedColor : unfinishedColor;
}
