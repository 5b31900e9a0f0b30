// The grown-ups' settings, opened from the menu behind the gate: the levels follow the menu's own
// sliders, the sound switch silences everything across launches, the video switch takes every
// video offer out of the rooms, and a fresh start asks first, keeps the grown-ups' choices and
// the old file aside.
#include <filesystem>
#include <regex>

#include "engine/audio/Audio.h"
#include "engine/layout/Layout.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "engine/prefs/SqliteStore.h"
#include "game/framework/UiManager.h"
#include "game/frontend/menu/MainMenu.h"
#include "game/frontend/menu/SettingsPanel.h"
#include "game/kit/GrownUpsGate.h"
#include "game/rooms/kitchen/shop/PickKitchenItem.h"
#include "game/rooms/tub/shop/PickTubSceneItem.h"
#include "game/rooms/wardrobe/DressUp.h"
#include "support/GrownUp.h"
#include "tests/game/frontend/splash/SplashAndMenuFixture.h"

namespace game {
namespace settings_panel_test {

namespace fs = std::filesystem;

// Reaches the grown-ups' panel through the menu and the gate, changes a switch or a level, and
// follows the effect into the store, the audio and the rooms opened afterwards. Rooms are opened
// anew after each change of the video flag, because their offers are counted on a fresh scene. The
// fresh start runs on an SQLite file in a temporary folder instead of the fixture's store, and
// that test puts the fixture's store back at its end.
class SettingsPanelTest : public SplashAndMenuFixture {
  protected:
    void SetUp() override {
        SplashAndMenuFixture::SetUp();
        setInt(C::privacyPolicy, 1);
    }
    /// The menu, then the gear and the right answer.
    void openSettings() {
        open(std::string(C::Main_Menu_SN));
        seconds(1.4f);
        tapOn("Settings Button");
        // A failed ASSERT ends this helper only; the calling test goes on after it.
        ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
        ASSERT_TRUE(shown("Settings Veil"));
    }
    SettingsPanel& panel() { return *find("Settings Veil")->getComponent<SettingsPanel>(); }
    MainMenu& menu() { return *find("Main Menu")->getComponent<MainMenu>(); }
    /// Every object of the active scene with a T, shown or not.
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        // Starts from every root object, so parts of the scene that hang side by side are all
        // searched. The result is empty when nothing matches.
        for (eng::GameObject* root : engine->scenes().activeScene()->rootObjects())
            for (T* t : root->getComponentsInChildren<T>(true)) found.push_back(t);
        return found;
    }
    /// A room as a child who has played every lesson finds it.
    void openRoom(Literal scene) {
        returningChild();
        open(std::string(scene));
        seconds(1.0f);
    }
    // Looked up afresh on each call, because opening a room replaces the scene and its UiManager.
    // The active scene has to contain one.
    UiManager& hud() { return *all<UiManager>().front(); }
};

TEST_F(SettingsPanelTest, VideosSwitchedOffLeaveEveryRoomWithoutAnOffer) {
    openSettings();
    tapOn("Videos Switch");
    EXPECT_EQ(storedInt(C::rewardedVideosOff), 1);
    EXPECT_EQ(find("Videos Switch")->getComponent<eng::Image>()->sprite, panel().switchOff);

    struct Shop {
        Literal scene;
        // A function and not a number, since the count is taken twice, each time on the scene open
        // at that moment.
        std::function<size_t()> entries;
        const char* layout;
        const char* videoKinds;  // the shop layout's kinds of the entries a video pays for
    };
    auto tubEntries = [this] { return all<PickTubSceneItem>().size(); };
    auto kitchenEntries = [this] { return all<PickKitchenItem>().size(); };
    for (const Shop& shop :
         {Shop{C::Bath_SN, tubEntries, "art/rooms/tub/shop/layout.toml", "videoBomb"},
          Shop{C::Kitchen_SN, kitchenEntries, "art/rooms/kitchen/shop/layout.toml", "videoItem"}}) {
        SCOPED_TRACE(shop.scene.c_str());
        // The first opening gives the full count and the second, with the flag at 1, the reduced
        // one. If a shop had 10 entries and its layout listed 3 video rows, 7 would have to
        // remain.
        setInt(C::rewardedVideosOff, 0);
        openRoom(shop.scene);
        const size_t withVideos = shop.entries();
        setInt(C::rewardedVideosOff, 1);
        openRoom(shop.scene);
        const size_t videoEntries =
            eng::Layout::load(shop.layout).kinds(shop.videoKinds).rows.size();
        // With no video row in the layout, two equal counts would pass and prove nothing.
        ASSERT_GT(videoEntries, 0u);
        EXPECT_EQ(shop.entries(), withVideos - videoEntries) << "stars only";
        EXPECT_FALSE(hud().plusIconForShop->activeSelf()) << "the plus has nothing to offer";
        // Called directly because the plus is hidden; even then neither the gate nor the video
        // offer may open.
        hud().showMoreStarsWatchVideo();
        EXPECT_FALSE(GrownUpsGate::isOpen());
        seconds(0.7f);
        EXPECT_FALSE(hud().moreStarsWatchVideo->activeInHierarchy());
    }
    // The flag is still 1 from the last pass of the loop, so this room and the next open with
    // videos off.
    openRoom(C::Bath_SN);
    EXPECT_FALSE(shown("Video Shower")) << "the golden shower asks for a video";
    openRoom(C::Dressup_SN);
    // Locked pieces may exist in the scene as long as they are inactive; unlocked ones are free to
    // show.
    for (DressUp* piece : all<DressUp>())
        EXPECT_FALSE(piece->isLocked() && piece->gameObject().activeSelf())
            << piece->gameObject().name() << " would ask for a video";
}

TEST_F(SettingsPanelTest, TheSoundSwitchSilencesEverythingUntilItIsOnAgain) {
    store.setFloat(std::string(C::soundValue), 0.6f);
    store.setFloat(std::string(C::musicValue), 0.15f);
    openSettings();
    tapOn("Sound Switch");
    EXPECT_EQ(storedInt(C::soundMuted), 1);
    eng::Audio& audio = *eng::Audio::current();
    EXPECT_EQ(audio.soundVolume(), 0.0f);
    EXPECT_EQ(audio.musicVolume(), 0.0f);
    panel().sound->setValue(0.8f);
    EXPECT_EQ(audio.soundVolume(), 0.0f) << "a level moved while silent waits";

    // The reference taken above belongs to the launch that ends here, so the checks below ask for
    // the current audio again.
    nextLaunch();
    open(std::string(C::Main_Menu_SN));
    EXPECT_EQ(eng::Audio::current()->soundVolume(), 0.0f) << "still silent on the next launch";
    tapOn("Settings Button");
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
    tapOn("Sound Switch");
    // 0.8 and not the 0.6 from the start, because the level moved while silent was kept. The music
    // was left alone and returns to its 0.15.
    EXPECT_FLOAT_EQ(eng::Audio::current()->soundVolume(), 0.8f);
    EXPECT_FLOAT_EQ(eng::Audio::current()->musicVolume(), 0.15f);
}

TEST_F(SettingsPanelTest, TheLevelsMoveTheMenusOwnSliders) {
    openSettings();
    panel().sound->setValue(0.3f);
    panel().music->setValue(0.05f);
    EXPECT_FLOAT_EQ(store.getFloat(std::string(C::soundValue)), 0.3f);
    EXPECT_FLOAT_EQ(store.getFloat(std::string(C::musicValue)), 0.05f);
    // One move in the panel has to reach the store, the menu's slider and the audio alike, or they
    // would disagree once the panel closes.
    EXPECT_FLOAT_EQ(menu().soundChangeValue->value(), 0.3f);
    EXPECT_FLOAT_EQ(menu().musicChangeValue->value(), 0.05f);
    EXPECT_FLOAT_EQ(eng::Audio::current()->soundVolume(), 0.3f);
    tapOn("Settings Close");
    EXPECT_FALSE(shown("Settings Veil"));
}

// On the real store: what a parent's fresh start leaves on the device.
TEST_F(SettingsPanelTest, AFreshStartAsksFirstKeepsTheGrownUpsChoicesAndTheOldFileAside) {
    // Declared before the store, so it is destroyed after it and outlives the open database.
    eng::test::TempFolder dir;
    std::string problem;
    auto real = eng::SqliteStore::open(dir.path().string(), problem);
    ASSERT_TRUE(real) << problem;
    // From here on the game works on the file, so the checks read real and not the fixture's
    // store.
    eng::PreferenceStore::setCurrent(real.get());
    real->setInt(std::string(C::privacyPolicy), 1);
    real->setInt(std::string(C::starsValuePreference), 50);
    real->setInt(std::string(C::isCharacterSelectedForFirstTime), 1);
    real->setInt(std::string(C::rewardedVideosOff), 1);
    real->setFloat(std::string(C::soundValue), 0.4f);
    open(std::string(C::Main_Menu_SN));
    seconds(1.4f);
    tapOn("Settings Button");
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));

    tapOn("Start Again");
    EXPECT_TRUE(shown("Confirm Veil"));
    tapOn("Confirm No");
    EXPECT_FALSE(shown("Confirm Veil"));
    EXPECT_EQ(real->getInt(std::string(C::starsValuePreference)), 50) << "keep playing keeps all";

    tapOn("Start Again");
    tapOn("Confirm Yes");
    frames(2);
    // Asks for the key and not the value, since a default could not be told from a stored number.
    // Stars and the chosen character go, while the policy, the video switch and the sound level
    // stay.
    EXPECT_FALSE(real->hasKey(std::string(C::starsValuePreference)));
    EXPECT_FALSE(real->hasKey(std::string(C::isCharacterSelectedForFirstTime)));
    EXPECT_EQ(real->getInt(std::string(C::privacyPolicy)), 1);
    EXPECT_EQ(real->getInt(std::string(C::rewardedVideosOff)), 1);
    EXPECT_FLOAT_EQ(real->getFloat(std::string(C::soundValue)), 0.4f);
    EXPECT_EQ(activeScene(), std::string(C::Main_Menu_SN));
    EXPECT_FALSE(shown("Settings Veil")) << "the menu opened again";

    int aside = 0;
    // The whole file name has to match, so the live database beside it is not counted. A count of
    // 1 also shows that the reset declined earlier put no file aside.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        aside += std::regex_match(entry.path().filename().string(),
                                  std::regex(R"(prefs\.sqlite\.reset-\d{8}-\d{6}(-\d+)?)"));
    EXPECT_EQ(aside, 1);
    // The file store is destroyed when this test body ends, so the current pointer must leave it
    // before then.
    eng::PreferenceStore::setCurrent(&store);
}

}  // namespace settings_panel_test
}  // namespace game
