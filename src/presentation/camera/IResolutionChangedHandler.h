#pragma once

// A component that lays itself out again when a tool has changed the size of the screen.
class IResolutionChangedHandler {
public:
    virtual void ApplyNewResolution() = 0;

protected:
    ~IResolutionChangedHandler() = default;
};
