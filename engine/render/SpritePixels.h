#pragma once
// A drawing rasterised into pixels the game can read and change, rather than into a texture.
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

/// The sprite's drawing rasterised at exactly w x h pixels, RGBA bytes packed as PixelCanvas
/// keeps them, rows from the top; empty (and a log line) when it has no drawing or does not
/// rasterise.
std::vector<std::uint32_t> spritePixels(const Sprite& sprite, int w, int h);

}  // namespace eng
