#pragma once

struct Stage;

// The popup stack and all its popups.
void BuildPopups(const Stage& stage);
