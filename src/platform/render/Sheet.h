#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Sprite.h"

// The plan of the one texture that a frame is drawn from, which makes it two draw calls (what is opaque, and the rest)
// and one fetch for each pixel. Sprites and glyphs get a place when they are first drawn, so memory and start-up time
// follow what is on screen rather than all the art. A sprite that is drawn small gets a reduced copy: mipmaps would
// keep every size of everything, and slow a software rasteriser by a quarter. When it is full it starts over, taller if
// need be. It knows nothing of GL.
class Sheet {
public:
    static constexpr int WIDTH = 2048;
    static constexpr int GRID = 1 << Sprite::MAX_HALVINGS;  // whatever lies on it halves into whole texels
    static constexpr int WHITE_SIZE = GRID;                 // of the square at the origin

    // What the texture does not hold yet.
    struct Pending {
        struct Art {
            int2 position;
            int page;
            int2 source;
            int2 size;  // on the page
            int halvings;
        };
        struct Letter {
            int2 position;
            DistanceField field;
        };

        std::vector<Art> art;
        std::vector<Letter> letters;
    };

    static Sheet& Current();

    Sheet() { Clear(); }

    // These give it a place unless it has one. False when there is nothing to draw, or no room.
    bool Place(const Sprite& sprite, int halvings);
    bool Place(Glyph& glyph) { return (glyph.sheetGeneration == generation || Add(glyph)) && !glyph.bounds.Empty(); }

    // Runs what builds a frame, and again if that found no room.
    template <class Build>
    void Accommodate(const Build& build) {
        build();
        if (!overflowed) return;
        do {
            Clear();
            build();
        } while (GrowIfCrowded());
    }

    int2 Size() const { return {WIDTH, height}; }
    // Goes up each time it starts over. Until then a place, once given, keeps what was put there, and a new one lies
    // where nothing given before reaches, padding and filtering included.
    uint32_t Generation() const { return generation; }
    Pending TakePending() { return std::exchange(pending, {}); }

private:
    bool Add(Glyph& glyph);
    std::optional<int2> Reserve(int2 size);
    bool GrowIfCrowded();
    void Clear();

    int height = 1024;
    std::array<int, WIDTH / GRID> skyline;  // how far each column is filled
    uint32_t generation = 0;
    bool overflowed = false;
    Pending pending;
};
