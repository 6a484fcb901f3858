#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/Color.h"
#include "platform/objects/Math.h"

class Occlusion;

// Which tiles of a target that keeps its last picture a new frame changes. The picture of a tile follows from the
// triangles that reach it, in the order in which they were added: what each of them draws, and which of them lie
// nearer, which that order tells without their depths (those shift with every shape added before). A tile whose
// triangles are the same as last time still shows what they draw, so only the others are cleared and drawn again.
class Repaint {
public:
    static constexpr int TILE = 16;

    // Against the last list that this target drew. `anew` forgets it, as when the textures have changed.
    void Compare(const Occlusion& sorted, int2 size, const Color& background, bool anew);

    // Nothing can be kept: the target is new, or its size, background or textures have changed.
    bool Everything() const { return everything; }
    // In pixels from the bottom left, as few as the rows of tiles allow.
    const std::vector<Rect>& Changed() const { return changed; }
    // Whether every tile that a rectangle reaches is kept.
    bool Kept(const Rect& bounds) const;

private:
    int2 size;
    int2 grid;
    Color background;
    bool everything = true;
    std::vector<uint64_t> hashes;
    std::vector<uint64_t> drawn;  // last time's
    std::vector<bool> changedTiles;
    std::vector<Rect> changed;
    std::vector<size_t> open, reaching;  // while merging rows, kept from frame to frame
};
