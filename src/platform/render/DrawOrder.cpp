/*
 * Flattens the scene tree into a list of renderers and a list of alpha and clip groups, from which
 * the cameras then draw. Build runs the steps in a fixed order: Refresh walks the tree and sorts
 * where that is out of date, EvaluateGroups works out alphas and clips anew for each frame, and
 * DrawCameras reads both. Entries refer to their groups by index, so sorting the entries leaves
 * the groups, and the order they were gathered in, untouched.
 */
#include "platform/render/DrawOrder.h"

#include <tuple>

#include "platform/objects/EngineState.h"
#include "platform/objects/Guarded.h"
#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Sheet.h"

DrawOrder& DrawOrder::Current() {
    return EngineState<DrawOrder>();
}

void DrawOrder::Build(DrawList& list, int2 size) {
    Refresh();
    EvaluateGroups();
    Sheet::Current().Accommodate([&] { DrawCameras(list, size); });
}

void DrawOrder::Refresh() {
    if (version != Scene::Version()) {
        version = Scene::Version();
        entries.clear();
        // Index 0 is the neutral group, with alpha 1 and no clip, and a default Inherited points
        // to it.
        groups.assign(1, {});
        for (const Object& object : Scene::Objects()) {
            if (!object.Parent() && object.ActiveInScene()) Gather(object, {});
        }
        sorted = false;
    }
    if (!std::exchange(sorted, true)) Sort();
}

void DrawOrder::Gather(const Object& object, Inherited inherited) {
    // Leaving here skips the whole subtree, along with any roots further down in it.
    if (const SortingRoot* const root = object.Get<SortingRoot>(); root && !root->IsRunning()) return;

    const size_t firstOwn = entries.size();
    for (const auto& component : object.Components()) {
        DrawNode* const node = component->IsRunning() ? dynamic_cast<DrawNode*>(component.get()) : nullptr;
        if (!node) continue;
        if (node->role == DrawNode::Role::Renderer) {
            entries.push_back({.renderer = static_cast<Renderer*>(node), .treeIndex = int(entries.size())});
        } else if (node->role == DrawNode::Role::SortingRoot) {
            inherited.root = static_cast<SortedNode*>(node);
        } else {
            groups.push_back({.node = node, .parent = inherited.group});
            inherited.group = groups.size() - 1;
        }
    }

    // Filled in only after the loop, so that a root or group listed after a renderer on the same
    // object still governs it. It must also come before the children, whose entries would
    // otherwise fall into this span.
    for (Entry& entry : std::span(entries).subspan(firstOwn)) {
        entry.sorter = inherited.root ? inherited.root : entry.renderer;
        entry.group = inherited.group;
        entry.objectLayer = object.Layer();
        entry.renderer->underRoot = inherited.root;
        entry.renderer->underRootVersion = version;
    }

    for (const Object* child : object.Children()) {
        if (child->ActiveInScene()) Gather(*child, inherited);
    }
}

void DrawOrder::Sort() {
    // Renderers under one root share its layer and order, so the tree index decides between them.
    // As it is unique, no two entries compare equal.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.sorter->layer, a.sorter->order, a.treeIndex) <
               std::tie(b.sorter->layer, b.sorter->order, b.treeIndex);
    });
    int rank = 0;
    for (const Entry& entry : entries) entry.renderer->rank = rank++;
}

void DrawOrder::EvaluateGroups() {
    // A parent is gathered before its children, so one forward pass finds it already evaluated.
    // Nested alphas of 0.5 and 0.5 come to 0.25.
    for (Group& group : std::span(groups).subspan(1)) {
        const Group& parent = groups[group.parent];
        group.alpha = parent.alpha;
        group.clipped = parent.clipped;
        group.clip = parent.clip;
        if (group.node->role == DrawNode::Role::AlphaGroup) {
            group.alpha *= Clamp01(static_cast<const AlphaGroup*>(group.node)->alpha);
        } else {
            const Rect own = static_cast<const ClipGroup*>(group.node)->ClipRect();
            group.clip = parent.clipped ? own.Intersection(parent.clip) : own;
            group.clipped = true;
            // Nothing can show through an empty clip. Zero alpha makes DrawCamera skip these
            // renderers, and nested groups inherit it.
            if (group.clip.Empty()) group.alpha = 0;
        }
    }
}

void DrawOrder::DrawCameras(DrawList& list, int2 size) const {
    list.Reset(size);
    list.background = Color::Hex(0x000000);
    for (const Camera* camera : Camera::All()) {
        // A camera with a background drops what the cameras before it added; one without draws
        // over them.
        if (camera->background) {
            list.Reset(size);
            list.background = camera->background->WithAlpha(1);
        }
        DrawCamera(list, *camera);
    }
}

void DrawOrder::DrawCamera(DrawList& list, const Camera& camera) const {
    list.SetView(camera.WorldToPixels(list.Size()));
    const Group* applied = nullptr;
    for (const Entry& entry : entries) {
        const Group& group = groups[entry.group];
        if (!camera.Sees(entry.objectLayer) || group.alpha <= 0) continue;
        // The first visible entry finds null here and so replaces whatever opacity an earlier
        // camera left in the list.
        if (std::exchange(applied, &group) != &group) {
            list.SetOpacity(group.alpha);
            list.ClearClip();
            if (group.clipped) list.SetClip(group.clip);
        }
        Guarded("a renderer", [&] { entry.renderer->Draw(list); });
    }
}
