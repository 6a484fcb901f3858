#pragma once

// A countdown that Executor::Run drives.
class IPeriodic {
public:
    virtual bool Activated() const = 0;
    virtual void SetActivated(bool value) = 0;
    virtual float TimeRemaining() const = 0;  // seconds
    virtual void Step(float dt) = 0;

    // When the time has run out: first the clock's own switching off, then word to its listeners. The event belongs
    // to the implementer, since only it knows what its listeners are handed.
    virtual void OnDeactivated() = 0;
    virtual void RaiseOnDeactivatedEvent() = 0;

protected:
    ~IPeriodic() = default;
};
