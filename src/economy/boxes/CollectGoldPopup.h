#pragma once

#include "foundation/storage/SecuredDouble.h"
#include "presentation/frames/MonoFrame.h"

class Text;

// Presents gold that the player has earned with a video or with gems; its data is the SecuredDouble amount. However
// the popup ends, that is paid once.
class CollectGoldPopup : public MonoFrame {
public:
    Ref<Text> coin;

    void Show(const std::any& data, bool animated) override;
    void Dismiss(bool animated) override;

    void LoadData(SecuredDouble gold);
    SecuredDouble Gold() const { return goldBonus; }  // what it is yet to pay
    void Collect() { OnCloseButtonClicked(); }

    // Called ahead of the pause's save, so that the gold outlives a game that is never resumed.
    void OnPauseGame(bool paused);

private:
    SecuredDouble goldBonus;
};
