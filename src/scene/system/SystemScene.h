#pragma once

// What a phone would draw over the game: the ad, toasts and dialogs.
void BuildSystemScreens();
