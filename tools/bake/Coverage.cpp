#include "Coverage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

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

// Positive when the corners turn from the x axis towards the y axis.
double SignedArea(const std::vector<Point>& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& from = polygon[i];
        const Point& to = polygon[(i + 1) % polygon.size()];
        twice += from[0] * to[1] - to[0] * from[1];
    }
    return twice / 2;
}

double Area(const std::vector<Point>& polygon) {
    return std::abs(SignedArea(polygon));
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

double Cross(const Point& o, const Point& a, const Point& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// The convex hull of the corners of the texels that show, their two ends on each row being enough.
std::vector<Point> Hull(const SheetSprite& sprite) {
    std::vector<Point> points;
    for (int y = 0; y < sprite.texelHeight; ++y) {
        int first = sprite.texelWidth, last = -1;
        for (int x = 0; x < sprite.texelWidth; ++x) {
            if (!Shows(sprite, x, y)) continue;
            first = std::min(first, x);
            last = x;
        }
        if (last < 0) continue;
        for (const double x : {double(first), last + 1.0}) {
            points.push_back({x, double(y)});
            points.push_back({x, y + 1.0});
        }
    }
    std::ranges::sort(points);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return {};
    std::vector<Point> hull(2 * points.size());
    size_t count = 0;
    for (const Point& point : points) {
        while (count >= 2 && Cross(hull[count - 2], hull[count - 1], point) <= 0) --count;
        hull[count++] = point;
    }
    for (size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
        while (count >= lower && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
        hull[count++] = points[i];
    }
    hull.resize(count - 1);
    return hull;
}

// Where the line from a through b, drawn on past b, meets the one from c through d, drawn on past d; if they do.
std::optional<Point> Meeting(const Point& a, const Point& b, const Point& c, const Point& d) {
    const auto cross = [](double ux, double uy, double vx, double vy) { return ux * vy - uy * vx; };
    const double ux = b[0] - a[0], uy = b[1] - a[1], wx = d[0] - c[0], wy = d[1] - c[1];
    const double denominator = cross(ux, uy, wx, wy);
    if (std::abs(denominator) < 1e-12) return std::nullopt;
    const double gapX = d[0] - b[0], gapY = d[1] - b[1];
    const double s = cross(gapX, gapY, wx, wy) / denominator;
    const double t = cross(gapX, gapY, ux, uy) / denominator;
    if (s < 0 || t < 0) return std::nullopt;
    return Point{b[0] + ux * s, b[1] + uy * s};
}

// The hull widened by the reach of filtering, as far as the rectangle goes, with its sides taken out one by one until
// eight corners are left: each time the one whose neighbours, drawn on to meet, add the least. In texels; empty when
// there is no such polygon.
std::vector<Point> TightOutline(const SheetSprite& sprite) {
    std::vector<Point> hull = Hull(sprite);
    if (hull.size() < 3) return {};
    if (SignedArea(hull) < 0) std::ranges::reverse(hull);

    // Each side moved out by how far the square of the reach extends across it.
    const size_t n = hull.size();
    std::vector<std::array<Point, 2>> sides;
    for (size_t i = 0; i < n; ++i) {
        const Point& a = hull[i];
        const Point& b = hull[(i + 1) % n];
        const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
        const double nx = (b[1] - a[1]) / length, ny = -(b[0] - a[0]) / length;
        const double out = REACH * (std::abs(nx) + std::abs(ny));
        sides.push_back({Point{a[0] + nx * out, a[1] + ny * out}, Point{b[0] + nx * out, b[1] + ny * out}});
    }
    std::vector<Point> polygon;
    for (size_t i = 0; i < n; ++i) {
        const auto& [a, b] = sides[(i + n - 1) % n];
        const auto& [c, d] = sides[i];
        const double ux = b[0] - a[0], uy = b[1] - a[1], vx = d[0] - c[0], vy = d[1] - c[1];
        const double denominator = ux * vy - uy * vx;
        if (std::abs(denominator) < 1e-12) {
            polygon.push_back(b);
            continue;
        }
        const double s = ((c[0] - a[0]) * vy - (c[1] - a[1]) * vx) / denominator;
        polygon.push_back({a[0] + ux * s, a[1] + uy * s});
    }
    const double width = sprite.texelWidth, height = sprite.texelHeight;
    polygon = Cut(polygon, -1, 0, 0);
    polygon = Cut(polygon, 1, 0, width);
    polygon = Cut(polygon, 0, -1, 0);
    polygon = Cut(polygon, 0, 1, height);
    const auto same = [](const Point& a, const Point& b) { return std::hypot(a[0] - b[0], a[1] - b[1]) < 1e-6; };
    polygon.erase(std::unique(polygon.begin(), polygon.end(), same), polygon.end());
    while (polygon.size() > 1 && same(polygon.front(), polygon.back())) polygon.pop_back();

    const auto inside = [&](const Point& p) {
        return p[0] >= -1e-9 && p[0] <= width + 1e-9 && p[1] >= -1e-9 && p[1] <= height + 1e-9;
    };
    while (polygon.size() > 8) {
        const size_t count = polygon.size();
        double leastAdded = std::numeric_limits<double>::max();
        size_t best = count;
        Point bestMeeting{};
        for (size_t i = 0; i < count; ++i) {
            const Point& before = polygon[(i + count - 1) % count];
            const Point& from = polygon[i];
            const Point& to = polygon[(i + 1) % count];
            const Point& after = polygon[(i + 2) % count];
            const std::optional<Point> meeting = Meeting(before, from, after, to);
            if (!meeting || !inside(*meeting)) continue;
            const double added = std::abs(Cross(from, *meeting, to)) / 2;
            if (added < leastAdded) std::tie(leastAdded, best, bestMeeting) = std::tuple(added, i, *meeting);
        }
        if (best == count) return {};
        polygon[best] = bestMeeting;
        polygon.erase(polygon.begin() + std::ptrdiff_t((best + 1) % count));
    }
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
    std::vector<Point> octagon = Octagon(sprite);
    if (std::vector<Point> tight = TightOutline(sprite); !tight.empty() && Area(tight) < Area(octagon)) {
        if (SignedArea(tight) * SignedArea(octagon) < 0) std::ranges::reverse(tight);
        octagon = std::move(tight);
    }
    if (Area(octagon) > WORTHWHILE * sprite.texelWidth * sprite.texelHeight) return coverage;
    const double xScale = sprite.size[0] / double(sprite.texelWidth);
    const double yScale = sprite.size[1] / double(sprite.texelHeight);
    for (const Point& corner : octagon) coverage.outline.push_back({corner[0] * xScale, corner[1] * yScale});
    return coverage;
}
