#pragma once

// The ground, the board that lies on it, and the Game that plays it.
void BuildBoard();
