#pragma once
// A room's shop of things bought with stars, built from its layout file: a veil over the room with
// the shop panel on it, a basket whose slots the bought copies land in, a window of entries in a
// grid that scrolls sideways with a bar and press-and-hold arrows, a price tag on every entry, the
// template of the stars that fly off an entry to the HUD's star counter, and the button in the
// room that opens the shop with the one on the panel that closes it, each with its sound. The
// room adds its entries, each with its own entry component, then finishes the shop.
//
// The names the layout gives: the shop's root (the veil), "Shop Panel", "Buy Sound", "Basket
// Slots", "Shelves" (the window, an area) with "Entries", "Scroll Track" and "Scroll Grip",
// "Flying Stars" with the hidden "Flying Star", "Scroll Left", "Scroll Right", "Close"; at the top
// "Shop Open Sound", "Shop Close Sound", "Shop Button" and the entry template "Entry" with "Item"
// (a sized place), "Price Tag" with "Price Star" and "Price" (a sized place) and "Video Tag".
// Values: entryFirst, entryStep, entryRows, slotScale, priceFontSize, priceOutline, buySound,
// openSound, closeSound; points: basketSlots.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/layout/Layout.h"
#include "engine/render/Image.h"
#include "game/character/Basket_Character.h"
#include "game/character/UnicornRig.h"
#include "game/kit/ScrollingRow.h"
#include "game/kit/UiParts.h"

namespace game {

class TouchManager;
class UiManager;

class StarShop {
  public:
    /// One entry of the grid, as the room wires it.
    struct Entry {
        /// The entry's card: its image is the button the room binds.
        eng::Image* card = nullptr;
        /// Where the entry shows what it sells.
        eng::Transform* item = nullptr;
        /// The star on the price tag, where the flying stars start.
        eng::GameObject* priceStar = nullptr;
        /// The video tag, shown on a video entry (else null).
        eng::GameObject* videoTag = nullptr;
    };

    /// Builds the shop of the layout at layoutPath (under the asset root) in room: rootName is
    /// the layout's name of the veil. The stars fly to hud's star counter.
    StarShop(const std::string& layoutPath, const char* rootName, eng::Transform& room,
             const UiManager& hud);

    /// The next entry of the grid, filled column by column, named name; its video tag shows
    /// when video.
    Entry addEntry(const std::string& name, bool video);
    /// Adds an entry with the room's entry component Pick, wired to the basket, the buying sound
    /// and the flying stars, its card bound to operation; null when the layout has no entry.
    /// The little unicorn beside the basket (in the layout's "Basket Unicorn" place), in the
    /// child's colours, handed to the room's manager with its body images.
    template <class Manager>
    void placeBasketUnicorn(Manager& manager) {
        UnicornRig rig = basketUnicorn();
        manager.basket_Character = static_cast<Basket_Character*>(rig.character);
        rig.character->gameManager = &manager;
        manager.legBImages = rig.legImages;
        manager.armBImages = rig.armImages;
        manager.handBImages = rig.handImages;
        manager.faceBImages = rig.faceImages;
        manager.bodyBImage = rig.bodyImage;
        manager.hornBImage = rig.hornImage;
    }

    template <class Pick>
    Pick* addEntry(const std::string& name, bool video, void (Pick::*operation)()) {
        Entry entry = addEntry(name, video);
        if (!entry.card) return nullptr;
        auto* pick = entry.card->gameObject().addComponent<Pick>();
        pick->basketPosition = slots_;
        pick->itemBuySounds = buySound_;
        pick->starClone = starTemplate_;
        pick->parent = starsLayer_;
        pick->positionOfStart = entry.priceStar;
        pick->positionOfEnd = starsEnd_;
        if (video) pick->watchVideoBase = entry.videoTag;
        pick->isWatchVideoDependent = video;
        ui::onTap(entry.card, pick, operation);
        return pick;
    }
    /// Shows copies of looks (a soap's dish and the soap, a food) in an entry's item place, each
    /// no larger than the place.
    void showItem(eng::Transform& item, const std::vector<const eng::Image*>& looks) const;

    /// Once every entry is in: the window scrolls over them, with its bar and arrows (touches
    /// is the room's touch hub); the shop hides, the room's button runs onOpen and shows it, the
    /// panel's close button runs onClose and hides it.
    void finish(TouchManager* touches, std::function<void()> onOpen, std::function<void()> onClose);

    const eng::Layout& layout() const { return layout_; }
    /// The shop's objects by their layout names (the veil and everything on it).
    const eng::LayoutObjects& objects() const { return objects_; }
    eng::GameObject* root() const { return root_; }
    const std::vector<eng::Ref<eng::GameObject>>& slots() const { return slots_; }

  private:
    UnicornRig basketUnicorn();
    /// The grid of entries: the first one's place from the window's left edge, the steps to the
    /// next column and row, and the rows.
    struct Grid {
        eng::Vec3 first, step;
        int rows = 1;
    };
    Grid grid() const;
    void buildBasket();

    eng::Layout layout_;
    eng::LayoutObjects objects_;
    eng::Transform& room_;
    eng::GameObject* root_ = nullptr;
    eng::Transform* content_ = nullptr;
    std::vector<eng::Ref<eng::GameObject>> slots_;
    eng::Ref<eng::AudioSource> buySound_;
    eng::Ref<eng::GameObject> starTemplate_, starsLayer_, starsEnd_;
    int entries_ = 0;
};

}  // namespace game
