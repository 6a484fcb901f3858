#pragma once

// The MockCanvas with its ads, dialog and share sheet, all hidden.
void BuildMocks();
