/*
 * Assembles the alphabet game from its layout and hands the parts to the manager, which runs the
 * round from its start(). The room shell is opened first, because the numbers, labels, letters and
 * dialog buttons are all looked up in it. makeLetter builds the template and, through the
 * template's prefab function, the letters that rise later, so both have the same structure.
 */
#include "game/minigames/alphabet/AlphabetScene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/framework/UiManager.h"
#include "game/kit/LayoutLabels.h"
#include "game/kit/Particles.h"
#include "game/kit/RoomShell.h"
#include "game/kit/UiParts.h"
#include "game/minigames/alphabet/AlphabetClick.h"
#include "game/minigames/alphabet/MG_Alphabet_GameManager.h"

namespace game {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Ref;
using eng::Sprite;
using eng::Transform;

constexpr const char* kLayout = "art/minigames/alphabet/layout.toml";
constexpr const char* kArt = "art/minigames/alphabet/";
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// What makeLetter needs for one letter. The prefab function keeps a copy, so letters can still be
// built after the scene builder has returned.
struct LetterParts {
    Ref<MG_Alphabet_GameManager> manager;
    Sprite face, bubble, droplet;
    int droplets = 0;
    float dropletRadius = 0.0f;
};

// A letter in its bubble: the letter's image, the bubble as its first child, its own source for
// its spoken name, the pop and the droplets the pop throws out.
GameObject* makeLetter(Transform* parent, const LetterParts& parts) {
    GameObject* letter = GameObject::create("Letter", parent);
    Image* face = letter->addComponent<Image>();
    face->sprite = parts.face;
    face->setNativeSize();
    // The bubble has to be added before the Pop and Droplets objects, because AlphabetClick finds
    // it as child 0.
    ui::picture("Bubble", letter->transform(), {}, parts.bubble, true);
    // Left without a clip here: generateAlphabet gives each letter its spoken name. The pop sound
    // sits on a child object, so that looking up the letter's own source finds the voice.
    letter->addComponent<eng::AudioSource>();
    auto* click = letter->addComponent<AlphabetClick>();
    click->gameManager = parts.manager;
    click->popSound =
        ui::sfxSource(*ui::child("Pop", letter->transform()), "alphabet/alphabet_pop.sfx");
    eng::ParticleSystem* ps = particles::burst(*ui::child("Droplets", letter->transform()),
                                               parts.droplet, parts.droplets, parts.dropletRadius);
    ps->startSpeed = {2.0f, 5.0f};
    ps->startLifetime = {0.4f, 0.8f};
    ps->startSize = {0.25f, 0.6f};
    ps->startColor = {Color::hex(0xFFFFFF), Color::hex(0xA8DBFF)};
    ps->gravityModifier = 1.5f;
    ps->endSizeScale = 0.4f;
    click->ps2 = ps;
    return letter;
}

void addLetters(MG_Alphabet_GameManager& manager, const RoomShell& shell) {
    const std::string art = kArt;
    for (const char* c = kLetters; *c; ++c) {
        // 'C' - 'A' + 'a' is 'c', which leads to letter_c.svg and letter_c.wav.
        const std::string lower(1, char(*c - 'A' + 'a'));
        // Sprites and clips are added in the same order, so one index picks a letter's picture and
        // its voice: 2 is C in both lists.
        manager.alphabetSprites.push_back(Sprite::load(art + "letters/letter_" + lower + ".svg"));
        manager.clips.push_back(eng::AudioClip::load("audio/voices/letter_" + lower + ".wav"));
    }
    // The first sprite only fills the face until generateAlphabet puts in the letter whose turn it
    // is, but the list must be loaded before it can be read here.
    LetterParts parts{&manager,
                      manager.alphabetSprites[0],
                      Sprite::load(art + "bubble.svg"),
                      Sprite::load(art + "droplet.svg"),
                      shell.layout.integerValue("dropletCount"),
                      shell.layout.value("dropletRadius")};
    GameObject* spell = makeLetter(shell.objects.transform("Templates"), parts);
    spell->setPrefab([parts](Transform* parent) { return makeLetter(parent, parts); });
    manager.spell = spell;
    manager.parentOfAlphabets = shell.objects.object("Letters");
    manager.destination = shell.objects.object("Destination");
    Transform& spawns = *shell.objects.transform("Spawn Points");
    // The order of these points is the order in which spawnLetters uses them.
    for (eng::Vec3 at : shell.layout.points("spawn"))
        manager.positionsOfSpells.emplace_back(ui::child("Spawn Point", spawns, at));
}

// The mini-game shows the HUD's home button and star counter only: its need meters and the
// wardrobe belong to the care rooms.
void trimHud(UiManager& hud, MG_Alphabet_GameManager& manager) {
    hud.isMiniGame = true;
    Transform& root = hud.transform();
    // A part the HUD does not have is passed over.
    for (const char* path : {"Main UI/Icon Bar", "Main UI/Wardrobe Button"})
        if (Transform* part = root.find(path)) part->gameObject().setActive(false);
    // Leaving while paused must let time run, or the loading screen would wait for ever.
    if (Transform* home = root.find("Main UI/Home Button"))
        if (auto* button = home->gameObject().getComponent<eng::Button>())
            button->onClick.addListener(
                ui::call(&manager, &MG_Alphabet_GameManager::MakeTimeScaleOne));
}

void wireDialogs(MG_Alphabet_GameManager& manager, const RoomShell& shell) {
    const eng::LayoutObjects& o = shell.objects;
    manager.scoreDialogue = o.object("Score Dialog");
    manager.pauseDialogue = o.object("Pause Dialog");
    // The button is kept because endGame turns it off.
    manager.pauseButton =
        ui::onTap(o.image("Pause Button"), &manager, &MG_Alphabet_GameManager::clickOnPauseButton);
    ui::onTap(o.image("Continue Button"), &manager,
              &MG_Alphabet_GameManager::clickOnContineuButton);
    // Each dialog has its own way home. Both go through leaveToLivingRoom, which sets the time
    // scale back to 1 before leaving, as the pause dialog may have stopped time.
    for (const char* leave : {"Pause Home Button", "Score Home Button"})
        ui::onTap(o.image(leave), &manager, &MG_Alphabet_GameManager::leaveToLivingRoom);
    ui::onTap(o.image("Again Button"), &manager, &MG_Alphabet_GameManager::playAgain);
}

}  // namespace

void buildAlphabetScene(eng::Scene&) {
    RoomShell shell;
    openRoomShell(kLayout, shell);
    auto* manager = GameObject::create("Game Manager")->addComponent<MG_Alphabet_GameManager>();
    manager->uiManager = shell.hud;
    manager->timerOfGame = shell.layout.value("playSeconds");
    manager->speedOfSpellMove = shell.layout.value("riseSeconds");
    // The HUD may be missing; the manager checks for it as well before each use.
    if (shell.hud) trimHud(*shell.hud, *manager);

    const LayoutLabels labels = LayoutLabels::build(shell.layout, shell.objects);
    manager->timerText = labels.at("Timer Text");
    manager->alphabetPopCounterText = labels.at("Score Text");
    manager->dialogueCounterText = labels.at("Score Count");
    addLetters(*manager, shell);
    wireDialogs(*manager, shell);

    GameObject& hub = manager->gameObject();
    auto* music =
        ui::child("Music", hub.transform())
            ->addComponent<eng::AudioSource>(eng::AudioClip::load("audio/music/minigames.music"));
    // The music is only prepared here. The manager plays it from start(), after applying the
    // stored sound levels.
    music->loop = true;
    music->music = true;
    manager->musicAudioSource = music;
    // Played by endGame once the score dialog has settled.
    manager->celebrationSound =
        ui::sfxSource(*ui::child("Fanfare", hub.transform()), "alphabet/alphabet_fanfare.sfx");
}

}  // namespace game
