#pragma once

#include "scene/kit/PopupBuilder.h"

// The developers' tools speak English only, so their captions are literals.

// A button with its caption; the caption is its child.
Widget<RippleButton> AddToolButton(const Container& parent, Tone tone, std::string_view caption, float width = 260,
                                   float height = 80);

// Puts a popup on the stack.
void OpenPopup(MonoFrame& frame);

// The hidden object of a popup that is none of the HUD's own.
Object& AddPopupRoot(std::string name);
