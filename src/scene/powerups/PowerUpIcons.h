#pragma once

struct Stage;

// The icons of the running power-ups beside the board, and their tooltip.
void BuildPowerUpIcons(const Stage& stage);
