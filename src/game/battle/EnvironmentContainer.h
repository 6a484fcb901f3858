#pragma once

#include "platform/objects/Component.h"

// Owns the background of the fight. It widens it to the screen, knows which environment belongs to a level, and can
// change to that one behind a splash screen.
class EnvironmentContainer : public Component {
public:
    using FigureTemplate = Delegate<Template(const std::string& figure)>;

    FigureTemplate backgroundTemplate;
    FigureTemplate splashTemplate;
    Ref<Object> background;
    float backgroundAspect = 0.5625f;  // the widest screen that a background fills at its own size
    Ref<Object> slots;
    Ref<Object> monsterSlot;

    int Index() const { return index; }
    int ChangeEnvironmentFrequency() const { return changeEnvironmentFrequency; }
    float3 GetMonsterPosition() const;

    void UpdateEnvironmentResource(int level);
    void UpdateEnvironmentFrequency(int level);
    int GetEnviIndex(int level) const;

    // Whether the environment changes once `level` is beaten.
    bool ShouldChangeEnvironment(int level) const;

    // Changes to the environment of the stored level, or of the next one when only the boss is left.
    void ChangeEnvironment(Action callBack);

    // Builds the background again, in plain view.
    void Regenerate(Action callBack);

private:
    static constexpr int DEFAULT_FREQUENCY = 5;

    void Awake() override;
    void Start() override;

    void ChooseEnvironment(int level);
    void Widen(Object& object) const;
    Routine Rebuild(Action callBack);

    int changeEnvironmentFrequency = DEFAULT_FREQUENCY;
    int environmentLength = 1;
    int index = 0;
    float backgroundScaleFactor = 1;
};
