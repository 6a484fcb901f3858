#pragma once

struct Stage;

// The coins and pieces that a beaten monster drops, with what they bounce on; and the relics and gems that fly to their
// counters.
void BuildRewards(const Stage& stage);
