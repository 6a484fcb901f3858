#pragma once

#include "game/battle/PathBinder.h"
#include "game/board/Board.h"

// Keeps a member of another component equal to the board's damage per second, before the damage multiplier.
class BoardDamageBinder : public PathBinder {
private:
    ParameterPtr FindParameter() const override { return Board::Instance().DamageEvaluator(); }
};
