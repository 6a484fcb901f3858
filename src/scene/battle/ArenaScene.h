#pragma once

class Arena;
struct Stage;

// Where the hit-point bar stands in the world: the boss timer just fits between it and the tallest monster.
constexpr float HIT_POINTS_Y = 5.8f;
constexpr float HIT_POINTS_Y_1X2 = 6.1f;  // monsters are larger on a long screen

// The landscape, the arena and the pools of damage numbers and blasts.
Arena& BuildArena(const Stage& stage);

// The monster takes its size from the Menu, so it is built after that, and the arena before.
void BuildMonster(Arena& arena);
