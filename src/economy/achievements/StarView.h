#pragma once

#include <vector>

#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

class Image;

// A row of stars, lit from the left.
class StarView : public Component {
public:
    std::vector<Ref<Image>> stars;
    Color finishedColor;
    Color unfinishedColor;

    void UpdateView(int totalStars, int completedStars) const;
};
