#pragma once

#include <cstdint>

// The engine's clocks. Game time follows the time scale and stands still while the game is paused; real time does
// neither. Both count seconds from the engine's start and change only between frames.
class Time {
public:
    static double Now() { return clocks.now; }
    static float Delta() { return clocks.delta; }
    static double RealNow() { return clocks.realNow; }
    static float RealDelta() { return clocks.realDelta; }
    static int64_t Frame() { return clocks.frame; }

    static float Scale() { return clocks.scale; }
    static void SetScale(float scale) { clocks.scale = scale; }

    // The device clock, in microseconds since 1970 UTC. Any thread may read it.
    static int64_t UtcMicroseconds();

private:
    friend class Engine;

    struct Clocks {
        double now;
        double realNow;
        float delta;
        float realDelta;
        float scale;
        int64_t frame;
    };

    // With a `virtualUtc` above 0, the device clock starts at that second and moves only with real time.
    static void Reset(double virtualUtc);
    static void BeginFrame(double seconds);
    static void PassRealTime(double seconds);

    static inline constinit Clocks clocks{.scale = 1};
};
