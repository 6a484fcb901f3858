#pragma once

class Container;

// Fills the strip above the bottom bar: auto-merge and x2 gold on the left, speed and hold tapping on the right, and
// the lucky-boost label between them.
void BuildPowerUpButtons(const Container& strip);
