#pragma once
// Engine colours (0..1 floats) as SDL's bytes.
#include <SDL.h>

#include "engine/core/Math.h"

namespace eng {

inline Uint8 toByte(float v) {
    return Uint8(clamp01(v) * 255.0f + 0.5f);
}
inline SDL_Color toSdlColor(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}
/// 0xRRGGBBAA, for keys.
inline Uint32 packColor(Color c) {
    SDL_Color s = toSdlColor(c);
    return Uint32(s.r) << 24 | Uint32(s.g) << 16 | Uint32(s.b) << 8 | s.a;
}

}  // namespace eng
