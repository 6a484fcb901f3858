/*
 * Renders every <svg> with an id inside a sheet into texels of its own. The text is parsed twice:
 * GLib's markup parser collects the attributes that give a sprite its place, size and scale, and
 * librsvg then draws the same element by its id. Sheet::Render puts the file's path before any
 * FatalError from these steps, which is why their messages do not name it.
 */
#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "Files.h"
#include "platform/objects/FatalError.h"

namespace {

constexpr int MAX_SPRITE_TEXELS = 2040;  // a page less the padding

using Attributes = std::map<std::string, std::string, std::less<>>;

// Ties a C library's resource to its release function, so that it is also freed when an exception
// passes through. A null resource is not released.
template <class T, class Release>
auto Own(T* resource, Release release) {
    return std::unique_ptr<T, Release>(resource, release);
}

void Check(GError* error) {
    // The temporary owner lives to the end of the whole expression, so the message is still there
    // while the exception is made from it.
    if (error) throw FatalError(Own(error, g_error_free)->message);
}

// The attributes of every <svg> element; the first is the sheet itself.
std::vector<Attributes> ReadSvgElements(const std::string& text) {
    GMarkupParser parser{};
    // A lambda without captures can serve as a C callback, so the vector to fill arrives through
    // the user data pointer. Names and values are parallel arrays, and a null ends the names.
    parser.start_element = [](GMarkupParseContext*, const char* element, const char** names, const char** values,
                              void* found, GError**) {
        if (std::string_view(element) != "svg") return;
        Attributes& attributes = static_cast<std::vector<Attributes>*>(found)->emplace_back();
        for (; *names; ++names, ++values) attributes[*names] = *values;
    };
    std::vector<Attributes> elements;
    const auto context =
        Own(g_markup_parse_context_new(&parser, GMarkupParseFlags(), &elements, nullptr), g_markup_parse_context_free);
    GError* error = nullptr;
    if (g_markup_parse_context_parse(context.get(), text.data(), gssize(text.size()), &error)) {
        // Ending the parse is what reports a text that breaks off, such as one with an unclosed
        // element. It is skipped after a failure, since the error is then already set.
        g_markup_parse_context_end_parse(context.get(), &error);
    }
    Check(error);
    if (elements.empty()) throw FatalError("is not an SVG");
    return elements;
}

// Gives the fallback when the attribute is missing; otherwise it must hold exactly N numbers with
// white space between them. Too few leave the stream failed, and anything left over is caught by
// `rest`: "12px" reads as 12 and then trips on "px".
template <class T, size_t N>
std::array<T, N> Numbers(const Attributes& attributes, std::string_view name, std::array<T, N> numbers) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return numbers;
    std::istringstream stream(found->second);
    for (T& number : numbers) stream >> number;
    if (std::string rest; !stream || stream >> rest) {
        throw FatalError(fmt::format("{}=\"{}\" must be {} {}number(s)", name, found->second, N,
                                     std::is_integral_v<T> ? "whole " : ""));
    }
    return numbers;
}

// The fallback's type decides what is accepted: 0 asks for a whole number, 0.0 also takes a
// fraction.
template <class T>
T Number(const Attributes& attributes, std::string_view name, T fallback) {
    return Numbers(attributes, name, std::array{fallback})[0];
}

SheetSprite ReadSprite(const Attributes& attributes, double sheetScale) {
    SheetSprite sprite{.id = attributes.at("id")};
    sprite.place = {Number(attributes, "x", 0), Number(attributes, "y", 0)};
    sprite.size = {Number(attributes, "width", 0), Number(attributes, "height", 0)};
    sprite.pivot = Numbers(attributes, "data-pivot", std::array{sprite.size[0] / 2.0, sprite.size[1] / 2.0});
    sprite.border = Numbers(attributes, "data-border", sprite.border);

    const double scale = Number(attributes, "data-scale", sheetScale);
    for (const int side : sprite.size) {
        // The limit is a whole number, so the rounding up below cannot go past it.
        if (side <= 0 || scale <= 0 || side * scale > MAX_SPRITE_TEXELS) {
            throw FatalError(fmt::format("{} has no size, or is too large for a page", sprite.id));
        }
    }
    // A side of 33 at a scale of 1.5 comes to 49.5 and gets 50 texels.
    sprite.texelWidth = int(std::ceil(sprite.size[0] * scale));
    sprite.texelHeight = int(std::ceil(sprite.size[1] * scale));
    return sprite;
}

// Drawn as a layer of the whole sheet, whose styles and definitions the sprite relies on.
void Paint(SheetSprite& sprite, RsvgHandle* svg, const RsvgRectangle& viewport) {
    // The new texels are all 0, which is transparent. Cairo draws straight into this memory, so
    // the vector must not be resized while the surface exists.
    sprite.texels.resize(size_t(sprite.texelWidth) * sprite.texelHeight);
    const auto surface = Own(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(sprite.texels.data()), CAIRO_FORMAT_ARGB32,
                                            sprite.texelWidth, sprite.texelHeight, sprite.texelWidth * 4),
        cairo_surface_destroy);
    const auto cairo = Own(cairo_create(surface.get()), cairo_destroy);
    // Cairo applies the transformation added last first: a point is moved by the sprite's place in
    // art pixels and only then scaled. The scale comes from the rounded texel size, 50 / 33 in the
    // example of ReadSprite, so that the sprite fills its last column and row.
    cairo_scale(cairo.get(), double(sprite.texelWidth) / sprite.size[0], double(sprite.texelHeight) / sprite.size[1]);
    cairo_translate(cairo.get(), -sprite.place[0], -sprite.place[1]);
    GError* error = nullptr;
    rsvg_handle_render_layer(svg, cairo.get(), ("#" + sprite.id).c_str(), &viewport, &error);
    Check(error);
    // Cairo may hold drawing back, so it has to be flushed before the texels are read directly.
    cairo_surface_flush(surface.get());
    if (std::ranges::all_of(sprite.texels, [](uint32_t texel) { return texel == 0; })) {
        throw FatalError(sprite.id + " paints nothing (does another element have the same id?)");
    }
}

std::vector<SheetSprite> RenderSprites(const std::string& text) {
    const std::vector<Attributes> elements = ReadSvgElements(text);
    const Attributes& root = elements.front();
    const RsvgRectangle viewport{0, 0, Number(root, "width", 0.0), Number(root, "height", 0.0)};

    GError* error = nullptr;
    const auto svg = Own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                         g_object_unref);
    Check(error);

    std::vector<SheetSprite> sprites;
    for (const Attributes& element : elements) {
        // The root is told by its address, as it may have an id too. An <svg> without an id is no
        // sprite.
        if (&element == &root || !element.contains("id")) continue;
        // The id alone tells librsvg what to draw, so two sprites cannot share one.
        if (std::ranges::count(sprites, element.at("id"), &SheetSprite::id) > 0) {
            throw FatalError("two sprites are named " + element.at("id"));
        }
        // The reference holds only until the next emplace_back, so the sprite is finished within
        // this pass. Coverage comes last because it describes the painted texels.
        SheetSprite& sprite = sprites.emplace_back(ReadSprite(element, Number(root, "data-scale", 1.0)));
        Paint(sprite, svg.get(), viewport);
        sprite.coverage = CoverageOf(sprite);
    }
    return sprites;
}

}  // namespace

Sheet Sheet::Render(const std::filesystem::path& file, std::string name) {
    const std::string text = ReadFile(file);
    try {
        return {std::move(name), RenderSprites(text)};
    } catch (const FatalError& error) {
        throw FatalError(fmt::format("{}: {}", file.string(), error.what()));
    }
}
