/*
 * Keeps a picture in memory and a texture that follows it. Changes gather in one box through
 * markChanged; texture() uploads that box and empties it. A resting canvas packs its pixels once
 * the texture has them all, and setResting(false) brings them back.
 */
#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cstring>

namespace eng {

PixelBox PixelBox::joined(const PixelBox& o) const {
    // Empty boxes are left out, or their corners would stretch the result.
    if (o.empty()) return *this;
    if (empty()) return o;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::clipped(const PixelBox& o) const {
    PixelBox box{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return box.empty() ? PixelBox{} : box;
}

PixelCanvas::PixelCanvas(int w, int h, std::uint32_t fill)
    : w_(std::max(w, 1)),
      h_(std::max(h, 1)),
      pixels_(size_t(w_) * size_t(h_), fill),
      changed_(bounds()) {}

PixelCanvas::~PixelCanvas() {
    if (texture_) SDL_DestroyTexture(texture_);
}

std::uint32_t PixelCanvas::pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // Bytes go in memory order r, g, b, a, which is SDL's RGBA32 on either endianness.
    const std::uint8_t bytes[4] = {r, g, b, a};
    std::uint32_t pixel;
    std::memcpy(&pixel, bytes, 4);
    return pixel;
}

std::uint32_t PixelCanvas::pack(Color c) {
    // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    auto byte = [](float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return pack(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

std::uint8_t PixelCanvas::channel(std::uint32_t pixel, int index) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &pixel, 4);
    return bytes[index & 3];
}

void PixelCanvas::assign(const std::vector<std::uint32_t>& pixels) {
    if (pixels.size() != size_t(w_) * size_t(h_)) return;
    // A packed copy left here would overwrite the new pixels at the next unpack.
    packed_ = {};
    pixels_ = pixels;
    markChanged(bounds());
}

void PixelCanvas::markChanged(const PixelBox& box) {
    // Clipping keeps the later upload inside the pixel buffer.
    changed_ = changed_.joined(box.clipped(bounds()));
}

PixelBox PixelCanvas::takeChanged() {
    PixelBox box = changed_;
    changed_ = {};
    return box;
}

void PixelCanvas::setResting(bool resting) {
    resting_ = resting;
    if (resting_)
        packWhenShown();
    else
        unpackPixels();
}

void PixelCanvas::packWhenShown() {
    // Unsent changes must still be read for the upload, and a second pack would replace the good
    // copy with an emptied vector.
    if (resting_ && texture_ && changed_.empty() && !packed_.holds()) packed_.pack(pixels_);
}

SDL_Texture* PixelCanvas::texture(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    // A texture works only with the renderer that created it.
    if (texture_ && textureOwner_ != renderer) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (!texture_) {
        texture_ =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w_, h_);
        if (!texture_) {
            SDL_LogError(SDL_LOG_CATEGORY_RENDER, "a %d x %d painted picture has no texture (%s)",
                         w_, h_, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        textureOwner_ = renderer;
        // The new texture holds nothing yet, so the whole picture is due.
        changed_ = bounds();
    }
    if (const PixelBox box = takeChanged(); !box.empty()) {
        const SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        // Starts at the box's first pixel and steps by whole rows: at width 100, a box at (10, 2)
        // starts at pixel 210 with a pitch of 400 bytes.
        SDL_UpdateTexture(texture_, &rect, pixels() + size_t(rect.y) * size_t(w_) + size_t(rect.x),
                          w_ * 4);
        uploaded_ += (long long)rect.w * rect.h;
    }
    packWhenShown();
    return texture_;
}

}  // namespace eng
