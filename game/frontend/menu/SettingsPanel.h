#pragma once
// The grown-ups' settings, opened from the main menu's gear behind the grown-ups' gate, laid out by
// art/menu/layout_settings.toml: the sound and music levels (heard through the menu's own
// sliders, so both always agree), a switch that silences every sound, a switch that stops every
// rewarded-video offer (the shops then sell for stars only), and a fresh start that asks once
// more, keeps the old progress aside in the data folder and opens the menu again. Every choice
// is kept in the preference store.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "game/frontend/menu/MuteIcon.h"

namespace game {

class MainMenu;

class SettingsPanel : public eng::Component {
  public:
    eng::Ref<MainMenu> menu;
    eng::Ref<eng::GameObject> veil, confirmVeil;
    eng::Ref<eng::Slider> sound, music;
    eng::Ref<eng::Image> soundFill, musicFill, soundSwitch, videosSwitch;
    eng::Ref<MuteIcon> soundIcon, musicIcon;
    eng::Sprite switchOn, switchOff;

    /// Builds the panel under parent for menu; hidden until open.
    static SettingsPanel* build(eng::Transform& parent, MainMenu& menu);

    /// Shows the panel with the stored choices.
    void open();
    void close();
    /// The level rows moved: the menu's sliders store and hear them.
    void soundMoved();
    void musicMoved();
    void toggleSound();
    void toggleVideos();
    /// The fresh start's question, and its two answers.
    void askStartAgain();
    void keepPlaying();
    void startAgain();

  private:
    void showChoices();
    void click();
};

}  // namespace game
