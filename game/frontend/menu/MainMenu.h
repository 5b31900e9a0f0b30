#pragma once
// The main menu: restores the sound and music volumes, starts the music, plays the title's and
// the slide show's animations, offers the rate-us dialog on a fixed cadence, and answers the
// play, rate-us, more-games, privacy-policy, settings and volume controls; every link and the
// settings wait behind the grown-ups' gate. Its dialogs pop in and out
// through the UiManager on the same canvas, which also owns the click and pop sounds and opens
// the exit dialog on the back key.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Slider.h"
#include "game/core/Literal.h"
#include "game/core/SoundLevels.h"
#include "game/frontend/menu/MuteIcon.h"

namespace game {

class SettingsPanel;
class UiManager;

class MainMenu : public eng::Component {
  public:
    using ObjectRef = eng::Ref<eng::GameObject>;

    /// Step of the rate-us cadence (0, 1, 2, 0 ...); the dialog shows on step 1.
    static constexpr Literal rateUsStepCounter = "rateUsStepCounter_";
    /// The loudest the music may be; the music slider runs from 0 to this.
    static constexpr float maxMusicVolume = SoundLevels::maxMusic;

    /// The dialogs' pop, the button and pop-up sounds (its soundAudioSource, buttonSound and
    /// dialogSound), the exit dialog (exitApp) and its back-key flag.
    eng::Ref<UiManager> uiManager;
    ObjectRef loadingBG;
    ObjectRef slideOperator;  // carries the slide show's animator
    ObjectRef uiPannel;       // carries the intro animation
    ObjectRef rateUsDialogue;
    ObjectRef bannerBlack;
    /// The accept panel shown while the privacy policy is not accepted.
    ObjectRef privacyPanel;
    eng::Ref<eng::Slider> soundChangeValue, musicChangeValue;
    eng::Ref<eng::Image> loadingImage;
    /// Fill from left to right with the volume, 1 being each slider's loudest.
    eng::Ref<eng::Image> soundSource, musicSource;
    /// The pictures beside the sliders, crossed out at 0.
    eng::Ref<MuteIcon> soundIcon, musicIcon;
    float soundVolume = 1.0f;
    float musicVolume = maxMusicVolume;
    eng::Ref<eng::AudioSource> musicAudioSource;
    /// The grown-ups' settings, opened by the gear behind the grown-ups' gate.
    eng::Ref<SettingsPanel> settingsPanel;
    bool isSceneLoad = false;

    void start() override;
    /// The menu proper, once the privacy policy is accepted: volumes, music, animations, rate-us.
    void loadEverything();
    /// Counts the opening and shows the rate-us dialog on openings 4, 10, 16 ...
    void showDialoguesSquence();

    /// Loads nameOfScene behind the loading backdrop (or the character selection, see
    /// sceneOfPlay); a second tap while loading does nothing.
    void clickOnPlayButton(const std::string& nameOfScene);
    /// "Character Selection" until a character was chosen and, after every tutorial has run,
    /// one time in five (a draw); nameOfScene otherwise.
    std::string sceneOfPlay(const std::string& nameOfScene) const;
    void clickOnAcceptPolicyButton();
    void clickOnPrivacyPolicyButton();
    /// Once the rate button was pressed, straight to the store page; before, the dialog.
    void clickOnRateUsButton(eng::GameObject* dialogue);
    void rateButtonClicked(eng::GameObject* dialogue);
    void clickOnMoreGameButton();
    void clickOnSettingsButton();
    void openLink(const std::string& link);

    void showDialogue(eng::GameObject* dialogue);
    void closeDialogue(eng::GameObject* dialogue);
    void clickOnContineuButton();
    void closeApp();

    /// Stores the sound slider's value and hears it at once, with a short sound to hear it by.
    void changeValueOfScound();
    /// The same for the music slider, for values up to 0.2; a value above is ignored.
    void changeValueOfMusic();
    /// Show a level beside its slider (the speaker or the note, crossed out at 0).
    void changeVolumeSound(float volume);
    void changeVolumeMusic(float volume);

    void buttonClickSound();
    void popUpAppearSound();

  private:
    eng::Routine loadNext(std::string nameOfScene);
};

}  // namespace game
