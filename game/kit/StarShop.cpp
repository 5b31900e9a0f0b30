/*
 * Builds a star shop in three phases that must keep their order. The constructor makes the panel,
 * the basket slots, the grid's origin and the star template; addEntry places a card and counts it
 * in entries_; finish sizes the scrolling area from that count, hides the shop and binds the
 * buttons that open and close it. The addEntry overload for a room's own component passes on the
 * slots, sound and star references the constructor prepared.
 */
#include "game/kit/StarShop.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Text.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"

namespace game {
namespace {

// Gives null when the object is absent, so a sound the layout leaves out becomes an empty
// reference that the button handlers skip.
eng::AudioSource* soundOn(eng::GameObject* on, const eng::Layout& layout, const char* value) {
    return on ? on->addComponent<eng::AudioSource>(ui::sfx(layout.textValue(value))) : nullptr;
}

}  // namespace

StarShop::StarShop(const std::string& layoutPath, const char* rootName, eng::Transform& room,
                   const UiManager& hud)
    : layout_(eng::Layout::load(layoutPath)),
      objects_(layout_.buildOne(rootName, room)),
      room_(room),
      root_(objects_.object(rootName)) {
    buySound_ = soundOn(objects_.object("Buy Sound"), layout_, "buySound");
    buildBasket();
    if (eng::Transform* entries = objects_.transform("Entries")) {
        content_ = entries;
        const eng::LayoutEntry* window = layout_.find("Shelves");
        // A window 800 wide puts the content at x = -400; a missing or unsized window leaves it at
        // 0.
        const float width = window && window->size ? window->size->x : 0.0f;
        // The grid is laid out from the window's left edge.
        content_->setLocalPosition({-width / 2, 0.0f, 0.0f});
    }
    starsLayer_ = objects_.object("Flying Stars");
    if (eng::GameObject* star = objects_.object("Flying Star")) {
        // The lambda keeps its own copy of the layout, so making more stars does not depend on
        // this StarShop still existing.
        star->setPrefab([layout = layout_](eng::Transform* parent) {
            return layout.buildOne("Flying Star", *parent).object("Flying Star");
        });
        starTemplate_ = star;
    }
    starsEnd_ = hud.starsIcon ? &hud.starsIcon->gameObject() : nullptr;
    if (!starsEnd_) SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "the shop's stars have no counter");
}

StarShop::Grid StarShop::grid() const {
    // At least one row, because addEntry and finish both divide by this number.
    return {layout_.pointValue("entryFirst"), layout_.pointValue("entryStep"),
            std::max(1, layout_.integerValue("entryRows"))};
}

void StarShop::buildBasket() {
    eng::Transform* slots = objects_.transform("Basket Slots");
    if (!slots) return;
    const float scale = layout_.value("slotScale");
    for (eng::Vec3 at : layout_.points("basketSlots")) {
        eng::GameObject* slot = ui::child("Basket Slot", *slots, at);
        slot->transform().setLocalScale({scale, scale, 1.0f});
        slots_.emplace_back(slot);
    }
}

StarShop::Entry StarShop::addEntry(const std::string& name, bool video) {
    if (!content_) return {};
    const Grid g = grid();
    // Fills a column before starting the next: with 2 rows, the entry numbered 5 from zero goes to
    // column 2, row 1.
    const int column = entries_ / g.rows, row = entries_ % g.rows;
    ++entries_;
    eng::LayoutObjects made = layout_.buildOne("Entry", *content_);
    eng::GameObject* card = made.object("Entry");
    if (!card) return {};
    card->setName(name);
    card->transform().setLocalPosition(
        {g.first.x + g.step.x * float(column), g.first.y + g.step.y * float(row), 0.0f});
    if (eng::GameObject* place = made.object("Price")) {
        auto* price = place->addComponent<eng::Text>();
        const eng::LayoutEntry* box = layout_.find("Price");
        if (box && box->size) price->size = *box->size;
        price->fontSize = layout_.value("priceFontSize");
        price->color = eng::Color::hex(0xFFFFFF);
        price->outlineWidth = layout_.value("priceOutline");
    }
    eng::GameObject* videoTag = made.object("Video Tag");
    if (videoTag) videoTag->setActive(video);
    // Parts the layout lacks come back null, so callers test them before use.
    return {made.image("Entry"), made.transform("Item"), made.object("Price Star"),
            video ? videoTag : nullptr};
}

// Works on new pictures and leaves the looks themselves unchanged; the list must hold no null
// pointers.
void StarShop::showItem(eng::Transform& item, const std::vector<const eng::Image*>& looks) const {
    const eng::LayoutEntry* place = layout_.find("Item");
    const eng::Vec2 box = place && place->size ? *place->size : eng::Vec2{};
    for (const eng::Image* look : looks) {
        eng::Image* copy = ui::picture(look->gameObject().name(), item, {}, look->sprite);
        copy->size = look->size;
        copy->preserveAspect = true;
        // The 1 in the list means a look is only ever shrunk, never enlarged. A 200 x 100 look in
        // a 100 x 100 place gets min(1, 0.5, 1) = 0.5 and becomes 100 x 50.
        float fit = std::min({1.0f, box.x / copy->size.x, box.y / copy->size.y});
        copy->size = copy->size * fit;
    }
}

void StarShop::finish(TouchManager* touches, std::function<void()> onOpen,
                      std::function<void()> onClose) {
    if (eng::Image* area = objects_.image("Shelves"); area && content_) {
        eng::GameObject* window = &area->gameObject();
        const eng::Vec2 view = area->size;
        const Grid g = grid();
        // Rounds up so that a partly filled column counts: 5 entries in 2 rows give (5 + 1) / 2 =
        // 3 columns.
        const int columns = (entries_ + g.rows - 1) / g.rows;
        // Repeats the first entry's left margin on the right: first.x 100, step.x 200 and 3
        // columns give 200 + 400 = 600. The width is at least the view's, so the share passed to
        // the scrollbar stays at or below 1.
        const float width = std::max(view.x, g.first.x * 2 + g.step.x * float(columns - 1));
        ScrollingRow row = makeScrollingRow(*window, content_->gameObject(),
                                            eng::Rect{0.0f, -view.y / 2, width, view.y});
        eng::Image* track = objects_.image("Scroll Track");
        eng::Image* grip = objects_.image("Scroll Grip");
        if (track && grip) addScrollbar(row, *track, *grip, view.x / width);
        eng::Image* left = objects_.image("Scroll Left");
        eng::Image* right = objects_.image("Scroll Right");
        if (left && right)
            addHoldArrows(row, *left, *right, touches, ui::sfx(layout_.textValue("stepSound")));
    }
    if (root_) root_->setActive(false);

    eng::Ref<eng::GameObject> shop(root_);
    // Both sounds hang under the room, not the shop's root, so hiding the shop does not switch off
    // the closing sound.
    eng::LayoutObjects opening = layout_.buildOne("Shop Open Sound", room_);
    eng::Ref<eng::AudioSource> openSound =
        soundOn(opening.object("Shop Open Sound"), layout_, "openSound");
    eng::LayoutObjects closing = layout_.buildOne("Shop Close Sound", room_);
    eng::Ref<eng::AudioSource> closeSound =
        soundOn(closing.object("Shop Close Sound"), layout_, "closeSound");
    // The handlers capture references and their own callbacks instead of this, so they keep
    // working after the StarShop object is gone.
    if (eng::Image* close = objects_.image("Close"))
        ui::button(close, [shop, closeSound, onClose = std::move(onClose)] {
            // onClose runs while the shop is still showing.
            if (onClose) onClose();
            if (shop) shop->setActive(false);
            if (closeSound) closeSound->play();
        });
    eng::LayoutObjects button = layout_.buildOne("Shop Button", room_);
    if (eng::Image* open = button.image("Shop Button"))
        ui::button(open, [shop, openSound, onOpen = std::move(onOpen)] {
            // onOpen runs before the shop appears, so whatever it prepares is in place when the
            // panel shows.
            if (onOpen) onOpen();
            if (shop) shop->setActive(true);
            if (openSound) openSound->play();
        });
}

// Builds the character number the player has stored, or the default when there is none. If the
// layout has no "Basket Unicorn" place, root_ must exist, as the unicorn then goes under it.
UnicornRig StarShop::basketUnicorn() {
    const int n = eng::PreferenceStore::current().getInt(
        std::string(GameConstants::selectedCharacterNumberIS),
        GameConstants::defaultCharacterNumber);
    eng::Transform* rug = objects_.transform("Basket Unicorn");
    return buildUnicorn<Basket_Character>(rug ? *rug : root_->transform(), {}, "Basket Character",
                                          n);
}

}  // namespace game
