#pragma once

class Object;

enum class Axis { Horizontal, Vertical };

// The base of whatever sizes or places rectangles by itself. All running layouts are applied after each frame's updates
// and before each hit test; one that finds everything in place changes, and so costs, next to nothing.
class Layout {
public:
    // For code that needs sizes and places now, rather than at the end of the frame.
    static void ApplyAll();

protected:
    ~Layout() = default;

    // To be called as the component starts and stops running.
    void BeginLayout();
    void EndLayout();

    // Sets one side of a rectangle and tells whether that changed it.
    static bool Resize(Object& object, Axis axis, float length);

private:
    // True when it changed a size, which another layout may depend on.
    virtual bool Apply() = 0;
};
