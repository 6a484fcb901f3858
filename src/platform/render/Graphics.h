#pragma once

#include "platform/device/Screen.h"
#include "platform/render/Bitmap.h"

class DrawList;
struct Sprite;

// Draws the scene as it stands. GL is first touched by the first call that needs pixels, so a run that never draws
// never has a context.
class Graphics {
public:
    // What a frame would draw, without GL. The list holds until the next call to this class.
    static const DrawList& BuildScene(int2 size = Screen::Size());

    // Into `size` pixels of the window, from `origin` at the bottom left; the rest turns black.
    static void DrawScene(int2 origin, int2 size);

    // Does all the work of a frame, for nobody to see.
    static void DrawSceneOffscreen(int2 size = Screen::Size());

    static Bitmap CaptureScene(int2 size = Screen::Size());

    // The sprite, as large as fits, in the middle of `size` pixels of an opaque background.
    static Bitmap CaptureSprite(const Sprite& sprite, int2 size, const Color& background);
    // Gives the sprite its place on the sheet at the size that a later capture draws it at, without drawing it. The
    // places that later sprites get, and so the last bit of some of their texels, follow from it.
    static void PlaceForCapture(const Sprite& sprite, int2 size);

    // Of the scene as it was last built or drawn.
    static int DrawCalls();
};
