#pragma once

#include "drive/Driver.h"
#include "support/TempFolder.h"

// The whole game with one cannon of every level, ten seconds after its start.
struct FullBoard {
    static constexpr int UNBEATABLE_STAGE = 500;

    explicit FullBoard(int stage = UNBEATABLE_STAGE);

    TempFolder folder;
    Driver game;
};
