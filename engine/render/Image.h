#pragma once
// A sprite drawn in a rectangle, optionally filled only in part (horizontal bars, radial need
// icons, vertical gauges).
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace eng {

class Image : public Graphic {
  public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    /// 2 top, 3 left.
    enum class FillOrigin { Left = 0, Bottom = 0, Right = 1, Top = 2 };

    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// 0..1 of the sprite shown when a fill method is set.
    float fillAmount = 1.0f;
    /// Keep the sprite's aspect inside the rectangle.
    bool preserveAspect = false;

    void setSprite(Sprite s) { sprite = std::move(s); }
    /// Sets size to the sprite's native size.
    void setNativeSize() {
        if (sprite) size = sprite.nativeSize();
    }
    /// The local rectangle the sprite covers: the whole rectangle, or with preserveAspect the
    /// largest one of the sprite's aspect centred in it.
    Rect spriteRect() const;
    /// The drawn part as a fan of points (fractions of spriteRect, y up) for the fill settings;
    /// returns how many (0: nothing shows).
    int fillShape(Vec2 (&points)[8]) const;
    void draw(Renderer& renderer) override;

  private:
    TextureCache::Memo texture_;
};

}  // namespace eng
