#pragma once

struct Stage;

// What the board's camera shows at a zoom step, in world units: for things that are placed beside the cells.
struct ZoomView {
    float width;
    float cellsWidth;
    float worldPerUnit;  // the length of one canvas unit
};

ZoomView ViewAtStep(int step, float aspect);

// The frames of the board's camera, its controller, and the exchange between the cameras.
void BuildCameraFitting(const Stage& stage);
