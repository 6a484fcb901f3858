#pragma once

// Builds everything that stands on screen. The engine runs it at the start and again at every prestige.
void BuildMainScene();
