#pragma once

#include "platform/render/Camera.h"
#include "platform/render/DrawNode.h"
#include "platform/ui/Layout.h"

// The root of a piece of interface. It keeps its object over the whole of its camera's view, scaled so that the screen
// is as wide, or as high, as the reference size. A canvas under another is left where it is, and only gives what is
// below it a sorting layer and order of its own. Disabling a canvas hides all that is on it.
class Canvas final : public SortingRoot, public Layout {
public:
    static constexpr float2 REFERENCE_SIZE{720, 1280};

    // Without a camera it takes the one that shows its layer.
    explicit Canvas(Camera* camera = nullptr) : camera(camera) {}

    // The running ones, oldest first.
    static const std::vector<Canvas*>& All();

    bool IsRoot() const { return !Outer(); }
    Camera* GetCamera() const;

    // 0 matches the reference width, 1 the reference height.
    float Match() const { return match; }
    void SetMatch(float widthOrHeight);

    float ScaleFactor() const;  // screen pixels to a unit

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Apply() override;

    const Canvas* Outer() const;

    Ref<Camera> camera;
    float match = 0;
};
