/*
 * Hands one shared material to the graphics found below its object, or null to take it off again,
 * and can log which graphics use another.
 */
#include "presentation/camera/ChangeUiMaterial.h"

#include "foundation/util/Logger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"

void ChangeUiMaterial::Check() const {
    for (const Graphic* const graphic : Owner().GetAllInChildren<Graphic>(Among::All)) {
        if (&graphic->GetMaterial() != material.get()) Logger::Debug("Not use simple: " + graphic->Owner().name);
    }
}

void ChangeUiMaterial::Share(const std::shared_ptr<Material>& shared) const {
    const RectMask* const mask = Owner().GetInChildren<RectMask>(Among::All);
    // Stays null without a mask, or without an Image beside it, and then no graphic is skipped.
    const Graphic* const spared = mask ? mask->Owner().Get<Image>() : nullptr;
    for (Graphic* const graphic : Owner().GetAllInChildren<Graphic>(Among::All)) {
        if (graphic == spared) continue;
        graphic->ShareMaterial(shared);
        Logger::Debug("Change " + graphic->Owner().name);
    }
}
