#pragma once

// The three shapes of screen that have a layout of their own.
enum class ScreenType { Screen3x4, Screen9x16, Screen1x2 };
