#pragma once

// Runs `release` when the running engine ends; the last one registered runs first.
void AtEngineEnd(void (*release)());

// Runs and forgets all of them. The engine calls it as it starts and as it ends.
void ReleaseEngineState();

// The home of everything that lasts "for the process": one T, made on first use and destroyed with the running engine,
// so that the next engine in the same process starts clean. No other static variable may change (a static Ref may: it
// clears itself). Only the engine's own thread, which builds it and then runs it, may be the first to ask.
//
//     Board& Board::Instance() { return EngineState<Board>(); }
//
//     namespace { struct State { bool created = false; }; }
//     EngineState<State>().created = true;
template <class T>
T& EngineState() {
    static constinit T* state = nullptr;
    if (!state) [[unlikely]] {
        state = new T();
        AtEngineEnd([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}
