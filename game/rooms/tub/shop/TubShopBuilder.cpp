#include "game/rooms/tub/shop/TubShopBuilder.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/character/Basket_Character.h"
#include "game/character/UnicornRig.h"
#include "game/framework/UiManager.h"
#include "game/framework/touch/Toy.h"
#include "game/kit/TubItemsScroll.h"
#include "game/kit/UiParts.h"
#include "game/rooms/tub/TubManager.h"
#include "game/rooms/tub/bombs/BombEffect.h"
#include "game/rooms/tub/shop/PickTubSceneItem.h"
#include "game/services/RewardedAdAdapter.h"

namespace game {
namespace {

using ui::child;
using ui::picture;
using ui::sfx;

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Sprite;
using eng::Vec2;
using eng::Vec3;

// Layout in canvas units, as the tub's art places it. The panel stands at kPanelAt in the room;
// the rest is in the panel's units: the window of entries on the right (two rows, three
// columns in view, scrolling sideways), the stage on the left with the little unicorn on its
// rug beside the basket.
constexpr Vec3 kPanelAt{0.0f, -20.0f, 0.0f};
// The window ends a little short of the art's, so the right arrow stays clear of the HUD's
// need icons.
constexpr Vec3 kViewportAt{260.0f, 5.0f, 0.0f};
constexpr Vec2 kViewportSize{800.0f, 630.0f};
constexpr float kRowYs[] = {150.0f, -150.0f};
constexpr float kColumnStep = 265.0f;
constexpr float kFirstColumn = 155.0f;  // from the window's left edge
constexpr Vec3 kItemAt{0.0f, 28.0f, 0.0f};
constexpr Vec2 kItemBox{160.0f, 160.0f};  // the largest an item is shown on its entry
constexpr float kToyOnEntry = 0.9f;
constexpr Vec3 kPriceTagAt{0.0f, -100.0f, 0.0f};
constexpr Vec3 kPriceStarAt{-56.0f, 0.0f, 0.0f};
constexpr Vec3 kPriceAt{20.0f, 0.0f, 0.0f};
constexpr Vec3 kTrackAt{260.0f, -327.0f, 0.0f};
constexpr Vec2 kTrackSize{760.0f, 14.0f};
constexpr Vec3 kLeftArrowAt{-195.0f, 5.0f, 0.0f};
constexpr Vec3 kRightArrowAt{705.0f, 5.0f, 0.0f};
constexpr Vec3 kCloseAt{760.0f, 420.0f, 0.0f};
constexpr Vec3 kUnicornAt{-640.0f, -400.0f, 0.0f};
constexpr float kUnicornScale = 0.55f;
constexpr Vec3 kBasketAt{-360.0f, -310.0f, 0.0f};
// Bought things sit a little smaller in the basket than on the shelf.
constexpr Vec3 kSlots[] = {
    {-110.0f, 10.0f, 0.0f}, {-35.0f, 20.0f, 0.0f}, {40.0f, 20.0f, 0.0f}, {115.0f, 10.0f, 0.0f}};
constexpr float kSlotScale = 0.8f;
constexpr Vec2 kStarSize{80.0f, 80.0f};
// In the room, above the shelf.
constexpr Vec3 kShopButtonAt{-655.0f, 415.0f, 0.0f};
// Where toys land when the room has no places for them: on the water, from its front's centre
// (or in the room, where the tub stands).
constexpr Vec3 kToyPlaces[] = {
    {-420.0f, 24.0f, 0.0f}, {-250.0f, 14.0f, 0.0f}, {250.0f, 14.0f, 0.0f}, {410.0f, 24.0f, 0.0f}};
constexpr float kWaterFrontY = -152.0f;
constexpr Vec2 kToyWaterline{0.5f, 0.22f};
const Color kBackdrop = Color::hex(0x2E1F30, 0.6f);
const Color kTrack = Color::hex(0xFFFFFF, 0.6f);
const Color kGrip = Color::hex(0xCDB8FF);

// Entries that a video unlocks; the shop gives them for nothing.
const std::set<BOMBEFFECT> kVideoBombs = {BOMBEFFECT::LEAFES, BOMBEFFECT::ICE};

struct ToyKind {
    const char* art;  // under art/rooms/tub/toys/
    float amplitude;  // canvas units of bobbing
};
const ToyKind kToys[] = {{"toy_duck", 8.0f},  {"toy_boat", 6.0f},    {"toy_ball", 10.0f},
                         {"toy_whale", 6.0f}, {"toy_octopus", 9.0f}, {"toy_starfish", 7.0f}};

Image* tubPicture(const std::string& name, eng::Transform& parent, Vec3 at, const char* art) {
    return picture(name, parent, at, Sprite::load(std::string("art/rooms/tub/") + art));
}

// A button that runs fn with a safe handle of target.
template <class T, class Fn>
void onTap(Image* art, T* target, Fn fn) {
    art->raycastTarget = true;
    auto* button = art->gameObject().addComponent<eng::Button>();
    button->targetGraphic = art;
    button->onClick.addListener([ref = eng::Ref<T>(target), fn] {
        if (ref) fn(*ref);
    });
}

// The item's look, no larger than kItemBox: a soap stands in its dish.
void itemPicture(eng::Transform& entry, TubSceneThings& item) {
    GameObject* look = child("Item", entry, kItemAt);
    std::vector<GameObject*> parts{&item.gameObject()};
    if (&item.shelfUnit() != &item.gameObject()) parts.insert(parts.begin(), &item.shelfUnit());
    for (GameObject* part : parts) {
        const Image* art = part->getComponent<Image>();
        if (!art) continue;
        Image* copy = picture(part->name(), look->transform(), {}, art->sprite);
        copy->size = art->size;
        copy->preserveAspect = true;
        float fit = std::min({1.0f, kItemBox.x / copy->size.x, kItemBox.y / copy->size.y});
        copy->size = copy->size * fit;
    }
}

// A toy the shop gives away; copies take the room's touch hub when they are made.
GameObject* toyTemplate(const ToyKind& kind, eng::Transform& parent,
                        const eng::Ref<TubManager>& manager) {
    Sprite art = Sprite::load(std::string("art/rooms/tub/toys/") + kind.art + ".svg");
    Image* look = picture(std::string("Toy ") + kind.art, parent, {}, art);
    look->pivot = kToyWaterline;
    GameObject& o = look->gameObject();
    o.addComponent<eng::BoxCollider2D>()->size = look->size;
    auto* toy = o.addComponent<Toy>();
    if (manager) toy->touchManager = manager->touchManager;
    toy->amplitude = kind.amplitude;
    toy->audioSource = o.addComponent<eng::AudioSource>();  // heard wherever the toy is
    toy->holdSound = sfx("pickup.sfx");
    toy->dropSound = sfx("tub/tub_toy_squeak.sfx");
    toy->landSound = sfx("splash.sfx");
    return &o;
}

class ShopBuilder {
  public:
    ShopBuilder(TubManager& manager, UiManager& hud, eng::Transform& room)
        : manager_(manager), hud_(hud), room_(room) {}

    GameObject* build() {
        shop_ = child("Tub Shop", room_);
        Image* dim = shop_->addComponent<Image>();  // takes touches, so the room rests behind
        dim->size = {2400.0f, 1080.0f};
        dim->color = kBackdrop;
        Image* panel =
            tubPicture("Shop Panel", shop_->transform(), kPanelAt, "shop/shop_panel.svg");
        panel->raycastTarget = true;
        panel_ = &panel->transform();
        buyingSound_ = child("Buy Sound", *panel_)
                           ->addComponent<eng::AudioSource>(sfx("tub/tub_purchase.sfx"));
        basketUnicorn();
        basket();
        row();
        starFlight();
        controls();
        shop_->setActive(false);
        manager_.tubShop = shop_;
        return shop_;
    }

  private:
    void basketUnicorn() {
        int n = eng::PreferenceStore::current().getInt(
            std::string(GameConstants::selectedCharacterNumberIS),
            GameConstants::defaultCharacterNumber);
        UnicornRig rig = buildUnicorn<Basket_Character>(*panel_, kUnicornAt, "Basket Character", n);
        rig.root->transform().setLocalScale({kUnicornScale, kUnicornScale, 1.0f});
        manager_.basket_Character = static_cast<Basket_Character*>(rig.character);
        rig.character->gameManager = &manager_;
        manager_.legBImages = rig.legImages;
        manager_.armBImages = rig.armImages;
        manager_.handBImages = rig.handImages;
        manager_.faceBImages = rig.faceImages;
        manager_.bodyBImage = rig.bodyImage;
        manager_.hornBImage = rig.hornImage;
    }

    void basket() {
        GameObject* basket = child("Basket", *panel_, kBasketAt);
        tubPicture("Basket Back", basket->transform(), {}, "shop/basket_back.svg");
        GameObject* slots = child("Basket Slots", basket->transform());
        for (Vec3 at : kSlots) {
            GameObject* slot = child("Basket Slot", slots->transform(), at);
            slot->transform().setLocalScale({kSlotScale, kSlotScale, 1.0f});
            slots_.emplace_back(slot);
        }
        tubPicture("Basket Front", basket->transform(), {}, "shop/basket_front.svg");
    }

    void row() {
        Image* frame = child("Shelves", *panel_, kViewportAt)->addComponent<Image>();
        frame->size = kViewportSize;
        frame->color.a = 0.0f;  // catches drags between the entries
        GameObject* viewport = &frame->gameObject();
        auto* mask = viewport->addComponent<eng::RectMask2D>();
        mask->width = kViewportSize.x;
        mask->height = kViewportSize.y;
        content_ = &child("Entries", viewport->transform(), {-kViewportSize.x / 2, 0.0f, 0.0f})
                        ->transform();
        for (const auto& item : manager_.allTubItems)
            if (item) consumableEntry(*item);
        toys();
        int columns = (entries_ + 1) / 2;
        float width =
            std::max(kViewportSize.x, kFirstColumn * 2 + kColumnStep * float(columns - 1));
        auto* scroll = viewport->addComponent<eng::ScrollRect>();
        scroll->viewport = viewport;
        scroll->content = &content_->gameObject();
        scroll->vertical = false;
        scroll->contentBounds = {0.0f, -kViewportSize.y / 2, width, kViewportSize.y};

        Image* track = child("Scroll Track", *panel_, kTrackAt)->addComponent<Image>();
        track->size = kTrackSize;
        track->color = kTrack;
        Image* grip = child("Scroll Grip", track->transform())->addComponent<Image>();
        grip->size = {kTrackSize.x * kViewportSize.x / width, kTrackSize.y};
        grip->color = kGrip;
        scrollbar_ = track->gameObject().addComponent<eng::Scrollbar>();
        scrollbar_->handle = grip;
        scrollbar_->setSize(kViewportSize.x / width);
        scroll->setHorizontalScrollbar(scrollbar_);
    }

    // The next place in the two rows, filled column by column.
    PickTubSceneItem& entry(const std::string& name) {
        int column = entries_ / 2, rowIndex = entries_ % 2;
        ++entries_;
        Image* card = tubPicture(
            name, *content_, {kFirstColumn + kColumnStep * float(column), kRowYs[rowIndex], 0.0f},
            "shop/shop_entry.svg");
        auto* pick = card->gameObject().addComponent<PickTubSceneItem>();
        pick->tubManager = &manager_;
        pick->basketPosition = slots_;
        pick->itemBuySounds = buyingSound_;
        pick->noStarsSound = sfx("tub/tub_no_stars.sfx");
        return *pick;
    }

    // Child 1 of the entry: the tag with its star (where flying stars start) and the price as
    // child 1; then the video tag over it as child 2.
    void priceTag(PickTubSceneItem& pick, bool video) {
        Image* tag = tubPicture("Price Tag", pick.transform(), kPriceTagAt, "shop/price_tag.svg");
        tubPicture("Price Star", tag->transform(), kPriceStarAt, "shop/price_star.svg");
        auto* price = child("Price", tag->transform(), kPriceAt)->addComponent<eng::Text>();
        price->size = {110.0f, 54.0f};
        price->fontSize = 44.0f;
        price->color = Color::hex(0xFFFFFF);
        price->outlineWidth = 5.0f;
        Image* badge = tubPicture("Video Tag", pick.transform(), kPriceTagAt, "shop/video_tag.svg");
        badge->gameObject().setActive(video);
        if (video) pick.watchVideoBase = &badge->gameObject();
    }

    void consumableEntry(TubSceneThings& item) {
        PickTubSceneItem& pick = entry("Entry " + item.gameObject().name());
        pick.tubSceneThings = &item;
        auto* bomb = dynamic_cast<BombEffect*>(&item);
        bool video = bomb && kVideoBombs.count(bomb->bOMBEFFECT) != 0;
        pick.isWatchVideoDependent = video;
        itemPicture(pick.transform(), item);
        priceTag(pick, video);
        Image* card = pick.getComponent<Image>();
        onTap(card, &pick, [](PickTubSceneItem& p) { p.clickOnItem(); });
        if (video) {
            auto* ad = pick.gameObject().addComponent<RewardedAdAdapter>();
            ad->PlacementName = "TubShop" + item.gameObject().name();
            ad->OnRewardComplete.addListener([ref = eng::Ref<PickTubSceneItem>(&pick)] {
                if (ref) ref->unlockItemAfterWatchingAd();
            });
        }
    }

    void toys() {
        GameObject* templates = child("Toy Templates", *panel_);
        templates->setActive(false);
        for (const ToyKind& kind : kToys) {
            eng::Ref<TubManager> manager(&manager_);
            GameObject* templ = toyTemplate(kind, templates->transform(), manager);
            templ->setPrefab([kind, manager](eng::Transform* parent) {
                return toyTemplate(kind, *parent, manager);
            });
            PickTubSceneItem& pick = entry(std::string("Entry ") + kind.art);
            pick.toy = templ;
            Image* look =
                picture("Item", pick.transform(), kItemAt, templ->getComponent<Image>()->sprite);
            look->size = look->size * kToyOnEntry;
            priceTag(pick, false);
            onTap(pick.getComponent<Image>(), &pick,
                  [](PickTubSceneItem& p) { p.clickOnToyItem(); });
        }
        if (manager_.positionOfToys.empty()) toyPlaces();
    }

    // Along the water when the bombs' effects show where it is, else along the tub's usual line.
    void toyPlaces() {
        eng::Transform* water = nullptr;
        room_.gameObject().visit([&water](GameObject& o) {
            if (o.name() == "Bath Bomb Effects") water = &o.transform();
            return !water;
        });
        eng::Transform& parent = water ? *water : room_;
        for (Vec3 at : kToyPlaces)
            manager_.positionOfToys.emplace_back(
                child("Toy Place", parent, water ? at : at + Vec3{0.0f, kWaterFrontY, 0.0f}));
    }

    void starFlight() {
        eng::Transform& layer = child("Flying Stars", *panel_)->transform();
        auto build = [](eng::Transform* parent) {
            Image* star = picture("Flying Star", *parent, {}, Sprite::load("art/hud/star.svg"));
            star->size = kStarSize;
            return &star->gameObject();
        };
        GameObject* templ = build(&layer);
        templ->setPrefab(build);
        templ->setActive(false);
        GameObject* end = hud_.starsIcon ? &hud_.starsIcon->gameObject() : nullptr;
        if (!end) SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "the shop's stars have no counter");
        for (int i = 0; i < content_->childCount(); ++i) {
            auto* pick = content_->child(i)->gameObject().getComponent<PickTubSceneItem>();
            if (!pick) continue;
            pick->starClone = templ;
            pick->parent = &layer.gameObject();
            pick->positionOfStart = &pick->transform().child(1)->child(0)->gameObject();
            pick->positionOfEnd = end;
        }
    }

    void controls() {
        for (bool left : {true, false}) {
            Image* arrow = tubPicture(left ? "Scroll Left" : "Scroll Right", *panel_,
                                      left ? kLeftArrowAt : kRightArrowAt,
                                      left ? "shop/scroll_left.svg" : "shop/scroll_right.svg");
            arrow->raycastTarget = true;
            auto* scroll = arrow->gameObject().addComponent<TubItemsScroll>();
            scroll->isLeft = left;
            scroll->scrollValue = scrollbar_;
            scroll->stepSound = sfx("tub/tub_scroll_tick.sfx");
            scroll->touchManager = manager_.touchManager;
        }
        eng::Ref<GameObject> shop(shop_);
        // In the room, so the sounds play while the shop is hidden too.
        eng::Ref<eng::AudioSource> openSound =
            child("Shop Open Sound", room_)
                ->addComponent<eng::AudioSource>(sfx("tub/tub_shop_open.sfx"));
        eng::Ref<eng::AudioSource> closeSound =
            child("Shop Close Sound", room_)
                ->addComponent<eng::AudioSource>(sfx("tub/tub_shop_close.sfx"));
        Image* close = tubPicture("Close", *panel_, kCloseAt, "shop/shop_close.svg");
        onTap(close, &manager_, [shop, closeSound](TubManager& m) {
            m.sendAllItemInScroll();
            if (shop) shop->setActive(false);
            if (closeSound) closeSound->play();
        });
        Image* open = tubPicture("Shop Button", room_, kShopButtonAt, "shop/shop_button.svg");
        onTap(open, &manager_, [shop, openSound](TubManager& m) {
            m.disableBoxCollider();
            if (shop) shop->setActive(true);
            if (openSound) openSound->play();
        });
    }

    TubManager& manager_;
    UiManager& hud_;
    eng::Transform& room_;
    GameObject* shop_ = nullptr;
    eng::Transform* panel_ = nullptr;
    eng::Transform* content_ = nullptr;
    eng::Scrollbar* scrollbar_ = nullptr;
    eng::AudioSource* buyingSound_ = nullptr;
    std::vector<eng::Ref<GameObject>> slots_;
    int entries_ = 0;
};

}  // namespace

GameObject* buildTubShop(TubManager& manager, UiManager& hud, eng::Transform& room) {
    return ShopBuilder(manager, hud, room).build();
}

}  // namespace game
