/*
 * Builds the shop panel on a StarShop that reads the layout file. TubShop::build() places the
 * basket unicorn, adds an entry for each item in the manager's allTubItems, then the toys, and
 * hands the room's callbacks to finish(). Items and toys both get their entry from tubEntry(),
 * which ties it to the manager; they differ in the tap handler and in the template they copy.
 * Items are their own templates, so allTubItems must be filled beforehand, while toy templates are
 * made here.
 */
#include "game/rooms/tub/shop/TubShopBuilder.h"

#include <SDL.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Image.h"
#include "game/character/Basket_Character.h"
#include "game/character/UnicornRig.h"
#include "game/core/VideoOffers.h"
#include "game/framework/TouchManager.h"
#include "game/framework/UiManager.h"
#include "game/framework/touch/Toy.h"
#include "game/kit/StarShop.h"
#include "game/kit/UiParts.h"
#include "game/rooms/tub/TubManager.h"
#include "game/rooms/tub/bombs/BombEffect.h"
#include "game/rooms/tub/shop/PickTubSceneItem.h"
#include "game/services/RewardedAdAdapter.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Image;
using eng::Sprite;
using eng::Vec3;

constexpr const char* kLayout = "art/rooms/tub/shop/layout.toml";

// The bath toys the shop gives away: each entry's template, copied into the basket.
struct ToyKind {
    std::string art;  // under art/rooms/tub/toys/
    float amplitude;  // canvas units of bobbing
    eng::Vec2 waterline;
};

// A toy the shop gives away; copies take the room's touch hub when they are made.
GameObject* toyTemplate(const ToyKind& kind, eng::Transform& parent,
                        const eng::Ref<TubManager>& manager) {
    Sprite art = Sprite::load("art/rooms/tub/toys/" + kind.art + ".svg");
    Image* look = ui::picture("Toy " + kind.art, parent, {}, art);
    // With the pivot on the waterline, setting a toy's position places the point where it meets
    // the water, not the middle of its picture.
    look->pivot = kind.waterline;
    GameObject& o = look->gameObject();
    o.addComponent<eng::BoxCollider2D>()->size = look->size;
    auto* toy = o.addComponent<Toy>();
    if (manager) toy->touchManager = manager->touchManager;
    toy->amplitude = kind.amplitude;
    toy->audioSource = o.addComponent<eng::AudioSource>();  // heard wherever the toy is
    toy->holdSound = ui::sfx("pickup.sfx");
    toy->dropSound = ui::sfx("tub/tub_toy_squeak.sfx");
    toy->landSound = ui::sfx("splash.sfx");
    return &o;
}

// Lives for a single build() call. Callbacks that outlast it must therefore hold the manager or
// the entry, never this builder.
class TubShop {
  public:
    TubShop(TubManager& manager, UiManager& hud, eng::Transform& room)
        : manager_(manager), room_(room), shop_(kLayout, "Tub Shop", room, hud) {}

    GameObject* build() {
        if (!shop_.root()) return nullptr;  // the layout has said what it lacks
        shop_.placeBasketUnicorn(manager_);
        for (const auto& item : manager_.allTubItems)
            if (item) consumableEntry(*item);
        // Entries fill the grid in the order they are added, so the toys follow all the soaps and
        // bombs.
        toys();
        shop_.finish(manager_.touchManager.get(),
                     ui::with(&manager_, [](TubManager& m) { m.disableBoxCollider(); }),
                     ui::with(&manager_, [](TubManager& m) { m.sendAllItemInScroll(); }));
        manager_.tubShop = shop_.root();
        return shop_.root();
    }

  private:
    // A bomb is a video entry when a "videoBomb" row of the layout names its bOMBEFFECT value.
    // Items that are not bombs fail the cast and are sold for stars.
    bool isVideoEntry(const TubSceneThings& item) const {
        auto* bomb = dynamic_cast<const BombEffect*>(&item);
        if (!bomb) return false;
        for (const eng::LayoutRow& row : shop_.layout().kinds("videoBomb").rows)
            if (row.text("bomb") == GameConstants::memberName(bomb->bOMBEFFECT)) return true;
        return false;
    }

    // The item's look on its entry: a soap stands in its dish.
    static std::vector<const Image*> looksOf(TubSceneThings& item) {
        std::vector<const Image*> looks;
        // A shelf unit other than the item itself is its dish, giving the list dish, soap.
        // Otherwise the list holds just the item's own image.
        if (&item.shelfUnit() != &item.gameObject())
            if (const Image* dish = item.shelfUnit().getComponent<Image>()) looks.push_back(dish);
        if (const Image* art = item.getComponent<Image>()) looks.push_back(art);
        return looks;
    }

    // The next entry of the grid, sold by this room.
    PickTubSceneItem* tubEntry(const std::string& name, bool video,
                               void (PickTubSceneItem::*onTap)()) {
        auto* entry = shop_.addEntry<PickTubSceneItem>(name, video, onTap);
        if (!entry) return nullptr;
        // Both tap handlers give up with a warning when this is unset, so it is bound here for
        // items and toys alike.
        entry->tubManager = &manager_;
        entry->noStarsSound = ui::sfx(shop_.layout().textValue("noStarsSound"));
        return entry;
    }

    void consumableEntry(TubSceneThings& item) {
        const bool video = isVideoEntry(item);
        // Switched off by a grown-up, the shop sells for stars only.
        if (video && !VideoOffers::allowed()) return;
        auto* entry =
            tubEntry("Entry " + item.gameObject().name(), video, &PickTubSceneItem::clickOnItem);
        if (!entry) return;
        PickTubSceneItem& pick = *entry;
        // The entry points at the listed item, not at a copy, so a price cleared after a video is
        // cleared for that item in allTubItems as well.
        pick.tubSceneThings = &item;
        shop_.showItem(*pick.transform().find("Item"), looksOf(item));
        if (video) {
            auto* ad = pick.gameObject().addComponent<RewardedAdAdapter>();
            // The placement follows the object's name: an item named "Soap" would get
            // "TubShopSoap". Renaming the object changes the placement too.
            ad->PlacementName = "TubShop" + item.gameObject().name();
            ad->OnRewardComplete.addListener(
                ui::call(&pick, &PickTubSceneItem::unlockItemAfterWatchingAd));
        }
    }

    void toys() {
        eng::Transform* templates = shop_.objects().transform("Toy Templates");
        // Without this object the shop has no toy entries, and toyPlaces() is not reached either.
        if (!templates) return;
        const eng::Layout& layout = shop_.layout();
        const eng::Vec3 waterline = layout.pointValue("toyWaterline");
        const float onEntry = layout.value("toyOnEntry");
        for (const eng::LayoutRow& row : layout.kinds("toy").rows) {
            const ToyKind kind{row.text("drawing"), row.number("bob"), {waterline.x, waterline.y}};
            eng::Ref<TubManager> manager(&manager_);
            GameObject* templ = toyTemplate(kind, *templates, manager);
            // The factory can run long after this loop and the builder are gone, so it keeps its
            // own copy of kind and a reference to the manager, and nothing of this.
            templ->setPrefab([kind, manager](eng::Transform* parent) {
                return toyTemplate(kind, *parent, manager);
            });
            auto* entry = tubEntry("Entry " + kind.art, false, &PickTubSceneItem::clickOnToyItem);
            if (!entry) continue;
            PickTubSceneItem& pick = *entry;
            pick.toy = templ;
            // The entry shows a separate picture with the template's sprite. Only that picture is
            // scaled: at 0.5 a drawing of 200 by 100 shows as 100 by 50, while the template and
            // its copies keep their full size.
            Image* look = ui::picture("Toy", *pick.transform().find("Item"), {},
                                      templ->getComponent<Image>()->sprite);
            look->size = look->size * onEntry;
        }
        // Places the room already has take precedence; the layout's are used only when the list is
        // empty.
        if (manager_.positionOfToys.empty()) toyPlaces();
    }

    // On the water: in the bath bombs' effects, which float on its front.
    void toyPlaces() {
        eng::Transform* water = nullptr;
        // The result turns false at the first object with this name, which ends the search.
        room_.gameObject().visit([&water](GameObject& o) {
            if (o.name() == "Bath Bomb Effects") water = &o.transform();
            return !water;
        });
        if (!water)
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "the tub has no bath bombs' effects; its toys land in the room");
        // One empty object for each point; clickOnToyItem() draws among them when a toy lands.
        for (Vec3 at : shop_.layout().points("toyPlaces"))
            manager_.positionOfToys.emplace_back(
                ui::child("Toy Place", water ? *water : room_, at));
    }

    TubManager& manager_;
    eng::Transform& room_;
    StarShop shop_;
};

}  // namespace

GameObject* buildTubShop(TubManager& manager, UiManager& hud, eng::Transform& room) {
    // Null when the layout gave no root; manager.tubShop is then left as it was.
    return TubShop(manager, hud, room).build();
}

}  // namespace game
