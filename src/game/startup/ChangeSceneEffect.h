#pragma once

#include <any>

#include "platform/objects/Component.h"

enum class ChangeSceneStatus { Idle, Environment, Prestige, ChangeCar, ReloadScene };

std::string_view ToString(ChangeSceneStatus status);

// A transition that covers the screen while the scene changes under it.
class ChangeSceneEffect : public Component {
public:
    // What the ChangeSceneManager reports while this effect runs.
    virtual ChangeSceneStatus Status() const = 0;

    virtual bool IsDoneEffect() const = 0;
    virtual void Setup(const std::any& /*data*/) {}
};
