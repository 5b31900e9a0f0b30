#include "game/frontend/selection/CharacterSelectionScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/character/UnicornRig.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/frontend/selection/CharacterSelection.h"
#include "game/frontend/selection/CharacterSelectionManager.h"
#include "game/kit/UiParts.h"
#include "game/kit/HudBuilder.h"
#include "game/kit/PersistentObjects.h"

namespace game {
namespace {

using ui::child;

namespace GC = GameConstants;
using eng::GameObject;
using eng::Image;
using eng::Vec3;

// Canvas units. The viewport is wider than the screen so the first visit's offset of the row
// never shows its clipped edge.
constexpr float kViewportWidth = 2400.0f, kViewportHeight = 1080.0f;
constexpr float kSpacing = 420.0f;
constexpr float kUnicornScale = 0.5f;
constexpr float kFeetY = -400.0f;
// The tap area over a unicorn, in the unicorn's own (unscaled) units, from its feet up.
constexpr float kButtonWidth = kSpacing / kUnicornScale, kButtonHeight = 1000.0f;
constexpr float kIntroFromX = 1400.0f, kIntroSeconds = 0.8f;
// The first visit shows only the default unicorn and its two neighbours.
constexpr int kNeighboursShownOnFirstVisit = 1;

Image* invisibleArea(GameObject& on, eng::Vec2 size) {
    Image* area = on.addComponent<Image>();
    area->size = size;
    area->color.a = 0.0f;
    return area;
}

std::shared_ptr<const eng::AnimationClip> introClip() {
    eng::ClipBuilder b("intro", kIntroSeconds);
    b.track("", eng::TrackProperty::LocalPositionX)
        .key(0.0f, kIntroFromX)
        .key(kIntroSeconds, 0.0f, eng::KeyEase::Smooth);
    return b.build();
}

// The content's x that puts unicorn n at the viewport's centre, kept inside the row.
float contentXShowing(int n) {
    const float width = kSpacing * float(kCharacterCount);
    const float x = -kSpacing * (float(n) + 0.5f);
    return std::clamp(x, kViewportWidth / 2 - width, -kViewportWidth / 2);
}

eng::ScrollRect* buildRow(eng::Transform& parent, eng::Transform*& content) {
    GameObject* row = child("Unicorn Row", parent);
    GameObject* viewport = child("Viewport", row->transform());
    auto* mask = viewport->addComponent<eng::RectMask2D>();
    mask->width = kViewportWidth;
    mask->height = kViewportHeight;
    invisibleArea(*viewport, {kViewportWidth, kViewportHeight});  // takes drags between unicorns
    content = &child("Content", viewport->transform())->transform();
    auto* scroll = row->addComponent<eng::ScrollRect>();
    scroll->viewport = viewport;
    scroll->content = &content->gameObject();
    scroll->vertical = false;
    scroll->contentBounds = {0.0f, -kViewportHeight / 2, kSpacing * float(kCharacterCount),
                             kViewportHeight};
    auto* intro = row->addComponent<eng::Animation>();
    intro->playAutomatically = false;
    intro->setDefaultClip(introClip());
    return scroll;
}

void addUnicorn(CharacterSelectionManager& manager, eng::Transform& content, int n) {
    GameObject* place = child(("Unicorn " + std::to_string(n)).c_str(), content,
                              {kSpacing * (float(n) + 0.5f), kFeetY, 0.0f});
    place->transform().setLocalScale({kUnicornScale, kUnicornScale, 1.0f});
    UnicornRig rig = buildUnicorn(place->transform(), {}, "Character", n);
    rig.character->gameManager = &manager;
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
    if (std::abs(n - GC::defaultCharacterNumber) > kNeighboursShownOnFirstVisit)
        manager.hideCharacters.push_back(place);

    // Over the unicorn, so a tap reaches the selection and never the unicorn's own reaction.
    GameObject* button = child("Select Button", place->transform(), {0.0f, kButtonHeight / 2});
    invisibleArea(*button, {kButtonWidth, kButtonHeight});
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
    Image* background = child("Background", room->transform())->addComponent<Image>();
    background->sprite = eng::Sprite::load("art/rooms/selection/background.svg");
    background->setNativeSize();
    background->raycastTarget = false;

    UiManager* hud = buildHud(room);
    // Choosing is the only way on from here: the room buttons and counters stay away.
    if (hud->mainUI) hud->mainUI->setActive(false);

    GameObject* hub = GameObject::create("Game Manager");
    auto* manager = hub->addComponent<CharacterSelectionManager>();
    manager->uiManager = hud;
    hud->gameManager = manager;
    fillCharacterSprites(*manager);

    eng::Transform* content = nullptr;
    manager->scrollToAnimation = buildRow(room->transform(), content);
    for (int n = 0; n < kCharacterCount; ++n) addUnicorn(*manager, *content, n);
    const int shown =
        CharacterSelectionManager::isFirstVisit()
            ? GC::defaultCharacterNumber
            : eng::PreferenceStore::current().getInt(std::string(GC::selectedCharacterNumberIS),
                                                     GC::defaultCharacterNumber);
    content->setLocalPosition({contentXShowing(shown), 0.0f, 0.0f});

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
