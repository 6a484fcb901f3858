#pragma once

struct Stage;

// The three control styles and what chooses among them.
void BuildBoardInput(const Stage& stage);
