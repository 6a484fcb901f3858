#pragma once

struct Stage;

// The Menu with its top and bottom bars for every shape of screen, and what else stands on their canvas.
void BuildBars(const Stage& stage);
