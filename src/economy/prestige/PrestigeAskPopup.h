#pragma once

#include "economy/prestige/PrestigeData.h"
#include "presentation/frames/MonoFrame.h"

class Text;

// Asks for a prestige or a prestige plus. The prestige offers the bonus video, and recalls the cannons from the board
// before the reset. Only the debug menu opens it.
class PrestigeAskPopup : public MonoFrame {
public:
    Ref<Text> countBean;
    Ref<Text> prestigeTitle;
    Ref<Text> description1;
    Ref<Text> description2;
    Ref<Text> toolTipText;
    Ref<Object> toolTip;
    Ref<Object> prestigeButton;
    Ref<Object> prestigePlusButton;

    // Prepares the popup for one of the two.
    void SetPrestigePlus(bool prestigePlus);

    void Prestige();
    void PrestigePlus();

    // Shows the tip until the next press.
    void ToolTip();

private:
    void Update() override;
    void ShowVideo();
    static void DoPrestige();

    PrestigeData prestigeData;
};
