#pragma once
// The kit core's image state, shared between its drawing side and its life cycle.
#include "kit/core/Surface.h"

namespace kit::core {

void createBackBuffer(int width, int height);  // at initialize, from the screen mode; becomes the draw target
bool hasBackBuffer();
Surface& backBuffer();  // only while hasBackBuffer()
// At end: forgets every image, the back buffer, the draw target, the background colour and the font settings.
void resetImageState();

}  // namespace kit::core
