/*
 * Hides the icons from totalStars on and colours the first completedStars as finished.
 */
#include "economy/achievements/StarView.h"

#include "platform/ui/Image.h"

void StarView::UpdateView(int totalStars, int completedStars) const {
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->Owner().SetActive(i < totalStars);
        stars[i]->color = i < completedStars ? finishedColor : unfinishedColor;
    }
}
