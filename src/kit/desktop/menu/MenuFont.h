#pragma once
// The menu's font in ImGui's atlas: the characters the menus use, rasterised from the font that the kit's
// font matcher finds for `sans-serif` with the language hint `ja` when it covers them all (the menu texts
// are Japanese, which a generic name alone does not say), by the kit's FreeType, which reads of the font
// file only what they need. Without such a font, ImGui's built-in one.
#include <imgui.h>

#include <vector>

#include "kit/desktop/menu/MenuNode.h"

namespace kit::desktop {

// Adds the font to the current ImGui context's atlas; the renderer's texture is made from the atlas after.
ImFont* loadMenuFont(const std::vector<MenuNode>& bar, int pixels);

}  // namespace kit::desktop
