/*
 * Opens whatever the label reads at the moment of the click, so changing the text changes the
 * target.
 */
#include "presentation/hud/LinkText.h"

#include "platform/device/Desktop.h"
#include "platform/ui/Text.h"

void LinkText::ClickLink() {
    Desktop::OpenLink(Owner().Get<Text>()->GetText());
}
