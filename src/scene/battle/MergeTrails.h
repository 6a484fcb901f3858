#pragma once

// The pool of merge trails and their burst of stars, seen by the UI camera.
void BuildMergeTrails();
