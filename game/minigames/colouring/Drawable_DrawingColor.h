#pragma once
// A picture of the colouring book that a finger paints: a stroke colours squares of the pen's
// width along the finger's path, joined so a fast finger leaves an unbroken line, never over the
// outline nor off the picture; a drag that starts off the picture never paints. In bucket mode a
// tap floods the region under it; in sticker mode a tap places a sticker. Every change is kept in
// the gallery and can be undone.
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "game/minigames/colouring/ColouringPage.h"

namespace game {

class Drawable_DrawingColor : public eng::Component,
                              public eng::IPointerDownHandler,
                              public eng::IDragHandler,
                              public eng::IPointerUpHandler {
  public:
    /// The colour and half-width (pixels) every picture paints with: the last chosen.
    static inline eng::Color Pen_Colour{1.0f, 0.0f, 0.0f, 1.0f};
    static inline int Pen_Width = 16;
    static inline bool isColor = true;

    /// The clean drawing and the name its colouring is kept under in the gallery.
    eng::Sprite defaultImage;
    std::string pictureName;
    eng::Ref<eng::PixelImage> drawable_sprite;
    /// Small copies of the picture (the gallery's row) that show it as it is coloured.
    std::vector<eng::Ref<eng::PixelImage>> thumbnails;
    /// Pixel statistics, counted on request.
    int totalNumOfPixels = 0;
    int count = 0;
    float percentage = 0.0f;

    void awake() override;
    /// Starts making the page (the clean drawing rasterised at `size` pixels, the gallery's
    /// colouring read onto it) on a thread of its own, while the scene loads.
    void beginPreparing(eng::Vec2 size);
    /// Whether the page begun is made (or none was begun).
    bool pageReady() const;
    /// Takes the page begun, or makes it now, once; a hidden picture is prepared by the scene so
    /// its thumbnail shows it.
    void preparePage();
    /// A shown picture is painted on; a hidden one rests packed behind its thumbnail.
    void onEnable() override;
    void onDisable() override;
    void onPointerDown(eng::PointerEventData& e) override;
    void onDrag(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;

    /// One brush point at a screen point (pixels from the bottom-left): a square where a stroke
    /// starts, the joining line from the last point otherwise; nothing off the picture.
    void PenBrush(eng::Vec2 screenPx);
    /// Back to the clean drawing, its stickers taken off (undoable), and kept so.
    void ResetCanvas();
    /// A sticker (number from 1) now on this picture: kept with it; undoable when just placed.
    void addSticker(eng::GameObject& sticker, int number, bool undoable);
    /// Takes back the newest stroke, fill, new page or sticker; false when there is none.
    bool undo();
    /// Counts the pixels that may be painted and those painted so far.
    void countPixels();
    /// The page being painted (null before awake).
    ColouringPage* page() const { return page_.get(); }

  private:
    std::optional<PagePoint> pixelAt(eng::Vec2 screenPx) const;
    void endStroke();
    void keep();

    struct Placed {
        eng::Ref<eng::GameObject> object;
        int number;
    };
    /// The stickers now shown on the picture.
    std::vector<Placed> shownStickers() const;

    std::unique_ptr<ColouringPage> page_;
    std::future<std::unique_ptr<ColouringPage>> preparing_;
    std::vector<Placed> stickers_;
    std::optional<PagePoint> previous_drag_position;
    bool stroking_ = false;
    bool painted_ = false;
};

}  // namespace game
