#pragma once

#include <string_view>

#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

class CannonVisualAnim;
class CardView;

// The cannon of a revealed card. It fires at a steady pace while a monster fights, and each shot lands when its
// animation says "fire". It starts the first time its object is active, and never again after a deactivation.
class CannonFireAnim : public Component {
public:
    Ref<CannonVisualAnim> cannonAnim;
    Ref<CardView> thisCardView;
    Color dimColor;
    float fillPhaseDim = 0.524f;

    // The new-turret popup shows this cannon, and its showcase fires in step with it.
    bool IsNewCannon() const { return isNewCannon; }
    void SetIsNewCannon(bool value) { isNewCannon = value; }

    void RunFireAnim();
    void StopAttack();
    void ResetFiredValue() { fired = false; }

    // Deals one shot to the monster.
    void ShowDamage() const;

    void SetDim(bool isDim);
    void SortingOrder(int order);
    void SortinLayerName(std::string_view layerName);
    void ShowMesh(bool show);
    void SetActive(bool active) { Owner().SetActive(active); }
    bool IsActiveSelf() const { return Owner().ActiveInScene(); }
    void DestroyImmediate() { Owner().DestroyNow(); }

private:
    void Start() override;

    Routine Fire();
    void Attack(std::string_view event);

    float attackTime = 3;  // seconds between shots
    bool fired = false;    // the present animation has dealt its shot
    bool attackNewMonster = true;
    bool isNewCannon = false;
};
