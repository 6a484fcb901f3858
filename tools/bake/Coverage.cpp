#include "Coverage.h"

#include <algorithm>
#include <cmath>

#include "Sheet.h"

namespace {

// The game draws a sprite from copies halved up to twice, whose filtering reaches 1.5 of their texels, six of the
// sprite's, past the last one that shows.
constexpr double REACH = 6;

// An outline that keeps more than this share of the rectangle is not worth its extra corners.
constexpr double WORTHWHILE = 0.9;

// A smaller opaque core is not worth a shape of its own.
constexpr int MIN_CORE_SIDE = 8;
constexpr double MIN_CORE_SHARE = 0.15;

using Point = std::array<double, 2>;

// Keeps the part of a convex polygon where a * x + b * y <= limit.
std::vector<Point> Cut(const std::vector<Point>& polygon, double a, double b, double limit) {
    std::vector<Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& from = polygon[i];
        const Point& to = polygon[(i + 1) % polygon.size()];
        const double fromOver = a * from[0] + b * from[1] - limit;
        const double toOver = a * to[0] + b * to[1] - limit;
        if (fromOver <= 0) kept.push_back(from);
        if (fromOver * toOver < 0) {
            const double t = fromOver / (fromOver - toOver);
            kept.push_back({from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t});
        }
    }
    return kept;
}

double Area(const std::vector<Point>& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& from = polygon[i];
        const Point& to = polygon[(i + 1) % polygon.size()];
        twice += from[0] * to[1] - to[0] * from[1];
    }
    return std::abs(twice) / 2;
}

bool Shows(const SheetSprite& sprite, int x, int y) {
    return sprite.texels[size_t(y) * size_t(sprite.texelWidth) + size_t(x)] != 0;
}

bool Opaque(const SheetSprite& sprite, int x, int y) {
    return sprite.texels[size_t(y) * size_t(sprite.texelWidth) + size_t(x)] >> 24 == 0xff;
}

// The rectangle cut at its corners along the diagonals: the smallest octagon of this kind around the texels that show,
// widened by the reach of filtering. In texels.
std::vector<Point> Octagon(const SheetSprite& sprite) {
    const double width = sprite.texelWidth;
    const double height = sprite.texelHeight;
    double left = width, right = 0, top = height, bottom = 0;
    double lowSum = width + height, highSum = 0, lowDifference = width, highDifference = -height;
    for (int y = 0; y < sprite.texelHeight; ++y) {
        for (int x = 0; x < sprite.texelWidth; ++x) {
            if (!Shows(sprite, x, y)) continue;
            left = std::min(left, double(x));
            right = std::max(right, x + 1.0);
            top = std::min(top, double(y));
            bottom = std::max(bottom, y + 1.0);
            lowSum = std::min(lowSum, double(x + y));
            highSum = std::max(highSum, x + y + 2.0);
            lowDifference = std::min(lowDifference, x - y - 1.0);
            highDifference = std::max(highDifference, x + 1.0 - y);
        }
    }
    left = std::max(left - REACH, 0.0);
    top = std::max(top - REACH, 0.0);
    right = std::min(right + REACH, width);
    bottom = std::min(bottom + REACH, height);
    const double diagonalReach = REACH * std::sqrt(2.0);

    std::vector<Point> polygon{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    polygon = Cut(polygon, -1, -1, -(lowSum - diagonalReach));
    polygon = Cut(polygon, 1, 1, highSum + diagonalReach);
    polygon = Cut(polygon, -1, 1, -(lowDifference - diagonalReach));
    polygon = Cut(polygon, 1, -1, highDifference + diagonalReach);
    return polygon;
}

// Where the slices begin and end, in texels: columns from the left, rows from the bottom (so rows[0] is the height).
struct SliceGrid {
    explicit SliceGrid(const SheetSprite& sprite) {
        const double xScale = sprite.texelWidth / double(sprite.size[0]);
        const double yScale = sprite.texelHeight / double(sprite.size[1]);
        const auto [left, top, right, bottom] = sprite.border;
        columns = {0, left * xScale, sprite.texelWidth - right * xScale, double(sprite.texelWidth)};
        rows = {double(sprite.texelHeight), sprite.texelHeight - bottom * yScale, top * yScale, 0};
    }

    std::array<double, 4> columns;
    std::array<double, 4> rows;
};

// Filtering also mixes in the texels next to a slice, so they must be opaque as well.
int OpaqueSlices(const SheetSprite& sprite) {
    const auto [columns, rows] = SliceGrid(sprite);
    int slices = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int x0 = std::max(int(std::floor(columns[column] - REACH)), 0);
            const int x1 = std::min(int(std::ceil(columns[column + 1] + REACH)), sprite.texelWidth);
            const int y0 = std::max(int(std::floor(rows[row + 1] - REACH)), 0);
            const int y1 = std::min(int(std::ceil(rows[row] + REACH)), sprite.texelHeight);
            bool opaque = columns[column + 1] <= columns[column] || rows[row] <= rows[row + 1];
            if (!opaque) {
                opaque = true;
                for (int y = y0; opaque && y < y1; ++y) {
                    for (int x = x0; opaque && x < x1; ++x) opaque = Opaque(sprite, x, y);
                }
            }
            if (opaque) slices |= 1 << (row * 3 + column);
        }
    }
    return slices;
}

// The largest rectangle of texels within [x0, x1) × [y0, y1) around which every texel within the reach of filtering is
// opaque. In texels: left, top, width, height.
std::array<int, 4> OpaqueCore(const SheetSprite& sprite, int x0, int y0, int x1, int y1) {
    const int width = sprite.texelWidth;
    const int height = sprite.texelHeight;
    const int reach = int(REACH);
    // How many texels are not opaque above and left of each corner, so that any square's count is four look-ups.
    std::vector<int> before(size_t(width + 1) * size_t(height + 1));
    const auto at = [&](int x, int y) -> int& { return before[size_t(y) * size_t(width + 1) + size_t(x)]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + !Opaque(sprite, x, y);
    }
    const auto solid = [&](int x, int y) {
        const int left = x - reach, top = y - reach, right = x + reach + 1, bottom = y + reach + 1;
        if (left < 0 || top < 0 || right > width || bottom > height) return false;
        return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top) == 0;
    };

    // Row by row, the solid run above each column, and the widest rectangle that those runs hold.
    std::array<int, 4> best{};
    std::vector<int> runs(size_t(width) + 1);
    std::vector<int> rising;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) runs[size_t(x)] = solid(x, y) ? runs[size_t(x)] + 1 : 0;
        rising.clear();
        for (int x = x0; x <= x1; ++x) {
            const int here = x < x1 ? runs[size_t(x)] : 0;
            while (!rising.empty() && runs[size_t(rising.back())] >= here) {
                const int run = runs[size_t(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? x0 : rising.back() + 1;
                if ((x - left) * run > best[2] * best[3]) best = {left, y + 1 - run, x - left, run};
            }
            rising.push_back(x);
        }
    }
    return best;
}

bool WorthDrawingApart(const std::array<int, 4>& core, double texels) {
    return std::min(core[2], core[3]) >= MIN_CORE_SIDE && core[2] * core[3] >= MIN_CORE_SHARE * texels;
}

// For each slice that is not opaque, the opaque rectangle within it, as fractions of the slice from its bottom left.
std::array<std::array<double, 4>, 9> SliceCores(const SheetSprite& sprite, int opaqueSlices) {
    const SliceGrid grid(sprite);
    std::array<std::array<double, 4>, 9> cores{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (opaqueSlices >> (row * 3 + column) & 1) continue;
            const double left = grid.columns[column], right = grid.columns[column + 1];
            const double top = grid.rows[row + 1], bottom = grid.rows[row];
            const std::array<int, 4> core = OpaqueCore(sprite, int(std::ceil(left)), int(std::ceil(top)),
                                                       int(std::floor(right)), int(std::floor(bottom)));
            if (!WorthDrawingApart(core, (right - left) * (bottom - top))) continue;
            const auto [x, y, width, height] = core;
            cores[size_t(row * 3 + column)] = {(x - left) / (right - left), (bottom - y - height) / (bottom - top),
                                               (x + width - left) / (right - left), (bottom - y) / (bottom - top)};
        }
    }
    return cores;
}

}  // namespace

Coverage CoverageOf(const SheetSprite& sprite) {
    Coverage coverage{.opaqueSlices = OpaqueSlices(sprite)};
    const bool bordered = std::ranges::any_of(sprite.border, [](double inset) { return inset > 0; });
    if (bordered) coverage.sliceCores = SliceCores(sprite, coverage.opaqueSlices);
    if (!bordered && coverage.opaqueSlices != Coverage::ALL_SLICES) {
        const std::array<int, 4> core = OpaqueCore(sprite, 0, 0, sprite.texelWidth, sprite.texelHeight);
        if (WorthDrawingApart(core, double(sprite.texels.size()))) {
            const double xScale = sprite.size[0] / double(sprite.texelWidth);
            const double yScale = sprite.size[1] / double(sprite.texelHeight);
            coverage.core = {core[0] * xScale, core[1] * yScale, core[2] * xScale, core[3] * yScale};
        }
    }
    const std::vector<Point> octagon = Octagon(sprite);
    if (Area(octagon) > WORTHWHILE * sprite.texelWidth * sprite.texelHeight) return coverage;
    const double xScale = sprite.size[0] / double(sprite.texelWidth);
    const double yScale = sprite.size[1] / double(sprite.texelHeight);
    for (const Point& corner : octagon) coverage.outline.push_back({corner[0] * xScale, corner[1] * yScale});
    return coverage;
}
