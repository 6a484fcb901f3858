#pragma once

#include <vector>

#include "platform/objects/Event.h"
#include "platform/objects/Object.h"
#include "platform/objects/Routine.h"
#include "platform/objects/Time.h"

// One behaviour of an object. The engine calls the hooks below; a component that leaves a per-frame hook alone costs a
// frame nothing. Its public fields are the settings and references that the scene fills in before it wakes.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Not yet known in the constructor.
    Object& Owner() const { return *owner; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    // Between OnEnable and OnDisable: enabled, and on an active object.
    bool IsRunning() const { return running; }

    // Runs the first step at once. The routine ends when the object is deactivated or destroyed, and does not start on
    // an inactive one; disabling the component leaves it alone.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Removes this component alone, at once.
    void Remove();

protected:
    virtual void Awake() {}  // once, when the object is first active
    virtual void OnEnable() {}
    virtual void Start() {}  // before the first frame, after everything created with it has woken
    virtual void Update() { skipped |= UPDATE; }
    virtual void Animate() { skipped |= ANIMATE; }  // after the routines: tweens, skeletons, particles
    virtual void LateUpdate() { skipped |= LATE_UPDATE; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only after an Awake
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}  // the window is closing; OnPause follows

private:
    friend class Object;
    friend class Scene;

    enum Pass : uint8_t { UPDATE = 1, ANIMATE = 2, LATE_UPDATE = 4 };

    void Call(void (Component::*hook)());
    void Sync();
    void Finish();

    Object* owner = nullptr;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool held = false;  // still being built
    bool awake = false;
    bool running = false;
    bool started = false;
    bool removed = false;
    uint8_t skipped = 0;  // the passes whose hook turned out not to be overridden
    uint8_t listed = 0;   // the passes whose list holds this component
};
