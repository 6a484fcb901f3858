#pragma once

class Object;

// The pools of damage numbers and blasts, on an object that stands at the monster's feet.
void BuildHitEffects(Object& object);
