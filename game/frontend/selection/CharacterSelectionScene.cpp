/*
 * Builds the selection scene from its layout and wires the parts together. The HUD comes first,
 * then the manager that points to it, then the scrolling row, and then one unicorn after another,
 * each adding its images to the manager's lists and getting an unseen button on top. RowPlaces
 * holds the measurements shared by placing the unicorns, sizing the row and choosing its first
 * position. The manager does the painting and the first-visit changes in startGame, from the
 * references gathered here.
 */
#include "game/frontend/selection/CharacterSelectionScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipParser.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/character/UnicornRig.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/frontend/selection/CharacterSelection.h"
#include "game/frontend/selection/CharacterSelectionManager.h"
#include "game/kit/HudBuilder.h"
#include "game/kit/PersistentObjects.h"
#include "game/kit/ScrollingRow.h"
#include "game/kit/UiParts.h"

namespace game {
namespace {

using ui::child;

namespace GC = GameConstants;
using eng::GameObject;
using eng::Image;
using eng::Layout;

constexpr const char* kLayout = "art/rooms/selection/layout.toml";

// Where the unicorns stand along the row and how big they are, from the layout.
struct RowPlaces {
    float spacing, scale, feetY, buttonHeight, viewWidth;
    int neighboursOnFirstVisit;

    static RowPlaces of(const Layout& layout) {
        // Without a Viewport entry or its size the width counts as 0, and contentXShowing then
        // clamps to the row's own ends.
        const eng::LayoutEntry* view = layout.find("Viewport");
        return {layout.value("unicornSpacing"),
                layout.value("unicornScale"),
                layout.value("unicornFeetY"),
                layout.value("selectButtonHeight"),
                view && view->size ? view->size->x : 0.0f,
                layout.integerValue("neighboursShownOnFirstVisit")};
    }
    float width() const { return spacing * float(kCharacterCount); }
    // The content's x that puts unicorn n at the viewport's centre, kept inside the row.
    float contentXShowing(int n) const {
        // Unicorn n stands at spacing * (n + 0.5), so the negative of that brings it to the
        // centre; the clamp keeps empty space out at both ends. With 12 unicorns, a spacing of 200
        // and a view of 1000, the limits are -1900 and -500: unicorn 5 gives -1100, while unicorn
        // 0 gives -100 and is held at -500. The row has to be at least as wide as the view,
        // because std::clamp needs its lower limit not to exceed the upper.
        return std::clamp(-spacing * (float(n) + 0.5f), viewWidth / 2 - width(), -viewWidth / 2);
    }
};

Image* invisibleArea(GameObject& on, eng::Vec2 size) {
    Image* area = on.addComponent<Image>();
    area->size = size;
    area->color.a = 0.0f;
    return area;
}

eng::ScrollRect* buildRow(const eng::LayoutObjects& objects, const RowPlaces& places) {
    GameObject* row = objects.object("Unicorn Row");
    GameObject* viewport = objects.object("Viewport");
    const float height = viewport->getComponent<Image>()->size.y;
    // The area begins at x 0 and is centred on y 0, matching the unicorn positions, which count up
    // from the content's origin.
    eng::ScrollRect* scroll =
        makeScrollingRow(*viewport, *objects.object("Content"),
                         eng::Rect{0.0f, -height / 2, places.width(), height}, row)
            .scroll;
    auto* intro = row->addComponent<eng::Animation>();
    intro->playAutomatically = false;
    intro->setDefaultClip(eng::ClipParser::load("anim/selection/intro.clip"));
    return scroll;
}

void addUnicorn(CharacterSelectionManager& manager, eng::Transform& content,
                const RowPlaces& places, int n) {
    GameObject* place = child(("Unicorn " + std::to_string(n)).c_str(), content,
                              {places.spacing * (float(n) + 0.5f), places.feetY, 0.0f});
    place->transform().setLocalScale({places.scale, places.scale, 1.0f});
    UnicornRig rig = buildUnicorn(place->transform(), {}, "Character", n);
    rig.character->gameManager = &manager;
    // Each of these lists gains one entry per unicorn, so index n means unicorn n in all of them
    // as long as the calls run from 0 upwards without a gap.
    manager.characters.push_back(rig.character);
    manager.leftFoot.push_back(rig.legImages[0]);
    manager.rightFoot.push_back(rig.legImages[1]);
    manager.leftArm.push_back(rig.armImages[0]);
    manager.rightArm.push_back(rig.armImages[1]);
    manager.leftHand.push_back(rig.handImages[0]);
    manager.rightHand.push_back(rig.handImages[1]);
    manager.faceFront.push_back(rig.faceImages[0]);
    manager.faceBack.push_back(rig.faceBackImage);
    manager.body.push_back(rig.bodyImage);
    manager.horn.push_back(rig.hornImage);
    manager.leftBGEye.push_back(rig.eyesBGImages[0]);
    manager.rightBGEye.push_back(rig.eyesBGImages[1]);
    // If the default were 4 and the layout allowed 1 neighbour, 3 to 5 would stay out of this
    // list. It is filled on later visits too, but startGame hides its objects on the first.
    if (std::abs(n - GC::defaultCharacterNumber) > places.neighboursOnFirstVisit)
        manager.hideCharacters.push_back(place);

    // Over the unicorn, so a tap reaches the selection and never the unicorn's own reaction.
    // As wide as the unicorn's share of the row, in its own (unscaled) units.
    const float height = places.buttonHeight;
    GameObject* button = child("Select Button", place->transform(), {0.0f, height / 2});
    // The parent's scale also applies to the button, so dividing cancels it: a spacing of 300 at
    // scale 0.5 gives 600 local units, which cover 300 on the row.
    invisibleArea(*button, {places.spacing / places.scale, height});
    auto* selection = button->addComponent<CharacterSelection>();
    selection->characterSelectionManager = &manager;
    selection->characterNumber = n;
    button->addComponent<eng::Button>()->onClick.addListener(
        [target = eng::Ref<CharacterSelection>(selection)] {
            if (target) target->clickOnSelectCharacter();
        });
}

}  // namespace

void buildCharacterSelectionScene(eng::Scene&) {
    ensurePersistentObjects();
    GameObject* room = GameObject::create("Room");
    room->addComponent<eng::Canvas>();
    const Layout layout = Layout::load(kLayout);
    const eng::LayoutObjects objects = layout.build(room->transform());
    const RowPlaces places = RowPlaces::of(layout);

    UiManager* hud = buildHud(room);
    // Choosing is the only way on from here: the room buttons and counters stay away.
    if (hud->mainUI) hud->mainUI->setActive(false);

    GameObject* hub = GameObject::create("Game Manager");
    auto* manager = hub->addComponent<CharacterSelectionManager>();
    manager->uiManager = hud;
    hud->gameManager = manager;
    fillCharacterSprites(*manager);

    manager->scrollToAnimation = buildRow(objects, places);
    eng::Transform& content = *objects.transform("Content");
    for (int n = 0; n < kCharacterCount; ++n) addUnicorn(*manager, content, places, n);
    // The first visit centres the default unicorn without looking at the stored number, since the
    // hidden ones are chosen around that default.
    const int shown =
        CharacterSelectionManager::isFirstVisit()
            ? GC::defaultCharacterNumber
            : eng::PreferenceStore::current().getInt(std::string(GC::selectedCharacterNumberIS),
                                                     GC::defaultCharacterNumber);
    content.setLocalPosition({places.contentXShowing(shown), 0.0f, 0.0f});

    auto* music =
        child("Music", hub->transform())
            ->addComponent<eng::AudioSource>(eng::AudioClip::load("audio/music/rooms.music"));
    music->loop = true;
    music->music = true;
    manager->musicAudioSource = music;
    manager->soundSourceOfChar = hub->addComponent<eng::AudioSource>();
    manager->randomSounds = {eng::AudioClip::load("audio/voices/yay.wav"),
                             eng::AudioClip::load("audio/voices/hee_hee.wav"),
                             eng::AudioClip::load("audio/voices/giggle.wav")};
}

}  // namespace game
