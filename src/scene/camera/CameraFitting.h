#pragma once

struct Stage;

// The frames of the board's camera, its controller, and the exchange between the cameras.
void BuildCameraFitting(const Stage& stage);
