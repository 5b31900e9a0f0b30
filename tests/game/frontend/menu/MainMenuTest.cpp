// The main menu played as a child and a parent would: play, the rate-us cadence, the volume
// sliders, the exit dialog on the back key, and the slide show of the unicorns.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "game/character/Character.h"
#include "game/framework/UiManager.h"
#include "game/frontend/living/LivingRoomScene.h"
#include "game/frontend/menu/MainMenu.h"
#include "game/frontend/menu/RateStars.h"
#include "game/frontend/menu/SlideOperator.h"
#include "support/GrownUp.h"
#include "support/HeardVolume.h"
#include "tests/game/frontend/splash/SplashAndMenuFixture.h"

namespace game {
namespace {

// Drives the menu with taps, drags, the back key and simulated seconds, then reads the outcome
// from the preference store, the sent events, the opened links and the menu's own fields. Flags
// that the opening itself has to see are written to the store before openMenu(), which loads the
// scene anew on the same store, so counts and levels carry over from one opening to the next.
// Scene builds can be counted by registering a wrapper around a builder, and the test object keeps
// those counters alive.
class MainMenuTest : public SplashAndMenuFixture {
  protected:
    void SetUp() override {
        SplashAndMenuFixture::SetUp();
        // Without this the menu would stop at its privacy panel, with no music and no counted
        // opening, so the tests start from an accepted policy.
        setInt(C::privacyPolicy, 1);
    }
    /// Opens the menu once more, as coming back to it does, and waits for its intro.
    void openMenu() {
        open(std::string(C::Main_Menu_SN));
        seconds(kIntroSeconds);
    }
    static constexpr float kIntroSeconds = 1.4f;
    MainMenu& menu() { return *find("Main Menu")->getComponent<MainMenu>(); }
    bool rateUsShown() { return menu().rateUsDialogue->activeInHierarchy(); }
    int eventsSent(const std::string& text) {
        const auto& sent = AnalyticsService::get().sentEvents();
        return int(std::count(sent.begin(), sent.end(), text));
    }
    /// Counts how often a scene is built, while building it as it was.
    int* countBuilds(
        Literal scene, eng::SceneBuilder builder = [](eng::Scene&) {}) {
        // Shared between the registered lambda and the test object, so the raw pointer returned
        // below stays valid even if the scene is registered again and the lambda is dropped.
        auto count = std::make_shared<int>(0);
        counters_.push_back(count);
        engine->scenes().registerScene(std::string(scene), [count, builder](eng::Scene& s) {
            ++*count;
            builder(s);
        });
        return count.get();
    }

  private:
    std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(MainMenuTest, PlayLeadsToTheCharacterSelectionUntilACharacterIsChosen) {
    struct Case {
        int chosen, allTutorialsRun;
        Literal leadsTo;
    };
    // The second row shows that a missing choice outweighs finished tutorials. Both flags set
    // together are left out, because play then makes a random draw and could lead to either scene.
    const Case cases[] = {
        {0, 0, C::character_Selection_SN},
        {0, 1, C::character_Selection_SN},
        {1, 0, C::Living_Room_SN},
    };
    for (const Case& c : cases) {
        setInt(C::isCharacterSelectedForFirstTime, c.chosen);
        setInt(C::isAllTutorialRun, c.allTutorialsRun);
        openMenu();
        tapOn("Play Button");
        EXPECT_TRUE(shown("Loading Screen"));
        // The loading screen is up right after the tap but the scene changes later, so its name is
        // read only after this wait.
        seconds(1.2f);
        EXPECT_EQ(activeScene(), std::string(c.leadsTo))
            << "chosen " << c.chosen << ", tutorials " << c.allTutorialsRun;
    }
}

TEST_F(MainMenuTest, AfterEveryTutorialOnePlayInFiveGoesBackToChooseAUnicorn) {
    setInt(C::isCharacterSelectedForFirstTime, 1);
    openMenu();
    // Asks for the destination without loading it, so thousands of plays fit into one open menu.
    // Each comparison adds 1 when the answer is the character selection.
    auto choosing = [&](int plays) {
        int back = 0;
        for (int i = 0; i < plays; ++i)
            back += menu().sceneOfPlay(std::string(C::Living_Room_SN)) ==
                    std::string(C::character_Selection_SN);
        return back;
    };
    // At one in five, 500 plays would give about 100 returns, so a count of zero is no matter of
    // luck.
    EXPECT_EQ(choosing(500), 0) << "no draw before the tutorials have run";
    setInt(C::isAllTutorialRun, 1);
    // A fixed seed makes the draws repeat, so the count below does not change from run to run.
    engine->random().seed(7);
    int back = choosing(2000);
    // The standard deviation of 2000 draws at one in five is about 18, so the bounds lie nearly
    // four of them from 400 and still shut out 500.
    EXPECT_GT(back, 330);  // one in five is 400; one in four (a draw missing its top) is 500
    EXPECT_LT(back, 470);
}

TEST_F(MainMenuTest, ASecondPlayTapLoadsOnceAndReportsTheLivingRoomOnce) {
    setInt(C::isCharacterSelectedForFirstTime, 1);
    // The real builder is passed along so that the room loads as usual while its builds are
    // counted.
    int* livingRoom = countBuilds(C::Living_Room_SN, buildLivingRoomScene);
    openMenu();
    tapOn("Play Button");
    tapOn("Play Button");
    // Calls the handler directly, so the repeat has to be refused there even if the loading screen
    // already keeps taps away from the button.
    menu().clickOnPlayButton(std::string(C::Living_Room_SN));
    seconds(1.2f);
    EXPECT_EQ(*livingRoom, 1);
    EXPECT_EQ(activeScene(), std::string(C::Living_Room_SN));
    EXPECT_EQ(eventsSent("LivingRoom:Start"), 1);
}

TEST_F(MainMenuTest, ThePlayEventNamesTheLivingRoomWhicheverSceneLoads) {
    openMenu();  // no character chosen: play leads to the character selection
    tapOn("Play Button");
    seconds(1.2f);
    ASSERT_EQ(activeScene(), std::string(C::character_Selection_SN));
    // Comparing the whole list also shows that no other event was sent.
    EXPECT_EQ(AnalyticsService::get().sentEvents(), std::vector<std::string>{"LivingRoom:Start"});
}

TEST_F(MainMenuTest, PlayTowardsAMissingSceneLeavesTheMenuUsable) {
    setInt(C::isCharacterSelectedForFirstTime, 1);
    openMenu();
    // No scene has this name, so the load fails. The flag and the loading screen must both be
    // taken back, and the ordinary play tap further down proves it by reaching the living room.
    menu().clickOnPlayButton("No Such Room");
    frames(2);
    EXPECT_FALSE(menu().isSceneLoad);
    EXPECT_FALSE(shown("Loading Screen"));
    tapOn("Play Button");
    seconds(1.2f);
    EXPECT_EQ(activeScene(), std::string(C::Living_Room_SN));
}

TEST_F(MainMenuTest, TheRateUsDialogShowsOnOpeningsFourTenAndSixteen) {
    std::vector<int> shownOn;
    for (int opening = 1; opening <= 16; ++opening) {
        openMenu();
        if (rateUsShown()) shownOn.push_back(opening);
    }
    // The dialog comes at opening 4 and then at every sixth: 4 + 6 = 10 and 10 + 6 = 16. Each
    // opening raises the counter whether the dialog shows or not, hence the 16 below.
    EXPECT_EQ(shownOn, (std::vector<int>{4, 10, 16}));
    EXPECT_EQ(storedInt(C::counterOfManageDialogues), 16);
}

TEST_F(MainMenuTest, AfterTheRateButtonTheDialogNeverShowsAndRateUsOpensTheStore) {
    // The fourth opening is the first that shows the dialog unasked.
    for (int opening = 1; opening <= 4; ++opening) openMenu();
    ASSERT_TRUE(rateUsShown());
    tapOn("Rate");
    EXPECT_EQ(storedInt(C::ISRateUSButtonClicked), 1);
    EXPECT_TRUE(openedLinks().empty()) << "a grown-up is asked first";
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
    // This local is a link and hides the fixture's preference store of the same name for the rest
    // of the test; preferences are read through storedInt() here.
    std::string store = ads().RateUsLink();
    EXPECT_EQ(openedLinks(), std::vector<std::string>{store});
    seconds(0.7f);
    EXPECT_FALSE(rateUsShown());

    // The range takes in openings 10 and 16, which would show the dialog had the button not been
    // pressed.
    for (int opening = 5; opening <= 16; ++opening) {
        openMenu();
        EXPECT_FALSE(rateUsShown()) << "opening " << opening;
    }
    // With the rate button already used, this leads to the gate and the store page without the
    // dialog, so the same link is listed a second time.
    tapOn("Rate Us Button");
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
    seconds(0.7f);
    EXPECT_FALSE(rateUsShown());
    EXPECT_EQ(openedLinks(), (std::vector<std::string>{store, store}));
}

TEST_F(MainMenuTest, TheLinkButtonsOpenTheirPages) {
    openMenu();
    tapOn("More Games Button");
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
    tapOn("Privacy Button");
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
    EXPECT_EQ(openedLinks(), (std::vector<std::string>{ads().MoreGames, ads().PrivacyPolicy}));
    // With the address emptied the gate still appears, but a right answer then brings a toast, and
    // the list of links stays at 2.
    ads().PrivacyPolicy.clear();
    tapOn("Privacy Button");
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
    EXPECT_EQ(openedLinks().size(), 2u) << "a missing address opens nothing";
    EXPECT_EQ(eng::Platform::get().toastsShown().back(), AdsManager::kPrivacyPolicyMissing);
}

TEST_F(MainMenuTest, TheRateUsButtonOffersTheDialogUntilTheRateButtonWasPressed) {
    openMenu();
    tapOn("Rate Us Button");
    seconds(0.7f);
    EXPECT_TRUE(rateUsShown());
    EXPECT_TRUE(openedLinks().empty());
    tapOn("Close");
    seconds(0.7f);
    EXPECT_FALSE(rateUsShown());
    // Closing does not count as rating: the flag stays at 0, so the dialog can still be offered
    // again.
    EXPECT_EQ(storedInt(C::ISRateUSButtonClicked), 0);
}

TEST_F(MainMenuTest, TheRateDialogsStarsLightUpToTheTappedOneWithAChime) {
    openMenu();
    tapOn("Rate Us Button");
    seconds(0.7f);
    auto& rating = *menu().rateUsDialogue->getComponent<RateStars>();
    ASSERT_EQ(rating.stars.size(), 5u);
    // A star counts as lit when it carries the dialog's lit sprite, so the count follows what is
    // drawn.
    auto litCount = [&rating] {
        return std::count_if(rating.stars.begin(), rating.stars.end(),
                             [&rating](auto& s) { return s->sprite == rating.lit; });
    };
    EXPECT_EQ(litCount(), 0);
    // The order makes the row grow from 3 to 5 and then shrink to 1, which has to put four stars
    // out again. Taps count from 1 and the vector from 0, hence tapped - 1.
    for (int tapped : {3, 5, 1}) {
        SCOPED_TRACE(tapped);
        // Silenced first, so a chime still sounding from the previous star cannot pass for this
        // one.
        rating.audioSource->stop();
        eng::test::tap(*engine, rating.stars[tapped - 1]->gameObject());
        EXPECT_EQ(litCount(), tapped);
        EXPECT_EQ(rating.stars[tapped - 1]->sprite, rating.lit);
        EXPECT_TRUE(rating.audioSource->isPlaying());
        seconds(0.5f);
    }
    // One star is still lit here, so the empty row after reopening shows that the rating was
    // cleared in between.
    tapOn("Close");
    seconds(0.7f);
    tapOn("Rate Us Button");
    seconds(0.7f);
    EXPECT_EQ(litCount(), 0) << "the dialog opens with its stars out";
}

TEST_F(MainMenuTest, TheMusicSliderTakesValuesUpToAFifthAndIgnoresLouderOnes) {
    openMenu();
    eng::Slider& slider = *menu().musicChangeValue;
    eng::AudioSource& music = *menu().musicAudioSource;
    EXPECT_FLOAT_EQ(slider.value(), 0.2f) << "the music starts at its default";
    EXPECT_TRUE(music.isPlaying());

    eng::GameObject& track = slider.gameObject();
    eng::Vec2 middle = eng::test::screenPointOf(track);
    eng::test::drag(*engine, middle, middle - eng::Vec2{250.0f, 0.0f});
    // The fallback of -1 lies outside the slider's range, so a level that was never stored cannot
    // pass for the expected 0.
    EXPECT_FLOAT_EQ(store.getFloat(std::string(C::musicValue), -1.0f), 0.0f);
    eng::test::tap(*engine, middle);
    // The track runs from 0 to 0.2, so its middle stores 0.1, and 0.1 / 0.2 fills half the bar.
    EXPECT_NEAR(store.getFloat(std::string(C::musicValue), -1.0f), 0.1f, 0.01f);
    EXPECT_NEAR(menu().musicSource->fillAmount, 0.5f, 0.05f) << "the fill shows the fifth as full";
    EXPECT_NEAR(eng::test::heardVolume(music), 0.1f, 0.01f);
    eng::test::drag(*engine, middle, middle + eng::Vec2{250.0f, 0.0f});
    EXPECT_FLOAT_EQ(store.getFloat(std::string(C::musicValue), -1.0f), 0.2f) << "0.2 itself counts";
    EXPECT_FLOAT_EQ(menu().musicSource->fillAmount, 1.0f);

    // A slider that reached further would change nothing above 0.2: not the store, the music or
    // the fill (no rounding down to 0.2 either).
    slider.setValue(0.1f);
    // Widened only after 0.1 was set. Within the old range the slider would hold 0.6 back itself,
    // and the menu's own limit would not be tested.
    slider.setRange(0.0f, 1.0f);
    slider.setValue(0.6f);
    EXPECT_NEAR(store.getFloat(std::string(C::musicValue), -1.0f), 0.1f, 1e-6f);
    EXPECT_NEAR(menu().musicVolume, 0.1f, 1e-6f);
    EXPECT_NEAR(eng::test::heardVolume(music), 0.1f, 1e-6f);
    EXPECT_NEAR(menu().musicSource->fillAmount, 0.5f, 1e-6f);
}

TEST_F(MainMenuTest, StoredVolumesAreHeardAndShownWhenTheMenuOpens) {
    struct Case {
        float storedSound, storedMusic, sound, music;
    };
    const Case cases[] = {
        {0.4f, 0.05f, 0.4f, 0.05f},
        {3.0f, 0.9f, 1.0f, 0.2f},  // values from outside the sliders' ranges are kept inside
    };
    for (const Case& c : cases) {
        // Written before the opening, because it is the opening that has to read the levels and
        // bring them into range.
        store.setFloat(std::string(C::soundValue), c.storedSound);
        store.setFloat(std::string(C::musicValue), c.storedMusic);
        openMenu();
        EXPECT_FLOAT_EQ(menu().soundChangeValue->value(), c.sound);
        EXPECT_FLOAT_EQ(eng::test::heardVolume(*menu().uiManager->soundAudioSource), c.sound);
        EXPECT_FLOAT_EQ(menu().soundSource->fillAmount, c.sound);
        EXPECT_FLOAT_EQ(menu().musicChangeValue->value(), c.music);
        EXPECT_FLOAT_EQ(eng::test::heardVolume(*menu().musicAudioSource), c.music);
        // The fill is the share of the slider's range: 0.05 / 0.2 = 0.25 in the first case, and
        // 0.2 / 0.2 = 1 in the second, where the stored 0.9 was brought down to 0.2.
        EXPECT_FLOAT_EQ(menu().musicSource->fillAmount, c.music / 0.2f);
    }
}

TEST_F(MainMenuTest, TheSoundSliderIsStoredAndHeardAtOnce) {
    openMenu();
    eng::Vec2 middle = eng::test::screenPointOf(menu().soundChangeValue->gameObject());
    // The sound slider reaches up to 1, so its middle is 0.5 and the fill equals the level without
    // scaling.
    eng::test::tap(*engine, middle);
    EXPECT_NEAR(store.getFloat(std::string(C::soundValue), -1.0f), 0.5f, 0.01f);
    EXPECT_NEAR(eng::test::heardVolume(*menu().uiManager->soundAudioSource), 0.5f, 0.01f);
    EXPECT_NEAR(menu().soundSource->fillAmount, 0.5f, 0.01f);
}

TEST_F(MainMenuTest, TheSlidersAreTheLevelsOfEverySceneAndAQuietOneIsCrossedOut) {
    openMenu();
    eng::AudioSource& preview = *menu().uiManager->soundAudioSource;
    const eng::Vec2 sound = eng::test::screenPointOf(menu().soundChangeValue->gameObject());
    const eng::Vec2 music = eng::test::screenPointOf(menu().musicChangeValue->gameObject());
    // Gives sounds from the opening time to end, so the preview heard after the tap can only come
    // from the tap.
    seconds(1.0f);
    ASSERT_FALSE(preview.isPlaying());
    eng::test::tap(*engine, sound);
    EXPECT_TRUE(preview.isPlaying()) << "moving the sound slider lets the child hear it";
    auto* soundIcon = menu().soundIcon.get();
    auto* musicIcon = menu().musicIcon.get();
    ASSERT_TRUE(soundIcon && musicIcon);
    // The image object stays the same while its sprite changes from heard to muted, so this
    // pointer serves both checks.
    const auto* speaker = soundIcon->getComponent<eng::Image>();
    EXPECT_EQ(speaker->sprite, soundIcon->heard);
    // Both drags go well past the left end of their tracks, which leaves the two levels at exactly
    // 0.
    eng::test::drag(*engine, sound, sound - eng::Vec2{400.0f, 0.0f});
    eng::test::drag(*engine, music, music - eng::Vec2{400.0f, 0.0f});
    EXPECT_FLOAT_EQ(store.getFloat(std::string(C::soundValue), -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(store.getFloat(std::string(C::musicValue), -1.0f), 0.0f);
    EXPECT_EQ(speaker->sprite, soundIcon->muted);
    EXPECT_EQ(musicIcon->getComponent<eng::Image>()->sprite, musicIcon->muted);

    // Every source of the next scenes is silent: the unicorn's voices, soaps, towels, showers,
    // the music; and heard again once the level is up.
    for (float level : {0.0f, 0.6f}) {
        // The level is stored before the room opens, so the room has to take it up without any
        // slider of the menu.
        store.setFloat(std::string(C::soundValue), level);
        for (Literal room : {C::Bath_SN, C::Living_Room_SN}) {
            open(std::string(room));
            auto sources =
                engine->scenes().activeScene()->root().getComponentsInChildren<eng::AudioSource>(
                    true);
            // An empty list would let the loop below pass without checking a single source.
            ASSERT_GT(sources.size(), 5u) << room;
            for (eng::AudioSource* source : sources) {
                // The music level is still 0 from the drag above and this loop changes only the
                // sound level, so music stays silent even at 0.6. Other sources scale with their
                // own volume: one at 0.5 is heard at 0.6 * 0.5 = 0.3.
                const float expected = source->music ? 0.0f : level * source->volume();
                EXPECT_FLOAT_EQ(eng::test::heardVolume(*source), expected)
                    << room << " " << source->gameObject().name();
            }
        }
    }
}

TEST_F(MainMenuTest, TheBackKeyOpensTheExitDialogOnce) {
    openMenu();
    UiManager& hud = *menu().uiManager;
    eng::test::backKey(*engine);
    seconds(0.7f);
    EXPECT_TRUE(hud.exitApp->activeInHierarchy());
    eng::test::backKey(*engine);
    seconds(0.7f);
    EXPECT_TRUE(hud.exitApp->activeInHierarchy()) << "the back key again changes nothing";
    // The dialog must still stand at full size; an opening move started again by the second press
    // could show up in the scale.
    EXPECT_FLOAT_EQ(hud.exitApp->transform().localScale().x, 1.0f);

    tapOn("Continue");
    seconds(0.7f);
    EXPECT_FALSE(hud.exitApp->activeInHierarchy());
    EXPECT_FALSE(eng::Platform::get().quitRequested());

    eng::test::backKey(*engine);
    seconds(0.7f);
    ASSERT_TRUE(hud.exitApp->activeInHierarchy()) << "and it opens again after continuing";
    tapOn("Exit");
    EXPECT_TRUE(eng::Platform::get().quitRequested());
}

TEST_F(MainMenuTest, UntilThePolicyIsAcceptedTheMenuOnlyAsks) {
    setInt(C::privacyPolicy, 0);
    openMenu();
    EXPECT_TRUE(shown("Privacy Panel"));
    EXPECT_FALSE(menu().musicAudioSource->isPlaying());
    // An opening that only asks is not counted. The count goes to 1 with the tap on Accept, so the
    // rate-us cadence begins with the first menu a child can use.
    EXPECT_EQ(storedInt(C::counterOfManageDialogues), 0);
    EXPECT_FALSE(ads().networksStarted());
    tapOn("Accept");
    EXPECT_EQ(storedInt(C::privacyPolicy), 1);
    EXPECT_FALSE(shown("Privacy Panel"));
    EXPECT_TRUE(menu().musicAudioSource->isPlaying());
    EXPECT_EQ(storedInt(C::counterOfManageDialogues), 1);
    // The networks need not be up within the tap itself, so the test waits for them here.
    EXPECT_TRUE(pumpUntil([&] { return ads().networksStarted(); }))
        << "accepting here starts the ad networks as it does on the splash";
}

TEST_F(MainMenuTest, TheTitleCloudFloatsInAndSettles) {
    openMenu();
    eng::GameObject* cloud = find("Title Cloud");
    eng::GameObject* stop = find("Cloud Stop");
    // openMenu() has already waited out the intro, so the cloud must have arrived by now. World
    // positions are compared, which holds whatever parents the two objects have.
    eng::Vec3 at = cloud->transform().position(), goal = stop->transform().position();
    EXPECT_NEAR(at.x, goal.x, 1e-3f);
    EXPECT_NEAR(at.y, goal.y, 1e-3f);
}

TEST_F(MainMenuTest, TheSlideShowPaintsEachUnicornInTurn) {
    openMenu();
    SlideOperator& slides = *find("Slide Show")->getComponent<SlideOperator>();
    ASSERT_FALSE(slides.bodySprites.empty());
    int count = int(slides.bodySprites.size());
    int first = slides.selectedCharacterNumber;
    // One turn more than there are unicorns covers the step from the last back to the first. With
    // 12 pictures and first = 0, turn 12 expects 12 % 12 = 0.
    for (int turn = 0; turn < count + 1; ++turn) {
        // The number read at the start is the one painted by the end of the first wait, so turn 0
        // expects first itself and not its successor.
        int expected = (first + turn) % count;
        seconds(3.6f);
        EXPECT_EQ(slides.bodyImage.front()->sprite, slides.bodySprites[expected])
            << "turn " << turn;
        EXPECT_EQ(slides.legImages.front()->sprite, slides.legsSprites[expected]);
        EXPECT_EQ(slides.maneImages.front()->sprite, slides.maneSprites[expected]);
        EXPECT_EQ(slides.shownCharacter->characterNumber, expected) << "it blinks as itself";
    }
}

}  // namespace
}  // namespace game
