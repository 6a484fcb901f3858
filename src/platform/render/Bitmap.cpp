/*
 * Turns PNG or JPEG bytes into RGBA pixels and pixels back into PNG bytes, through SDL surfaces
 * and an SDL_image library whose functions are looked up at run time. A surface that could not be
 * made travels on as null through the shared conversion step, so both directions test the result
 * after converting. Rows are stored from the top, and the accessors that take a point flip y to
 * match.
 */
#include "platform/render/Bitmap.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/device/Files.h"
#include "platform/device/SharedLibrary.h"

namespace {

// The functions of SDL_image, which is loaded for the first picture.
struct ImageLibrary {
    // Must stay the first member: members are initialised in order of declaration, and the lookups
    // below use it.
    const SharedLibrary library{"libSDL2_image-2.0.so.0", "libsdl2-image-2.0-0"};
    decltype(&IMG_LoadJPG_RW) LoadJPG_RW = library.Find("IMG_LoadJPG_RW");
    decltype(&IMG_LoadPNG_RW) LoadPNG_RW = library.Find("IMG_LoadPNG_RW");
    decltype(&IMG_SavePNG_RW) SavePNG_RW = library.Find("IMG_SavePNG_RW");
    decltype(&IMG_isJPG) isJPG = library.Find("IMG_isJPG");
    decltype(&IMG_isPNG) isPNG = library.Find("IMG_isPNG");
};

const ImageLibrary& Image() {
    static const ImageLibrary image;
    image.library.Expect();
    return image;
}

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

Surface Converted(const Surface& surface, SDL_PixelFormatEnum format) {
    return Surface(surface ? SDL_ConvertSurfaceFormat(surface.get(), format, 0) : nullptr);
}

// SDL's write callback, which reports success by returning the full count. The stream's data1 must
// point to the string that collects the output.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

// The bytes may come from the network, so they reach no decoder but these two.
std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    SDL_RWops* const stream = SDL_RWFromConstMem(file.data(), int(file.size()));
    if (!stream) return std::nullopt;
    // The format tests put the stream back where it was, so the loader still reads from the first
    // byte.
    const Surface decoded(Image().isPNG(stream) ? Image().LoadPNG_RW(stream)
                                                : (Image().isJPG(stream) ? Image().LoadJPG_RW(stream) : nullptr));
    SDL_RWclose(stream);

    const Surface rgba = Converted(decoded, SDL_PIXELFORMAT_RGBA32);
    if (!rgba) return std::nullopt;
    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because SDL may pad its rows: the pitch can exceed four bytes per
        // pixel.
        std::memcpy(bitmap.Row(y), static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(rgba->w) * 4);
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // This surface borrows the bytes rather than copying them, and freeing it leaves them alone.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), size.x, size.y, 32,
                                                          size.x * 4, SDL_PIXELFORMAT_RGBA32));
    const Surface pixels = Converted(view, IsOpaque() ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);

    std::string png;
    SDL_RWops stream{.write = AppendToString};
    stream.hidden.unknown.data1 = &png;
    // The 0 stops SDL_image from closing the stream, which lives on the stack and has no close
    // callback.
    if (!pixels || Image().SavePNG_RW(pixels.get(), &stream, 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + SDL_GetError());
    }
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    Files::Put(file, EncodePng());
}

Color Bitmap::Pixel(int2 point) const {
    const uint8_t* const pixel = &bytes.at(Offset({point.x, size.y - 1 - point.y}));
    return Color::Hex(uint32_t(pixel[0] << 16 | pixel[1] << 8 | pixel[2]), float(pixel[3]) / 255);
}

void Bitmap::SetPixel(int2 point, const Color& color) {
    uint8_t* pixel = &bytes.at(Offset({point.x, size.y - 1 - point.y}));
    // Adding a half rounds to the nearest byte: 0.5 gives 127.5, then 128.
    for (const float channel : {color.r, color.g, color.b, color.a}) *pixel++ = uint8_t(Clamp01(channel) * 255 + 0.5f);
}

bool Bitmap::IsOpaque() const {
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
        if (bytes[alpha] != 255) return false;
    }
    return true;
}
