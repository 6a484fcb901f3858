#pragma once

class Arena;
struct Stage;

// The landscape, the arena and the pools of damage numbers and blasts.
Arena& BuildArena(const Stage& stage);

// The monster takes its size from the Menu, so it is built after that, and the arena before.
void BuildMonster(Arena& arena);
