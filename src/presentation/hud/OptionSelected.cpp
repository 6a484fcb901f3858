/*
 * Paints the button with a given look and labels it for the current index, as two separate steps.
 */
#include "presentation/hud/OptionSelected.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/localization/Localizer.h"

void OptionSelected::SetSelected(const Sprite* option, const Color& color) {
    button->sprite = option;
    nameButton->color = color;
}

void OptionSelected::UpdateSelect() {
    // The entries are localization keys, so index must stay within this list as well as within
    // options.
    nameButton->SetText(Localizer::GetString(name[index]));
}
