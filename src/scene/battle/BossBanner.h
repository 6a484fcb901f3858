#pragma once

class BossFightEffect;
class Object;

// The banner that announces a boss, on a new, hidden child of `parent`, which is on a canvas and fills the screen.
BossFightEffect& BuildBossBanner(Object& parent);
