/*
 * Builds the shop panel from a layout file: the manager's foods and drinks become entries that
 * sell through PickKitchenItem, each is moved onto the sheet of its page, and two arrows switch
 * between the sheets. StarShop supplies the panel and the entries, while the code here decides
 * what is sold, on which page, and what opening and closing do to the room. The KitchenShop object
 * is gone once buildKitchenShop() returns, so the callbacks left behind capture references to the
 * manager, the arrows and the sound, not the builder.
 */
#include "game/rooms/kitchen/shop/KitchenShopBuilder.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/character/Basket_Character.h"
#include "game/character/UnicornRig.h"
#include "game/core/VideoOffers.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/kit/StarShop.h"
#include "game/kit/UiParts.h"
#include "game/rooms/kitchen/Arrows.h"
#include "game/rooms/kitchen/EatingFruits.h"
#include "game/rooms/kitchen/Juice.h"
#include "game/rooms/kitchen/KitchenManager.h"
#include "game/rooms/kitchen/shop/PickKitchenItem.h"

namespace game {
namespace {

namespace GC = GameConstants;
using eng::GameObject;

constexpr const char* kLayout = "art/rooms/kitchen/shop/layout.toml";
// Sold::page is an index into this list, and the arrows get their windows in the same order, so
// the two must change together.
constexpr const char* kPages[] = {"Foods Page", "Drinks Page"};

// The kind's enumeration name, and the page it is sold on (0 foods, 1 drinks); -1 for an item
// the shop does not sell.
struct Sold {
    std::string kind;
    int page = -1;
};

// The kind name does double duty: it names the entry and is compared with the layout's videoItem
// rows, so renaming an enumeration member means changing the layout too.
Sold soldAs(const FoodItems& item) {
    if (auto* food = dynamic_cast<const EatingFruits*>(&item))
        return {std::string(GC::memberName(food->eATINGTHINGS)), 0};
    if (auto* drink = dynamic_cast<const Juice*>(&item))
        return {std::string(GC::memberName(drink->juiceThings)), 1};
    return {};
}

class KitchenShop {
  public:
    KitchenShop(KitchenManager& manager, UiManager& hud, eng::Transform& room)
        : manager_(manager), room_(room), shop_(kLayout, "Kitchen Shop", room, hud) {}

    GameObject* build() {
        if (!shop_.root()) return nullptr;  // the layout has said what it lacks
        shop_.placeBasketUnicorn(manager_);
        for (const auto& item : manager_.allItemsOfKitchen)
            if (item) entry(*item);
        eng::Ref<KitchenManager> kitchen(&manager_);
        // The first callback hides the shop button when the shop opens; the second brings it back
        // on closing and serves what was bought. manager_.shopButton is set further down, which
        // works because the callbacks look it up when they run.
        shop_.finish(
            manager_.touchManager.get(),
            [kitchen] {
                if (kitchen && kitchen->shopButton) kitchen->shopButton->setActive(false);
            },
            [kitchen] {
                if (!kitchen) return;
                if (kitchen->shopButton) kitchen->shopButton->setActive(true);
                kitchen->sendNextItemsIfAvailable();
            });
        eng::Transform* button = room_.find("Shop Button");
        manager_.shopButton = button ? &button->gameObject() : nullptr;
        manager_.kitchenShop = shop_.root();
        pageArrows();
        return shop_.root();
    }

  private:
    // An item counts as a video entry when a videoItem row of the layout has exactly its kind
    // name.
    bool isVideoEntry(const std::string& kind) const {
        for (const eng::LayoutRow& row : shop_.layout().kinds("videoItem").rows)
            if (row.text("kind") == kind) return true;
        return false;
    }

    void entry(FoodItems& item) {
        const Sold sold = soldAs(item);
        if (sold.page < 0) return;
        const bool video = isVideoEntry(sold.kind);
        // Switched off by a grown-up, the shop sells for stars only.
        if (video && !VideoOffers::allowed()) return;
        auto* pick = shop_.addEntry<PickKitchenItem>("Entry " + sold.kind, video,
                                                     &PickKitchenItem::clickOnItem);
        if (!pick) return;
        pick->kitchenManager = &manager_;
        // The entry points at the manager's own item, not a copy: its price is read and changed
        // there, and each purchase clones it.
        pick->foodItems = &item;
        pick->noStarsSound = ui::sfx(shop_.layout().textValue("noStarsSound"));
        if (const auto* look = item.getComponent<eng::Image>())
            shop_.showItem(*pick->transform().find("Item"), {look});
        onPage(pick->transform(), static_cast<size_t>(sold.page));
    }

    // A page starts at the window's first column: its entries move back by the columns before it.
    void onPage(eng::Transform& entry, size_t page) {
        eng::Transform* sheet = shop_.objects().transform(kPages[page]);
        if (!sheet) return;
        // The first entry to reach a sheet sets the shift for the whole page, so it has to be the
        // page's leftmost one. For example, with entryFirst.x 100, entryStep.x 200 and an entry at
        // x 900, before is 800, columns is 4 and the sheet moves to -800, which brings the entry
        // to 100.
        if (sheet->childCount() == 0) {
            const float columnStep = shop_.layout().pointValue("entryStep").x;
            const float before =
                entry.localPosition().x - shop_.layout().pointValue("entryFirst").x;
            // Adding 0.5 rounds to the nearest column; without it a float result such as 3.9999
            // would be cut down to 3.
            const int columns = static_cast<int>(before / columnStep + 0.5f);
            sheet->setLocalPosition({-columnStep * float(columns), 0.0f, 0.0f});
        }
        // The entry must keep its local position here, as the sheet's own offset is what moves it
        // into the window.
        entry.setParent(sheet, false);
    }

    // The window shows one page at a time and never scrolls; the arrows turn the pages.
    void pageArrows() {
        const eng::LayoutObjects& objects = shop_.objects();
        if (GameObject* window = objects.object("Shelves"))
            if (auto* scroll = window->getComponent<eng::ScrollRect>()) scroll->horizontal = false;
        GameObject* panel = objects.object("Shop Panel");
        if (!panel) return;
        auto* arrows = panel->addComponent<Arrows>();
        eng::Ref<eng::AudioSource> turn =
            panel->addComponent<eng::AudioSource>(ui::sfx(shop_.layout().textValue("pageSound")));
        const char* names[] = {"Page Left", "Page Right"};
        for (bool isLeft : {true, false}) {
            eng::Ref<Arrows> pages(arrows);
            // Left is added before right, so arrows->arrows holds the buttons in that order.
            arrows->arrows.emplace_back(
                ui::button(objects.image(names[isLeft ? 0 : 1]), [pages, turn, isLeft] {
                    if (turn) turn->play();
                    if (pages) pages->clickOnArrows(isLeft);
                }));
        }
        for (const char* page : kPages) arrows->windows.emplace_back(objects.object(page));
        // Starting at 1 leaves the foods page showing and hides the drinks page until an arrow is
        // pressed.
        for (size_t i = 1; i < arrows->windows.size(); ++i)
            if (arrows->windows[i]) arrows->windows[i]->setActive(false);
    }

    KitchenManager& manager_;
    eng::Transform& room_;
    StarShop shop_;
};

}  // namespace

GameObject* buildKitchenShop(KitchenManager& manager, UiManager& hud, eng::Transform& room) {
    return KitchenShop(manager, hud, room).build();
}

}  // namespace game
