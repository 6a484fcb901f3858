/*
 * Chooses the font for each character and finds installed fonts by PostScript name through
 * fontconfig. GlyphFor asks the Latin slot first and turns to the Chinese or Japanese one only for
 * a character that it lacks. Each slot searches the system once, at its first Open, and remembers
 * a failure as well as a success.
 */
#include "platform/render/Fonts.h"

#include <memory>
#include <utility>

#include <fontconfig/fontconfig.h>

#include "platform/objects/EngineState.h"
#include "platform/objects/FatalError.h"
#include "platform/objects/Log.h"

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Lists rather than matches: a match would quietly settle for another font.
std::optional<Font::Source> Locate(const char* postScriptName) {
    const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) return std::nullopt;
    const Owned<FcPattern> pattern(FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, postScriptName, nullptr),
                                   FcPatternDestroy);
    const Owned<FcObjectSet> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
    const Owned<FcFontSet> found(FcFontList(config.get(), pattern.get(), fields.get()), FcFontSetDestroy);

    FcChar8* file = nullptr;
    int index = 0;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    // If the pattern holds no index, 0 stays, the first face in the file.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    // `file` points into the font set, so the path copies it before `found` is freed.
    return Font::Source{reinterpret_cast<const char*>(file), index};
}

}  // namespace

void SetDefaultTypeface(Typeface typeface) {
    // Default is never stored, or Resolve could return it.
    Fonts::Current().defaultTypeface = typeface == Typeface::Default ? Typeface::Chinese : typeface;
}

Fonts& Fonts::Current() {
    return EngineState<Fonts>();
}

Glyph& Fonts::GlyphFor(char32_t code, Typeface typeface) {
    Font* const first = latin.Open();
    if (!first) throw FatalError("The font Roboto Black is not installed (package fonts-roboto-unhinted)");
    Glyph& glyph = first->GlyphFor(code);
    if (glyph.index != 0) return glyph;

    Font* const second = (Resolve(typeface) == Typeface::Japanese ? japanese : chinese).Open();
    // Without the second font, the caller gets the Latin font's sign for a missing character.
    return second ? second->GlyphFor(code) : glyph;
}

Font* Fonts::Slot::Open() {
    // Marked before the search, so a missing font is warned of only once.
    if (!std::exchange(sought, true)) {
        if (const std::optional<Font::Source> source = Locate(postScriptName)) {
            font.emplace(*source);
            Log::Info(std::string("Opened the font ") + postScriptName);
        } else {
            Log::Warning(std::string("The font ") + postScriptName + " is not installed");
        }
    }
    return font ? &*font : nullptr;
}
