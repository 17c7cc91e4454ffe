#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/graphics.h"

struct SDL_Window;

/// Draws with OpenGL ES 3 in a window, which it takes over and closes in the end.
std::unique_ptr<Graphics> MakeGlGraphics(SDL_Window* window, const std::filesystem::path& assetFolder);
/// Where the game's screen lies on a surface of that size.
Rect Letterbox(Vec2 surface);
