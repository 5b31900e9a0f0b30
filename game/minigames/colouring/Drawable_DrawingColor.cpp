/*
 * Connects a finger to a ColouringPage: screen points become page pixels, and a press places a
 * sticker, floods a region or starts a stroke, depending on the PaitingScene's mode. The page is
 * made on a background thread or on demand, then preparePage hands its canvas to the picture and
 * its thumbnails. A stroke holds one undo step open from the press until endStroke. Finished
 * changes go through keep(), which saves the colouring together with the stickers still shown, so
 * the gallery matches the screen after an undo as well.
 */
#include "game/minigames/colouring/Drawable_DrawingColor.h"

#include <chrono>
#include <cmath>

#include "engine/core/BackgroundTask.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/SpritePixels.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/minigames/colouring/PaitingScene.h"
#include "game/minigames/colouring/PictureGallery.h"

namespace game {

void Drawable_DrawingColor::awake() {
    preparePage();
}

namespace {

// The page as the child left it: the clean drawing with the gallery's colouring on it.
std::unique_ptr<ColouringPage> makePage(const eng::Sprite& drawing, eng::Vec2 size,
                                        const std::string& pictureName) {
    // Drawing and page get the same rounded size, because ColouringPage blanks a drawing whose
    // pixel count differs from its own.
    const int w = int(std::lround(size.x)), h = int(std::lround(size.y));
    auto page = std::make_unique<ColouringPage>(eng::spritePixels(drawing, w, h), w, h);
    PictureGallery::load(pictureName, *page);
    return page;
}

}  // namespace

// The task works on copies of the picture and its name, so both must be set before this call;
// later changes do not reach it.
void Drawable_DrawingColor::beginPreparing(eng::Vec2 size) {
    // Rasterising a page takes longer than a frame: done beside the load, the scene opens at once.
    preparing_ = eng::runInBackground<std::unique_ptr<ColouringPage>>(
        "page maker", [drawing = defaultImage, size, name = pictureName] {
            return makePage(drawing, size, name);
        });
}

bool Drawable_DrawingColor::pageReady() const {
    // A zero wait only polls. The future is invalid when nothing was begun or the page was already
    // taken, and both count as ready.
    return !preparing_.valid() ||
           preparing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Runs once; later calls return at the first line. Without a PixelImage no page is made, and the
// other methods check for that.
void Drawable_DrawingColor::preparePage() {
    if (page_) return;
    auto* image = gameObject().getComponent<eng::PixelImage>();
    drawable_sprite = image;
    if (!image) return;
    // get() waits if the thread is still working and leaves the future invalid. A page begun
    // earlier keeps the size given then, not the image's present one.
    page_ =
        preparing_.valid() ? preparing_.get() : makePage(defaultImage, image->size, pictureName);
    image->canvas = page_->canvas();
    // Thumbnails share the canvas itself, so they need no copying as the child paints.
    for (const auto& thumbnail : thumbnails)
        if (thumbnail) thumbnail->canvas = page_->canvas();
    page_->setResting(!gameObject().activeInHierarchy());
}

void Drawable_DrawingColor::onEnable() {
    if (page_) page_->setResting(false);
}

void Drawable_DrawingColor::onDisable() {
    // Hiding the picture in mid-stroke must still close the undo step and save. This comes before
    // packing, since saving reads the page.
    endStroke();
    if (page_) page_->setResting(true);
}

std::optional<PagePoint> Drawable_DrawingColor::pixelAt(eng::Vec2 screenPx) const {
    if (!drawable_sprite || !page_) return std::nullopt;
    const eng::Vec2 local = eng::EventSystem::screenToLocal(transform(), screenPx);
    const eng::Vec2 px = drawable_sprite->localToPixel(local);
    // Rounds down rather than towards zero: -0.5 becomes -1, which is off the page, where a plain
    // cast would give pixel 0.
    const PagePoint p{int(std::floor(px.x)), int(std::floor(px.y))};
    if (!page_->contains(p)) return std::nullopt;
    return p;
}

void Drawable_DrawingColor::onPointerDown(eng::PointerEventData& e) {
    if (!page_) return;
    PaitingScene* scene = PaitingScene::instance.get();
    // A chosen sticker wins over the bucket. Both branches return before stroking_ is set, so the
    // drag that follows paints nothing.
    if (scene && scene->Stamp) {
        scene->placeSticker(e.position, *this);
        return;
    }
    if (scene && scene->isBucketSelected) {
        // A tap on the outline or paper makes fill return false, so there is no sound and nothing
        // is saved.
        if (auto p = pixelAt(e.position); p && page_->fill(*p, Pen_Colour)) {
            scene->fillSound();
            keep();
        }
        return;
    }
    stroking_ = true;
    previous_drag_position.reset();
    // Every dab and line until endStroke falls into this one step, so a single undo takes back the
    // whole stroke.
    page_->history().begin();
    PenBrush(e.position);
}

void Drawable_DrawingColor::onDrag(eng::PointerEventData& e) {
    if (stroking_) PenBrush(e.position);
}

void Drawable_DrawingColor::onPointerUp(eng::PointerEventData&) {
    endStroke();
}

void Drawable_DrawingColor::PenBrush(eng::Vec2 screenPx) {
    const std::optional<PagePoint> p = pixelAt(screenPx);
    if (!p) {
        // Off the picture: coming back on starts a new line, not one across the paper.
        previous_drag_position.reset();
        return;
    }
    eng::PreferenceStore& prefs = eng::PreferenceStore::current();
    PaitingScene* scene = PaitingScene::instance.get();
    // The first brush point ever to land on a picture ends the tutorial; the stored flag keeps
    // this from running again.
    if (prefs.getInt(std::string(GameConstants::isStartPaintTutorialRun), 0) == 0) {
        prefs.setInt(std::string(GameConstants::isStartPaintTutorialRun), 1);
        if (scene && scene->uiManager) scene->uiManager->offTutorial();
    }
    // No previous point means the stroke has just begun or has come back onto the picture, so a
    // single square is painted instead of a joining line.
    if (!previous_drag_position) {
        if (scene && scene->paintSound && !scene->paintSound->isPlaying())
            scene->paintSound->play();
        page_->dab(*p, Pen_Width, Pen_Colour);
    } else {
        page_->line(*previous_drag_position, *p, Pen_Width, Pen_Colour);
    }
    previous_drag_position = p;
    painted_ = true;
}

// Reached from both finger up and hiding; clearing stroking_ first makes a second call do nothing.
// A stroke that never touched the page is not saved.
void Drawable_DrawingColor::endStroke() {
    if (!stroking_) return;
    stroking_ = false;
    previous_drag_position.reset();
    page_->history().end();
    if (PaitingScene* scene = PaitingScene::instance.get(); scene && scene->paintSound)
        scene->paintSound->stop();
    if (painted_) keep();
    painted_ = false;
}

std::vector<Drawable_DrawingColor::Placed> Drawable_DrawingColor::shownStickers() const {
    std::vector<Placed> shown;
    // Stickers hidden by ResetCanvas stay in the list, so undo can show them again, but are left
    // out here and so not saved.
    for (const Placed& p : stickers_)
        if (p.object && p.object->activeSelf()) shown.push_back(p);
    return shown;
}

void Drawable_DrawingColor::keep() {
    if (!page_) return;
    PictureGallery::save(pictureName, *page_);
    std::vector<PictureGallery::KeptSticker> kept;
    for (const Placed& p : shownStickers()) {
        const eng::Vec3 at = p.object->transform().localPosition();
        kept.push_back({p.number, at.x, at.y});
    }
    PictureGallery::saveStickers(pictureName, kept);
}

void Drawable_DrawingColor::addSticker(eng::GameObject& sticker, int number, bool undoable) {
    std::erase_if(stickers_, [](const Placed& p) { return !p.object; });
    stickers_.push_back({&sticker, number});
    if (!undoable || !page_) return;
    // Holds a Ref, not a plain pointer, because the sticker may be destroyed before the undo runs.
    page_->history().pushAction([placed = eng::Ref<eng::GameObject>(&sticker)] {
        if (!placed) return;
        placed->setActive(false);  // gone from what is kept at once, destroyed at the frame's end
        eng::GameObject::destroy(placed.get());
    });
    keep();
}

void Drawable_DrawingColor::ResetCanvas() {
    if (!page_) return;
    // clear() must come first: it makes the newest undo step, to which the hidden stickers are
    // then attached, so one undo brings back both colours and stickers.
    page_->clear();
    std::vector<eng::Ref<eng::GameObject>> hidden;
    for (const Placed& p : shownStickers()) {
        p.object->setActive(false);
        hidden.push_back(p.object);
    }
    page_->history().attachToNewest([hidden] {
        for (const auto& sticker : hidden)
            if (sticker) sticker->setActive(true);
    });
    keep();
}

bool Drawable_DrawingColor::undo() {
    if (!page_ || !page_->history().undo()) return false;
    keep();
    return true;
}

void Drawable_DrawingColor::countPixels() {
    totalNumOfPixels = 0;
    count = 0;
    if (!page_) return;
    const std::uint32_t white = eng::PixelCanvas::pack(255, 255, 255, 255);
    for (int y = 0; y < page_->height(); ++y)
        for (int x = 0; x < page_->width(); ++x) {
            if (!page_->paintable({x, y})) continue;
            ++totalNumOfPixels;
            count += page_->canvas()->at(x, y) != white;
        }
    // 500 counted out of 2000 paintable pixels gives 25; a page with none paintable gives 0
    // instead of dividing by zero.
    percentage = totalNumOfPixels ? 100.0f * float(count) / float(totalNumOfPixels) : 0.0f;
}

}  // namespace game
