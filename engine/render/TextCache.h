#pragma once
// Rendered blocks of text in the game's rounded font, keyed by words, pixel size and colours,
// least recently used out past a budget. Font sizes go up in the same steps as sprite rasters.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <string_view>

#include "engine/render/TextStyle.h"
#include "engine/render/TextureLru.h"

namespace eng {

class TextCache {
  public:
    static constexpr size_t kDefaultBudgetBytes = size_t(16) << 20;

    /// A rendered block: every line, aligned among themselves, outline included.
    struct Block {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        /// Pixels from the top of the tallest letter to the bottom of the lowest, one line.
        int lineHeight = 1;
        /// Pixels of outline around the letters (the block is this much larger on each side).
        int outline = 0;
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The block of text (lines split on '\n') whose letters are fontPx pixels high, rendered
    /// at the size step at or above it; texture null when there is nothing to draw or no font.
    Block get(std::string_view text, const TextStyle& style, float fontPx);
    /// Bytes of text textures kept in memory; typical 16 MB.
    void setMemoryBudget(size_t bytes) { lru_.setBudget(bytes); }
    size_t memoryBytes() const { return lru_.bytes(); }
    /// Blocks rendered since this cache was made.
    int renders() const { return renders_; }

  private:
    struct Key {
        std::string text;
        int px = 0, outline = 0;
        Uint32 fill = 0, outlineColor = 0;
        bool bold = false;
        TextAlign align = TextAlign::Center;
        struct View {
            std::string_view text;
            int px = 0, outline = 0;
            Uint32 fill = 0, outlineColor = 0;
            bool bold = false;
            TextAlign align = TextAlign::Center;
            bool operator==(const View&) const = default;
            size_t hash() const {
                size_t h = std::hash<std::string_view>{}(text);
                for (size_t v : {size_t(px), size_t(outline), size_t(fill), size_t(outlineColor),
                                 size_t(bold) * 4 + size_t(align)})
                    h = hashMix(h, v);
                return h;
            }
        };
        View view() const { return {text, px, outline, fill, outlineColor, bold, align}; }
    };
    struct Face {
        TTF_Font* font = nullptr;
        float heightPerPoint = 1.0f;  // letter height in pixels per point of size
        bool looked = false;
    };

    Face& face(bool bold);
    SDL_Surface* render(TTF_Font* font, const Key::View& key, int& lineHeight);

    SDL_Renderer* renderer_;
    TextureLru<Key, Block> lru_{kDefaultBudgetBytes};
    Face faces_[2];
    bool ttfReady_ = false;
    int renders_ = 0;
};

}  // namespace eng
