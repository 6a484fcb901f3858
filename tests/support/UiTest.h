/*
 * Sets up a canvas with a camera and a raycaster, and plays a finger on it. Boxes and panels are
 * placed in canvas units, and the input helpers convert the same units to screen points, then run
 * a frame so that the engine meets each event on its own.
 */
#pragma once

#include "platform/input/InputQueue.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Raycaster.h"
#include "support/EngineTest.h"

// A canvas of 720 × 1280 on a screen of half that size, and a finger. Points are canvas units from the centre.
class UiTest : public EngineTest {
protected:
    UiTest() {
        // The base constructor has already started an engine with the default options, so a new
        // size takes effect only through Restart, and the objects must be spawned after it.
        options.screenSize = {360, 640};
        Restart();
        camera = Spawn<Camera>();
        canvas = Spawn<Canvas>(camera);
        canvas->Owner().Add<Raycaster>();
    }

    Object& Box(float2 center, float2 size, Object* parent = nullptr) {
        Object& box = Scene::Create("Box", parent ? parent : &canvas->Owner());
        box.SetAnchoredPosition(center);
        box.SetSize(size);
        return box;
    }

    Object& Panel(float2 center, float2 size, Object* parent = nullptr) {
        return Box(center, size, parent).Add<Image>().Owner();
    }

    // The canvas centre (0, 0) lands on (180, 320), and the corner (360, 640) on (360, 640).
    static float2 OnScreen(float2 point) { return point / 2.0f + float2(180, 320); }

    void Press(float2 point) {
        InputQueue::Press(OnScreen(point));
        RunFrames(1);
    }
    void Release(float2 point) {
        InputQueue::Release(OnScreen(point));
        RunFrames(1);
    }
    void Tap(float2 point) {
        Press(point);
        Release(point);
    }
    void Slide(float2 from, float2 to, int frames = 10) {
        // Counts from 1, so the first move is already one step along and the last lands exactly on
        // `to`. It neither presses nor releases.
        for (int i = 1; i <= frames; ++i) {
            InputQueue::Move(OnScreen(Lerp(from, to, float(i) / float(frames))));
            RunFrames(1);
        }
    }

    Ref<Camera> camera;
    Ref<Canvas> canvas;
};
