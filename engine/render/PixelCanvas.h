#pragma once
// A picture made of pixels that the game changes itself (a colouring page): RGBA pixels in memory,
// the box changed since they were last shown, and the texture they are shown with. The texture is
// made on first use; after that only the changed box is sent to it, so a small change costs a
// small upload however large the picture is. A canvas at rest (only shown, as a hidden page behind
// its thumbnail) keeps its pixels packed while the texture holds them.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PackedPixels.h"

namespace eng {

/// A box of whole pixels, x0..x1 and y0..y1 with the ends excluded; rows count from the top.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    /// No pixel in it.
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool operator==(const PixelBox&) const = default;
    /// The smallest box holding both (an empty box adds nothing).
    PixelBox joined(const PixelBox& o) const;
    /// The part inside o.
    PixelBox clipped(const PixelBox& o) const;
};

class PixelCanvas {
  public:
    /// w x h pixels (at least 1 x 1), every one set to fill (RGBA bytes packed by pack()).
    PixelCanvas(int w, int h, std::uint32_t fill = 0);
    /// Frees the texture with the pixels.
    ~PixelCanvas();
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    /// The 4 bytes red, green, blue, alpha of one pixel as it sits in memory.
    static std::uint32_t pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    /// A colour (0..1 channels) as a pixel.
    static std::uint32_t pack(Color c);
    /// One channel of a pixel: 0 red, 1 green, 2 blue, 3 alpha.
    static std::uint8_t channel(std::uint32_t pixel, int index);

    /// Pixels across and down.
    int width() const { return w_; }
    int height() const { return h_; }
    /// The whole picture as a box.
    PixelBox bounds() const { return {0, 0, w_, h_}; }
    /// Row by row from the top; after writing, say where with markChanged.
    std::uint32_t* pixels() {
        unpackPixels();
        return pixels_.data();
    }
    const std::uint32_t* pixels() const {
        unpackPixels();
        return pixels_.data();
    }
    /// One pixel (x from the left, y from the top), inside the picture.
    std::uint32_t at(int x, int y) const {
        unpackPixels();
        return pixels_[size_t(y) * size_t(w_) + size_t(x)];
    }
    /// Replaces every pixel (a vector of exactly width x height) and marks the whole picture.
    void assign(const std::vector<std::uint32_t>& pixels);

    /// Notes pixels that changed, so the next texture() sends them.
    void markChanged(const PixelBox& box);
    /// The box changed since the last upload (empty when the texture is up to date).
    const PixelBox& changed() const { return changed_; }
    /// The changed box, forgotten as it is handed over (to whatever shows the pixels).
    PixelBox takeChanged();
    /// At rest, the pixels are packed whenever the texture is up to date, and unpacked on the
    /// next read or write; out of rest, they stay unpacked.
    void setResting(bool resting);
    /// Whether the pixels are packed now.
    bool packed() const { return packed_.holds(); }
    /// Pixels sent to the texture since the canvas was made (for measuring uploads).
    long long uploadedPixels() const { return uploaded_; }

    /// The texture showing the pixels, made for this renderer on first use and then brought up to
    /// date by sending the changed box only; null when it cannot be made.
    SDL_Texture* texture(SDL_Renderer* renderer);

  private:
    void unpackPixels() const {
        if (packed_.holds()) packed_.unpack(pixels_);
    }
    void packWhenShown();

    int w_, h_;
    // Unpacked on first read, so a reader never sees a packed canvas.
    mutable std::vector<std::uint32_t> pixels_;
    mutable PackedPixels packed_;
    bool resting_ = false;
    PixelBox changed_;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureOwner_ = nullptr;
    long long uploaded_ = 0;
};

}  // namespace eng
