#pragma once

#include "presentation/frames/MonoFrame.h"

class ScrollView;

// The player's lifetime counters, as they stand when the panel opens.
class StatisticPanel : public MonoFrame {
public:
    Ref<ScrollView> scrollRect;
    Ref<Object> content;
    Ref<Object> statisticItem;  // any row: all are of one height
    float offsetY = 0;

    void Show(const std::any& data, bool animated) override;

    // Fills the active rows. One of a kind that nothing counts keeps its text.
    void ShowInfor();

    // Fits the list to its rows and scrolls to the top.
    void ReloadSize();
};
