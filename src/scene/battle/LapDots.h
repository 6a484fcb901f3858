#pragma once

class ExpContainer;
class Object;

// The row of lap dots that ends in the boss's badge, on a new child of `parent`: 340 × 42 canvas units around its
// origin.
ExpContainer& BuildLapDots(Object& parent);
