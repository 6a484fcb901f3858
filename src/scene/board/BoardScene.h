#pragma once

constexpr float CELL_SIZE = 1.5f;  // world units

struct Stage;

// The ground, the board that lies on it, and the pool of its cards.
void BuildBoard(const Stage& stage);
