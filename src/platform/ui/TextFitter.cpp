/*
 * Looks for the Text when enabled; without one, Apply leaves the size alone.
 */
#include "platform/ui/TextFitter.h"

#include "platform/ui/Text.h"

void TextFitter::OnEnable() {
    text = Owner().Get<Text>();
    BeginLayout();
}

bool TextFitter::Apply() {
    return text && Resize(Owner(), axis, text->GetLayout().PreferredSize()[int(axis)]);
}
