#pragma once

class Container;
class DebugMenu;
class TestToolUI;

// The cheat panel at the right edge, hidden until the menu shows it.
TestToolUI& BuildCheatPanel(const Container& canvas, DebugMenu& menu);

// The gold field of AddMoney with its two buttons.
void BuildAddMoney(const Container& parent);
