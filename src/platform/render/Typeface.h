#pragma once

// Latin and Cyrillic letters are the same in all of these. They differ in the shapes of the Han characters, and their
// large font is opened only when a text holds one.
enum class Typeface { Default, Chinese, Japanese };

// What Typeface::Default stands for from now on, in every text; Chinese at first.
void SetDefaultTypeface(Typeface typeface);
