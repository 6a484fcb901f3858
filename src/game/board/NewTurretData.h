#pragma once

#include <string>

#include "platform/objects/Math.h"
#include "platform/objects/Ref.h"

class CardView;
class Figure;

// What the new-turret popup is opened with: the cannon, and where and how large it stands in the board's world.
struct NewTurretData {
    int level = 0;
    std::string name;
    const Figure* turretSkeleton = nullptr;
    Ref<CardView> cardView;
    float3 position;
    float3 gameTurretScale{1};
    float3 mergeEffectPos;
    float3 gameMergeEffectScale{1};
};
