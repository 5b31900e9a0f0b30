/*
 * Builds the wardrobe room from its layout file and wires the parts together. buildWardrobeScene
 * makes the shell, then for each accepted bar row a bar with its piece buttons and a category
 * icon, and finally links the dress, shirt and pants bars, which need all three to exist. Taps run
 * from a piece button to its DressUp component, and from there to its bar and the shared
 * DressUpManager. The row order in the layout must match the slot numbers, because linkBars looks
 * the bars up by slot.
 */
#include "game/rooms/wardrobe/WardrobeScene.h"

#include <SDL.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/character/PaletteTable.h"
#include "game/character/UnicornRig.h"
#include "game/character/WardrobeCatalogue.h"
#include "game/core/GameConstants.h"
#include "game/core/VideoOffers.h"
#include "game/framework/UiManager.h"
#include "game/kit/Motions.h"
#include "game/kit/Particles.h"
#include "game/kit/RoomShell.h"
#include "game/kit/ScrollingRow.h"
#include "game/kit/StuckHint.h"
#include "game/kit/UiParts.h"
#include "game/rooms/wardrobe/Assesories.h"
#include "game/rooms/wardrobe/AssesoriesManager.h"
#include "game/rooms/wardrobe/DressSelectManager.h"
#include "game/rooms/wardrobe/DressUpManager.h"
#include "game/rooms/wardrobe/Dresses.h"
#include "game/rooms/wardrobe/EyeBalls.h"
#include "game/rooms/wardrobe/EyeBrows.h"
#include "game/rooms/wardrobe/EyeBrowsManager.h"
#include "game/rooms/wardrobe/EyesSelectionManager.h"
#include "game/rooms/wardrobe/Glasses.h"
#include "game/rooms/wardrobe/GlassesManager.h"
#include "game/rooms/wardrobe/Hairs.h"
#include "game/rooms/wardrobe/HairsManager.h"
#include "game/rooms/wardrobe/PantManager.h"
#include "game/rooms/wardrobe/Pants.h"
#include "game/rooms/wardrobe/ShirtManager.h"
#include "game/rooms/wardrobe/Shirts.h"
#include "game/rooms/wardrobe/WardrobeSlotKeys.h"
#include "game/rooms/wardrobe/Wings.h"
#include "game/rooms/wardrobe/WingsManager.h"
#include "game/services/RewardedAdAdapter.h"

namespace game {
namespace {

namespace GC = GameConstants;
using ui::picture;
using ui::sfx;
using ui::sfxSource;

using eng::GameObject;
using eng::Image;
using eng::Layout;
using eng::LayoutRow;
using eng::Ref;
using eng::Sprite;
using eng::Transform;
using eng::Vec2;

constexpr const char* kLayout = "art/rooms/wardrobe/layout.toml";
constexpr const char* kSelectionSounds[] = {
    "wardrobe/wardrobe_swish.sfx", "wardrobe/wardrobe_twinkle.sfx", "wardrobe/wardrobe_pop.sfx"};
constexpr const char* kVoices[] = {"giggle.sfx", "giggle_small.sfx", "wardrobe/wardrobe_yay.sfx"};

Sprite wardrobeArt(const std::string& file) {
    return Sprite::load("art/rooms/wardrobe/" + file);
}

// A drawing fitted into a box, centred on its parent.
Image* fitted(const std::string& name, Transform& parent, const Sprite& sprite, Vec2 box) {
    Image* image = picture(name, parent, {}, sprite);
    // The drawing must not catch taps meant for the tile it lies on.
    image->raycastTarget = false;
    const Vec2 size = sprite.nativeSize();
    // A sprite without a size keeps its scale, since the division needs both sides above zero. The
    // smaller ratio wins: a 200 by 100 drawing in a 100 by 100 box gets k = min(0.5, 1) = 0.5 and
    // shows as 100 by 50.
    if (size.x > 0.0f && size.y > 0.0f) {
        const float k = std::min(box.x / size.x, box.y / size.y);
        image->transform().setLocalScale({k, k, 1.0f});
    }
    return image;
}

// Reads numbers parted by whitespace until the first text that is not one: "0 3 3 7" gives {0, 3,
// 7}, while "1,2" stops at the comma and gives only {1}. Empty text gives an empty set, so no
// piece is locked.
std::set<int> numbersIn(const std::string& text) {
    std::set<int> numbers;
    std::istringstream in(text);
    for (int n; in >> n;) numbers.insert(n);
    return numbers;
}

// Each slot needs its own manager type, since linkBars casts the dress and shirt bars back to the
// types chosen here. A value outside the enum ends at the null return.
CharacterSkinAssetManager* addBar(GameObject& on, WardrobeSlot slot) {
    switch (slot) {
        case WardrobeSlot::Dress:
            return on.addComponent<DressSelectManager>();
        case WardrobeSlot::Shirt:
            return on.addComponent<ShirtManager>();
        case WardrobeSlot::Pant:
            return on.addComponent<PantManager>();
        case WardrobeSlot::Hairs:
            return on.addComponent<HairsManager>();
        case WardrobeSlot::EyeBrows:
            return on.addComponent<EyeBrowsManager>();
        case WardrobeSlot::Eyes:
            return on.addComponent<EyesSelectionManager>();
        case WardrobeSlot::Glasses:
            return on.addComponent<GlassesManager>();
        case WardrobeSlot::Wings:
            return on.addComponent<WingsManager>();
        case WardrobeSlot::Assesories:
            return on.addComponent<AssesoriesManager>();
    }
    return nullptr;
}

// The type made here must match the slot, because linkBars casts the first shirt, pants and dress
// without a check.
DressUp* addPiece(GameObject& on, WardrobeSlot slot) {
    switch (slot) {
        case WardrobeSlot::Dress:
            return on.addComponent<Dresses>();
        case WardrobeSlot::Shirt:
            return on.addComponent<Shirts>();
        case WardrobeSlot::Pant:
            return on.addComponent<Pants>();
        case WardrobeSlot::Hairs:
            return on.addComponent<Hairs>();
        case WardrobeSlot::EyeBrows:
            return on.addComponent<EyeBrows>();
        case WardrobeSlot::Eyes:
            return on.addComponent<EyeBalls>();
        case WardrobeSlot::Glasses:
            return on.addComponent<Glasses>();
        case WardrobeSlot::Wings:
            return on.addComponent<Wings>();
        case WardrobeSlot::Assesories:
            return on.addComponent<Assesories>();
    }
    return nullptr;
}

// What the builders share while the scene is made. The layout is held by reference, so its owner
// has to outlive this struct; the catalogue is held by value.
struct WardrobeRefs {
    DressUpManager* manager;
    UiManager* hud;
    Ref<eng::ParticleSystem> burst;
    WardrobeCatalogue catalogue;
    const Layout& layout;
};

// A piece's button: its tile, its drawing, the lock of a video piece, the "no" wobble.
DressUp* addPieceButton(CharacterSkinAssetManager& bar, WardrobeSlot slot, int number, bool locked,
                        Transform& content, const WardrobeRefs& refs) {
    Image* tile = picture("Piece " + std::to_string(number), content, {},
                          wardrobeArt("piece_tile.svg"), true);
    // The number is both the index into the catalogue's sprites and the assetNumber stored in the
    // preferences, so reordering the sprites changes what a stored look shows.
    const Sprite& sprite = refs.catalogue.sprites(slot)[static_cast<size_t>(number)];
    fitted("Piece Art", tile->transform(), sprite, refs.layout.sizeValue("pieceArt"));
    DressUp* piece = addPiece(tile->gameObject(), slot);
    piece->assetManager = &bar;
    piece->asset = sprite;
    piece->assetNumber = number;
    piece->assetParticles = refs.burst;
    auto* motion = tile->gameObject().addComponent<eng::Animation>();
    motion->playAutomatically = false;
    motion->addClip(motion::wobble(DressUpManager::kRefusalClip, 12.0f, 0.4f));
    if (locked) {
        const Vec2 corner = refs.layout.sizeValue("badgeAt");
        piece->watchVideoIcon = &picture("Video Badge", tile->transform(),
                                         {corner.x, corner.y, 0.0f}, wardrobeArt("video_badge.svg"))
                                     ->gameObject();
        // clickOnAsset looks for this adapter on the piece's own object, so it goes on the tile
        // beside the piece component.
        auto* offer = tile->gameObject().addComponent<RewardedAdAdapter>();
        offer->PlacementName =
            std::string("Wardrobe") + wardrobeSlotKeys(slot).category + std::to_string(number);
        // The listener holds a Ref and tests it, since the piece may be gone by the time the video
        // ends. The lock goes first, then the reward puts the piece on.
        offer->OnRewardComplete.addListener([target = Ref<DressUp>(piece)] {
            if (!target) return;
            target->doUnlockAsset();
            target->giveRewardWatchVideo();
        });
        // Switched off by a grown-up, a video piece leaves the row rather than ask for one.
        if (!VideoOffers::allowed()) tile->gameObject().setActive(false);
    }
    ui::onTap(tile, piece, &DressUp::clickOnAsset);
    return piece;
}

// Moves the slide from slideFrom to y = 0 over slideSeconds. It does not start by itself;
// clickOnSelectionIcons plays it when the bar is chosen.
eng::Animation* slideIn(GameObject& slide, const Layout& layout) {
    eng::ClipBuilder clip("wardrobe_bar_slide", layout.value("slideSeconds"));
    clip.track("", eng::TrackProperty::LocalPositionY)
        .key(0.0f, layout.value("slideFrom"))
        .key(layout.value("slideSeconds"), 0.0f, eng::KeyEase::Smooth);
    auto* animation = slide.addComponent<eng::Animation>();
    animation->playAutomatically = false;
    animation->setDefaultClip(clip.build());
    return animation;
}

CharacterSkinAssetManager* buildBar(const LayoutRow& kind, WardrobeSlot slot, Transform& bars,
                                    const WardrobeRefs& refs) {
    eng::LayoutObjects made = refs.layout.buildOne("Bar", bars);
    GameObject& barObject = *made.object("Bar");
    barObject.setName(std::string("Bar ") + kind.text("slot"));
    CharacterSkinAssetManager* bar = addBar(barObject, slot);
    bar->gameManager = refs.manager;
    bar->indication = made.object("Marker");
    bar->removeButton = made.object("Remove Button");
    bar->animationOfScroll = slideIn(*made.object("Bar Slide"), refs.layout);

    GameObject* view = made.object("Bar View");
    GameObject* content = made.object("Bar Content");
    eng::ScrollRect* scroll = makeScrollingRow(*view, *content).scroll;
    auto* row = content->addComponent<eng::HorizontalLayoutGroup>();
    const float cell = refs.layout.value("pieceCell");
    row->cellWidth = cell;
    row->spacing = refs.layout.value("pieceGap");
    // The row starts half a view left of the centre, plus one gap: a view 800 wide with a gap of
    // 20 would give -400 + 20 = -380.
    row->left = -refs.layout.sizeValue("barView").x / 2 + row->spacing;
    row->rowHeight = cell;
    row->scrollRect = scroll;

    const std::set<int> locked = numbersIn(kind.text("locked"));
    const int count = static_cast<int>(refs.catalogue.sprites(slot).size());
    // Pieces are added in number order, which keeps assets[n] the piece of number n, as
    // updateAssetsOf expects.
    for (int n = 0; n < count; ++n)
        bar->assets.emplace_back(
            addPieceButton(*bar, slot, n, locked.count(n) != 0, content->transform(), refs));
    // Runs after the tiles exist and any disallowed video pieces are switched off, so the row is
    // laid out over the final set.
    row->arrange();

    auto* off = sfxSource(*bar->removeButton, "wardrobe/wardrobe_off.sfx");
    ui::button(made.image("Remove Button"),
               [bar = Ref<CharacterSkinAssetManager>(bar), off = Ref<eng::AudioSource>(off)] {
                   // Taking off works on the slot, not on one piece, so the first piece serves for
                   // the whole bar; the virtual removeAsset runs the slot's own version. An empty
                   // bar does nothing.
                   if (!bar || bar->assets.empty() || !bar->assets[0]) return;
                   if (off) off->play();
                   bar->assets[0]->removeAsset();
               });
    return bar;
}

void buildIcon(const LayoutRow& kind, WardrobeSlot slot, int index, Transform& icons,
               const WardrobeRefs& refs) {
    eng::LayoutObjects made = refs.layout.buildOne("Icon", icons);
    GameObject& icon = *made.object("Icon");
    icon.setName(std::string("Icon ") + kind.text("slot"));
    icon.transform().setLocalPosition(kind.point("at"));
    Image* tile = made.image("Icon Tile");
    const auto& sprites = refs.catalogue.sprites(slot);
    // The layout's icon number is held to the sprites there are: 12 with 9 sprites gives 8, and -1
    // gives 0.
    const auto shown = static_cast<size_t>(
        std::clamp(kind.integer("icon"), 0, static_cast<int>(sprites.size()) - 1));
    fitted("Icon Art", tile->transform(), sprites[shown], refs.layout.sizeValue("iconArt"));
    // Glow and icon are added together, so both lists keep the same index.
    refs.manager->glowButtons.emplace_back(made.object("Icon Glow"));
    refs.manager->selectionIcons.emplace_back(&icon);
    ui::button(tile, ui::with(refs.manager, [index](DressUpManager& m) {
                   m.clickOnSelectionIcons(index);
                   m.enableGlowOfButtons(index);
               }));
}

// The dress bar takes shirts and pants off, the shirt bar the dress's flag.
void linkBars(DressUpManager& manager) {
    auto bar = [&](WardrobeSlot slot) {
        // Indexed by slot value, which holds only when every row was accepted in slot order; the
        // caller checks the count first.
        return manager.characterSkinAssetManager[static_cast<size_t>(slot)].get();
    };
    auto* dresses = static_cast<DressSelectManager*>(bar(WardrobeSlot::Dress));
    auto* shirts = static_cast<ShirtManager*>(bar(WardrobeSlot::Shirt));
    auto* pants = bar(WardrobeSlot::Pant);
    // Any piece of the bar would do, as the calls made through these links act on the slot and its
    // marker rather than on one piece. at(0) throws if a bar has no pieces.
    dresses->shirt = static_cast<Shirts*>(shirts->assets.at(0).get());
    dresses->pants = static_cast<Pants*>(pants->assets.at(0).get());
    shirts->dress = static_cast<Dresses*>(dresses->assets.at(0).get());
}

void addSounds(DressUpManager& manager) {
    GameObject& on = manager.gameObject();
    manager.assetSelectAudioSource = on.addComponent<eng::AudioSource>();
    for (const char* file : kSelectionSounds) manager.assetSelectAudioClips.push_back(sfx(file));
    for (const char* file : kVoices)
        manager.characterApplyAssetSounds.emplace_back(
            sfxSource(*ui::child("Voice", on.transform()), file));
    manager.refuseAudioSource = sfxSource(on, "wardrobe/wardrobe_no.sfx");
}

// One particle system serves every piece, so each application plays the burst at this object
// rather than at the tapped tile.
eng::ParticleSystem* pieceBurst(GameObject& at) {
    eng::ParticleSystem* ps =
        particles::burst(at, Sprite::load("art/effects/sparkle.svg"), 18, 2.0f);
    ps->startLifetime = {0.5f, 0.9f};
    ps->startSpeed = {1.5f, 3.0f};
    ps->startSize = {0.3f, 0.6f};
    ps->setMaxParticles(40);
    return ps;
}

}  // namespace

void buildWardrobeScene(eng::Scene&) {
    RoomShell shell;
    DressUpManager& manager = buildRoomShell<DressUpManager, Character>(kLayout, shell);
    const Layout& layout = shell.layout;
    const float scale = layout.value("unicornScale");
    if (manager.selectedCharacter)
        manager.selectedCharacter->transform().setLocalScale({scale, scale, 1.0f});

    manager.cusions = shell.objects.image("Cushion");
    const PaletteTable palettes = PaletteTable::load();
    // One cushion per character, loaded with that character's palette and pushed in number order,
    // so that startGame can index the list by selectedCharacterNumber.
    for (int n = 0; n < kCharacterCount; ++n)
        manager.cusionSprites.push_back(
            Sprite::load("art/rooms/wardrobe/cushion.svg", palettes.tokens(n)));
    addSounds(manager);

    const WardrobeRefs refs{&manager, shell.hud, pieceBurst(*shell.objects.object("Piece Burst")),
                            WardrobeCatalogue::load(), layout};
    Transform& bars = *shell.objects.transform("Bars");
    Transform& icons = *shell.objects.transform("Icons");
    const auto& kinds = layout.kinds("bar").rows;
    for (size_t i = 0; i < kinds.size(); ++i) {
        WardrobeSlot slot{};
        // A row is taken only if its slot name is known and its slot number equals its position; a
        // row 3 that names slot number 4 is logged and left out.
        if (!wardrobeSlotNamed(kinds[i].text("slot"), slot) || static_cast<size_t>(slot) != i) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "%s:%d: bar '%s' is not the wardrobe's slot number %zu", kLayout,
                         kinds[i].line(), kinds[i].text("slot").c_str(), i);
            continue;
        }
        CharacterSkinAssetManager* bar = buildBar(kinds[i], slot, bars, refs);
        manager.characterSkinAssetManager.emplace_back(bar);
        manager.bars.emplace_back(&bar->gameObject());
        // Only the first bar starts shown, matching the glow set after the loop.
        bar->gameObject().setActive(i == 0);
        buildIcon(kinds[i], slot, static_cast<int>(i), icons, refs);
    }
    // With a row left out, lookups by slot could hit the wrong bar, so the links are made only
    // when every slot has one. Otherwise the Refs stay null and removeShirt, removePents and
    // removeDress do nothing.
    if (manager.characterSkinAssetManager.size() == static_cast<size_t>(kWardrobeSlotCount))
        linkBars(manager);
    manager.enableGlowOfButtons(0);

    manager.backButton = shell.objects.object("Back Button");
    // Leaving this way does not run sendEvents, so the chosen pieces are reported only through the
    // camera button.
    ui::button(shell.objects.image("Back Button"), ui::with(shell.hud, [](UiManager& hud) {
                   hud.clickOnNextButton(std::string(GC::Living_Room_SN));
               }));
    manager.nextCamButton = shell.objects.object("Camera Button");
    auto* pulse = manager.nextCamButton->addComponent<eng::Animation>();
    pulse->setDefaultClip(motion::pulse("wardrobe_camera_pulse", 1.12f, 0.6f, 1.6f));
    ui::onTap(shell.objects.image("Camera Button"), &manager,
              &DressUpManager::clickOnNextCameraButton);
    addStuckHint(shell, manager, manager);
}

}  // namespace game
