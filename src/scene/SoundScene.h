#pragma once

// Adds the SoundManager, and the ObjectPoolManager with the pool of the cannons' players. Call it from inside the
// scene's builder, ahead of anything that makes a sound as it wakes.
void BuildSound();
