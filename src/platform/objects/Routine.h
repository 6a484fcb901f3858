#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/objects/Delegate.h"

struct RoutineRun;

// Work that waits, written as a coroutine. It does nothing until a component starts it (Component::StartRoutine) or
// another routine awaits it, which runs it in place. Take arguments by value, and never write one as a capturing
// lambda: both would dangle at the first wait.
//
//     Routine Coin::Fall(float seconds) {
//         co_await WaitSeconds(seconds);
//         co_await Bounce();
//     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// A started routine, as its starter sees it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineRun> run) : run(run) {}

    bool Running() const { return run.Get(); }

    // Does nothing when the routine has ended. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RoutineRun> run;
};

// What a routine waits for. Every wait but the one for the frame's end lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, EndOfFrame };

    Wait(Kind kind, float seconds) : kind(kind), seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame waiting) const noexcept;
    void await_resume() const noexcept {}

private:
    Kind kind;
    float seconds;
};

inline Wait NextFrame() {
    return {Wait::Kind::RealTime, 0};
}
inline Wait WaitSeconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

// Tests the condition at once, then once a frame.
template <class Condition>
Routine WaitUntil(Condition condition) {
    while (!condition()) co_await NextFrame();
}

Routine WaitFor(RoutineHandle other);
