#pragma once

#include <vector>

#include "platform/render/Renderer.h"

class Camera;

// The running renderers in the order they are drawn, with the groups that govern each. It is gathered again only when
// the scene's version changes, and sorted again only then or after a change of sorting layer or order.
class DrawOrder {
public:
    static DrawOrder& Current();

    // Fills the list with what every running camera sees, for a target of `size` pixels. Needs no GL context.
    void Build(DrawList& list, int2 size);

    void Refresh();
    void Unsort() { sorted = false; }

private:
    // One alpha or clip group, and what it comes to together with those above it.
    struct Group {
        const DrawNode* node = nullptr;
        size_t parent = 0;
        float alpha = 1;
        bool clipped = false;
        Rect clip;
    };

    // What an object hands down to its children.
    struct Inherited {
        const SortedNode* root = nullptr;
        size_t group = 0;
    };

    struct Entry {
        Renderer* renderer;
        const SortedNode* sorter;  // its root, or itself
        size_t group;
        int objectLayer;
        int treeIndex;
    };

    void Gather(const Object& object, Inherited inherited);
    void Sort();
    void EvaluateGroups();
    void DrawCameras(DrawList& list, int2 size) const;
    void DrawCamera(DrawList& list, const Camera& camera) const;

    std::vector<Entry> entries;
    std::vector<Group> groups;  // parents first; the first stands for no group
    uint64_t version = 0;
    bool sorted = false;
};
