#pragma once

// The consent screens with their camera and canvas, all hidden until the PolicyController shows them.
void BuildConsent();
