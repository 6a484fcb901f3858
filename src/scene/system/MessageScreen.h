#pragma once

#include "platform/objects/Component.h"

class Text;

// Shows the toast and the dialog of SystemMessages. A dialog takes all input while it shows.
class MessageScreen : public Component {
public:
    Ref<Object> toast;
    Ref<Text> toastText;
    Template dialogTemplate;  // builds the current dialog

private:
    void Awake() override;
    void Update() override;
    void FollowToast() const;
    void FollowDialog();

    Ref<Object> dialog;
};
