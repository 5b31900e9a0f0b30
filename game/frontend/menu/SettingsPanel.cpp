/*
 * Lets the grown-ups change settings that live in the preference store, keeping no copy of its
 * own. A handler changes the stored choice first, and showChoices then reads everything back and
 * repaints the rows and switches, so the panel shows what was really kept. The volume rows take a
 * detour through the main menu's sliders, whose listeners do the storing. A fresh start carries
 * the settings over the wipe and then loads the menu scene again.
 */
#include "game/frontend/menu/SettingsPanel.h"

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/core/SoundLevels.h"
#include "game/core/VideoOffers.h"
#include "game/frontend/menu/MainMenu.h"
#include "game/frontend/menu/VolumeRow.h"
#include "game/kit/LayoutLabels.h"
#include "game/kit/UiParts.h"

namespace game {
namespace {

namespace C = GameConstants;

constexpr const char* kLayout = "art/menu/layout_settings.toml";

// The grown-ups' own choices outlive a fresh start: the child starts again, the settings stay.
constexpr Literal kKeptInts[] = {C::privacyPolicy, C::soundMuted, C::rewardedVideosOff};
// Integers and floats are listed apart because the store reads and writes them by type. A new
// setting that should survive a fresh start has to join the list of its type, or startAgain
// forgets it.
constexpr Literal kKeptFloats[] = {C::soundValue, C::musicValue};

void setSwitch(const eng::Ref<eng::Image>& image, bool on, const SettingsPanel& panel) {
    if (image) image->sprite = on ? panel.switchOn : panel.switchOff;
}

}  // namespace

// The component lives on the veil object, so hiding the veil hides the whole panel. The two volume
// rows are built by the same VolumeRow code as the menu's, but placed by this panel's own layout.
SettingsPanel* SettingsPanel::build(eng::Transform& parent, MainMenu& menu) {
    const eng::Layout layout = eng::Layout::load(kLayout);
    const eng::LayoutObjects objects = layout.build(parent);
    LayoutLabels::build(layout, objects);
    eng::GameObject* veil = objects.object("Settings Veil");
    auto* panel = veil->addComponent<SettingsPanel>();
    panel->menu = &menu;
    panel->veil = veil;
    panel->confirmVeil = objects.object("Confirm Veil");
    panel->switchOn = eng::Sprite::load(layout.art() + layout.textValue("switchOn"));
    panel->switchOff = eng::Sprite::load(layout.art() + layout.textValue("switchOff"));

    eng::Transform& rows = *objects.transform("Settings Rows");
    VolumeRow sound =
        VolumeRow::build(layout, "Sound", rows, 1.0f, ui::call(panel, &SettingsPanel::soundMoved));
    VolumeRow music = VolumeRow::build(layout, "Music", rows, MainMenu::maxMusicVolume,
                                       ui::call(panel, &SettingsPanel::musicMoved));
    panel->sound = sound.slider;
    panel->soundFill = sound.fill;
    panel->soundIcon = sound.icon;
    panel->music = music.slider;
    panel->musicFill = music.fill;
    panel->musicIcon = music.icon;

    // The veils and panels swallow taps, so nothing of the menu is pressed behind them.
    ui::button(objects.image("Settings Panel"), {});
    ui::button(objects.image("Confirm Dialog"), {});
    ui::onTap(objects.image("Settings Close"), panel, &SettingsPanel::close);
    panel->soundSwitch = objects.image("Sound Switch");
    ui::onTap(objects.image("Sound Switch"), panel, &SettingsPanel::toggleSound);
    panel->videosSwitch = objects.image("Videos Switch");
    ui::onTap(objects.image("Videos Switch"), panel, &SettingsPanel::toggleVideos);
    ui::onTap(objects.image("Start Again"), panel, &SettingsPanel::askStartAgain);
    ui::onTap(objects.image("Confirm Yes"), panel, &SettingsPanel::startAgain);
    ui::onTap(objects.image("Confirm No"), panel, &SettingsPanel::keepPlaying);
    return panel;
}

// The choices are read again before the veil appears, because the levels may have been changed
// with the menu's own sliders in the meantime. The confirm question is put away so that the panel
// does not open on it.
void SettingsPanel::open() {
    showChoices();
    if (confirmVeil) confirmVeil->setActive(false);
    if (veil) veil->setActive(true);
}

void SettingsPanel::close() {
    click();
    if (confirmVeil) confirmVeil->setActive(false);
    if (veil) veil->setActive(false);
}

void SettingsPanel::showChoices() {
    const float soundLevel = SoundLevels::storedSound();
    const float musicLevel = SoundLevels::storedMusic();
    // Set without notifying: a notifying change would call soundMoved or musicMoved, which call
    // this method again.
    if (sound) sound->setValueWithoutNotify(soundLevel);
    if (music) music->setValueWithoutNotify(musicLevel);
    if (soundFill) soundFill->fillAmount = soundLevel;
    // The bar's fill runs from 0 to 1 but the music level only to its maximum, so it is scaled:
    // with a maximum of 0.2, a level of 0.05 fills a quarter. The sound level already runs to 1.
    if (musicFill) musicFill->fillAmount = musicLevel / MainMenu::maxMusicVolume;
    if (soundIcon) soundIcon->show(soundLevel);
    if (musicIcon) musicIcon->show(musicLevel);
    setSwitch(soundSwitch, !SoundLevels::muted(), *this);
    setSwitch(videosSwitch, VideoOffers::allowed(), *this);
}

// Setting the menu's slider fires its listener, which stores the level and makes it heard.
// showChoices comes after that, as it reads the stored level back.
void SettingsPanel::soundMoved() {
    if (!sound) return;
    if (menu && menu->soundChangeValue) menu->soundChangeValue->setValue(sound->value());
    showChoices();
}

// Works like soundMoved. Should the menu ignore the value, showChoices moves this knob back to the
// stored level.
void SettingsPanel::musicMoved() {
    if (!music) return;
    if (menu && menu->musicChangeValue) menu->musicChangeValue->setValue(music->value());
    showChoices();
}

void SettingsPanel::toggleSound() {
    // Switched before the click is asked for, so the click is played under the new setting.
    SoundLevels::setMuted(!SoundLevels::muted());
    click();
    showChoices();
}

void SettingsPanel::toggleVideos() {
    VideoOffers::setAllowed(!VideoOffers::allowed());
    click();
    showChoices();
}

// Only raises the question; nothing is forgotten until startAgain is called.
void SettingsPanel::askStartAgain() {
    click();
    if (confirmVeil) confirmVeil->setActive(true);
}

void SettingsPanel::keepPlaying() {
    click();
    if (confirmVeil) confirmVeil->setActive(false);
}

// Reads the kept settings into memory, clears the store, writes them back and reloads the menu.
// The reading has to come first, as startFresh leaves nothing to read.
void SettingsPanel::startAgain() {
    eng::PreferenceStore& store = eng::PreferenceStore::current();
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, float>> floats;
    // Keys that were never stored are left out, so they stay absent afterwards and keep falling
    // back to their defaults.
    for (const std::string key : kKeptInts)
        if (store.hasKey(key)) ints.emplace_back(key, store.getInt(key));
    for (const std::string key : kKeptFloats)
        if (store.hasKey(key)) floats.emplace_back(key, store.getFloat(key));
    if (!store.startFresh()) {
        // Nothing was forgotten: the panel stays, and the log says why.
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "settings: the fresh start did not happen");
        keepPlaying();
        return;
    }
    for (const auto& [key, value] : ints) store.setInt(key, value);
    store.setFloats(floats);
    SDL_Log("settings: started again from the beginning");
    // Comes last because the new menu reads the policy's acceptance and the volumes as it starts,
    // and they must be back in the store by then.
    eng::Engine::get().scenes().loadScene(std::string(C::Main_Menu_SN));
}

void SettingsPanel::click() {
    if (menu) menu->buttonClickSound();
}

}  // namespace game
