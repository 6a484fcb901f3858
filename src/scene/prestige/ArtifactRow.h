#pragma once

class Object;

// An ArtifacItem, for a column to line up.
void BuildArtifactRow(Object& root);
