#pragma once

struct Stage;

// The bug button, the debug menu and all that it opens. Only a debug run builds them.
void BuildDebugTools(const Stage& stage);
