// Loaded into the game by LD_PRELOAD, this keeps the first image that the program puts into a window, as the X server
// receives it, which is what a user sees first. Mesa's software GLX presents each frame that way, a buffer padded
// beyond the window's size, of which the window shows its top left. What the window shows of it goes to the PPM file
// that FIRST_FRAME_FILE names, and a line to FIRST_FRAME_FILE + ".txt": the size put, the window's size, how many
// rows of what it shows from the top and from the bottom, and what share of its pixels, are black, and what share
// differs from the picture in the file that FIRST_FRAME_LIKE names, if any (1 where the sizes differ).

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>

namespace {

std::atomic_flag taken = ATOMIC_FLAG_INIT;

// Frames of two starts differ a little with the time that each took.
constexpr int ALIKE = 16;

bool IsBlack(const unsigned char* pixel) {
    return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
}

std::string HeaderOf(unsigned width, unsigned height) {
    return "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
}

// The share of pixels in which some channel differs by more than ALIKE.
double ShareUnlike(const std::vector<unsigned char>& rgb, const std::string& header, const char* file) {
    FILE* const other = std::fopen(file, "rb");
    if (!other) return 1;
    std::vector<unsigned char> read(header.size() + rgb.size() + 1);
    const size_t got = std::fread(read.data(), 1, read.size(), other);
    std::fclose(other);
    if (got != header.size() + rgb.size() || !std::equal(header.begin(), header.end(), read.begin())) return 1;
    size_t unlike = 0;
    for (size_t i = 0; i < rgb.size(); i += 3) {
        bool differs = false;
        for (size_t c = i; c < i + 3; ++c) differs = differs || std::abs(rgb[c] - read[header.size() + c]) > ALIKE;
        unlike += differs;
    }
    return double(unlike) / double(rgb.size() / 3);
}

// The window's visual is 24 bits deep in 32-bit pixels, blue first.
void Keep(Display* display, Drawable drawable, const XImage* image, int fromX, int fromY, unsigned putWidth,
          unsigned putHeight) {
    if (taken.test_and_set()) return;
    const char* const file = std::getenv("FIRST_FRAME_FILE");
    Window root;
    int x, y;
    unsigned windowWidth, windowHeight, border, depth;
    if (!file || image->bits_per_pixel != 32 ||
        !XGetGeometry(display, drawable, &root, &x, &y, &windowWidth, &windowHeight, &border, &depth))
        return;
    const unsigned width = std::min(putWidth, windowWidth), height = std::min(putHeight, windowHeight);
    std::vector<unsigned char> rgb;
    rgb.reserve(size_t(width) * height * 3);
    std::vector<bool> blackRows;
    size_t blackPixels = 0;
    for (unsigned y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const unsigned char*>(image->data) + size_t(fromY + y) * image->bytes_per_line;
        bool black = true;
        for (unsigned x = 0; x < width; ++x) {
            const unsigned char* const pixel = row + size_t(fromX + x) * 4;
            rgb.insert(rgb.end(), {pixel[2], pixel[1], pixel[0]});
            black = black && IsBlack(pixel);
            blackPixels += IsBlack(pixel);
        }
        blackRows.push_back(black);
    }
    unsigned top = 0, bottom = 0;
    while (top < height && blackRows[top]) ++top;
    while (bottom < height && blackRows[height - 1 - bottom]) ++bottom;

    const std::string header = HeaderOf(width, height);
    const char* const like = std::getenv("FIRST_FRAME_LIKE");
    const double unlike = like && *like ? ShareUnlike(rgb, header, like) : 0;
    if (FILE* const picture = std::fopen(file, "wb")) {
        std::fputs(header.c_str(), picture);
        std::fwrite(rgb.data(), 1, rgb.size(), picture);
        std::fclose(picture);
    }
    if (FILE* const summary = std::fopen((std::string(file) + ".txt").c_str(), "w")) {
        const double share = width > 0 && height > 0 ? double(blackPixels) / (double(width) * height) : 1;
        std::fprintf(summary, "%u %u %u %u %u %u %.4f %.4f\n", putWidth, putHeight, windowWidth, windowHeight, top,
                     bottom, share, unlike);
        std::fclose(summary);
    }
}

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

Bool XShmPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int fromX, int fromY, int toX, int toY,
                  unsigned width, unsigned height, Bool sendEvent) {
    static const auto next = Next<decltype(&XShmPutImage)>("XShmPutImage");
    Keep(display, drawable, image, fromX, fromY, width, height);
    return next(display, drawable, gc, image, fromX, fromY, toX, toY, width, height, sendEvent);
}

int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int fromX, int fromY, int toX, int toY,
              unsigned width, unsigned height) {
    static const auto next = Next<decltype(&XPutImage)>("XPutImage");
    Keep(display, drawable, image, fromX, fromY, width, height);
    return next(display, drawable, gc, image, fromX, fromY, toX, toY, width, height);
}
}
