#pragma once

// The lucky box's reveal, the gift box and the chest of permanent boosts. They wake after the popups and the bars.
void BuildBoxes();
