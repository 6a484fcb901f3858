#pragma once

#include <memory>

#include "platform/objects/Component.h"

struct Material;

// Puts one material on all the graphics below its object, and takes it off again. The image of the first mask keeps
// its own.
class ChangeUiMaterial : public Component {
public:
    std::shared_ptr<Material> material;

    void EnableSimpleShader() const { Share(material); }
    void DisableSimpleShader() const { Share(nullptr); }

    // Logs the graphics that have another material.
    void Check() const;

private:
    void Share(const std::shared_ptr<Material>& shared) const;
};
