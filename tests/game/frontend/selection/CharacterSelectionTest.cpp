// The character-selection scene played as a child would: the first visit's locked row and the
// hand that shows which unicorn to tap, the choice that is stored and leads to the living room,
// and the taps that come too late.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/render/Camera.h"
#include "game/GameScenes.h"
#include "game/character/Character.h"
#include "game/core/AnalyticsService.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"
#include "game/frontend/selection/CharacterSelectionManager.h"
#include "support/ModulesFixture.h"
#include "support/Pointer.h"

namespace game {
namespace {

namespace C = GameConstants;

// Registers the game's scenes on an in-memory store and plays the selection with or without
// earlier progress. An empty store makes a first visit; setting the tutorial flag before open()
// makes a later one. Taps and drags go through screen positions, so a unicorn has to be in view to
// be chosen. The choice is then followed through the store, the events and the scene that loads.
class CharacterSelectionTest : public eng::test::ModulesFixture {
  protected:
    void SetUp() override {
        eng::test::ModulesFixture::SetUp();
        eng::PreferenceStore::setCurrent(&store);
        // The service is shared by the whole process, so events from an earlier test would
        // otherwise be counted in this one.
        AnalyticsService::get().resetForTests();
        registerScenes(engine->scenes());
    }
    void TearDown() override {
        // The base fixture is torn down while the store is still current, so anything that reads
        // preferences on the way out still finds it.
        eng::test::ModulesFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
        AnalyticsService::get().resetForTests();
    }
    void open() {
        engine->scenes().loadScene(std::string(C::character_Selection_SN));
        frames(2);
    }
    eng::GameObject* find(const std::string& name) const {
        eng::GameObject* found = engine->scenes().activeScene()->find(name);
        EXPECT_NE(found, nullptr) << "no object called " << name;
        return found;
    }
    CharacterSelectionManager& manager() const {
        return *find("Game Manager")->getComponent<CharacterSelectionManager>();
    }
    eng::Transform& content() const {
        return *find("Unicorn Row")->transform().find("Viewport/Content");
    }
    eng::GameObject& button(int n) const {
        return find("Unicorn " + std::to_string(n))
            ->transform()
            .find("Select Button")
            ->gameObject();
    }
    void tapUnicorn(int n) { eng::test::tap(*engine, button(n)); }
    bool onScreen(int n) const {
        eng::Vec2 p = eng::test::screenPointOf(button(n));
        // Being active is not enough: a button scrolled past either edge of the 1920 wide screen
        // counts as out of view.
        return button(n).activeInHierarchy() && p.x > 0.0f && p.x < 1920.0f;
    }
    // The fallback of -1 tells a missing key from unicorn 0.
    int stored(const std::string& key) const { return store.getInt(key, -1); }
    int eventsNaming(int n) const {
        const std::string suffix = "SELECTED_CHARACTER_NUMBER_" + std::to_string(n);
        const auto& sent = AnalyticsService::get().sentEvents();
        return int(std::count_if(sent.begin(), sent.end(), [&](const std::string& e) {
            // Comparing the end keeps the numbers apart: an event ending in NUMBER_12 counts
            // neither for 1 nor for 2. Whatever precedes the suffix is left open.
            return e.size() >= suffix.size() && e.ends_with(suffix);
        }));
    }
    std::string activeScene() const { return engine->scenes().activeScene()->name(); }

    // Each test gets its own fixture object and so begins with an empty store.
    eng::MemoryStore store;
};

TEST_F(CharacterSelectionTest, FirstVisitLocksTheRowAndPointsAtTheDefaultUnicornAfterThreeSeconds) {
    open();
    // Only 7, 8 and 9 stay active: the default unicorn 8 with one neighbour on either side.
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(button(n).activeInHierarchy(), n >= 7 && n <= 9) << "unicorn " << n;
    EXPECT_TRUE(onScreen(8)) << "the locked row must show the unicorn the hand points at";
    EXPECT_FLOAT_EQ(find("Unicorn Row")->transform().localPosition().x, -140.0f);

    // The same drag scrolls the row by more than 500 on a later visit, so an unchanged position
    // here means that scrolling is locked.
    const float before = content().localPosition().x;
    eng::test::drag(*engine, {1500.0f, 300.0f}, {300.0f, 300.0f});
    seconds(0.5f);
    EXPECT_FLOAT_EQ(content().localPosition().x, before) << "the first visit's row scrolled";

    eng::GameObject& hand = *manager().uiManager->hand;
    // The two waits make 2.7 s; the opening frames and the drag account for the rest, so a change
    // to the drag shifts this check.
    seconds(2.2f);  // 2.9 s in
    EXPECT_FALSE(hand.activeInHierarchy());
    seconds(0.2f);
    ASSERT_TRUE(hand.activeInHierarchy());
    eng::Transform& face = manager().faceFront[8]->transform();
    EXPECT_EQ(hand.transform().parent(), &face);
    // Within its tapping bob of the face (half a world unit is less than a fifth of the face).
    EXPECT_NEAR((hand.transform().position() - face.position()).length(), 0.0f, 0.5f);
}

TEST_F(CharacterSelectionTest, LaterVisitsShowEveryUnicornScrollFreelyAndShowNoHand) {
    // The flag is what makes this a later visit. Unicorn 2 lies outside the 7 to 9 of a first
    // visit, so seeing it also shows that the row is unlocked.
    store.setInt(CharacterSelectionManager::tutorialFlagKey(), 1);
    store.setInt(std::string(C::selectedCharacterNumberIS), 2);
    open();
    seconds(1.0f);  // the row's intro
    for (int n = 0; n < 12; ++n) EXPECT_TRUE(button(n).activeInHierarchy()) << "unicorn " << n;
    EXPECT_TRUE(onScreen(2)) << "the row opens on the chosen unicorn";
    EXPECT_NEAR(find("Unicorn Row")->transform().localPosition().x, 0.0f, 1e-3f);

    const float before = content().localPosition().x;
    eng::test::drag(*engine, {1500.0f, 300.0f}, {300.0f, 300.0f});
    EXPECT_LT(content().localPosition().x, before - 500.0f);
    // Together with the first second this goes past the 3 s after which a first visit brings out
    // the hand.
    seconds(3.0f);
    EXPECT_FALSE(manager().uiManager->hand->activeInHierarchy());
}

TEST_F(CharacterSelectionTest, ATapStoresTheChoiceAndBothFlagsAndLoadsTheLivingRoom) {
    open();
    seconds(3.2f);  // the hand is out
    Character& unicorn = *manager().characters[9];
    tapUnicorn(9);
    EXPECT_EQ(stored(std::string(C::selectedCharacterNumberIS)), 9);
    EXPECT_EQ(stored(std::string(C::isCharacterSelectedForFirstTime)), 1);
    EXPECT_EQ(stored(CharacterSelectionManager::tutorialFlagKey()), 1);
    EXPECT_EQ(eventsNaming(9), 1);
    EXPECT_FALSE(manager().uiManager->hand->activeInHierarchy());
    EXPECT_TRUE(manager().uiManager->loadingScreen->activeInHierarchy());
    // Read before the wait below, because the selection scene and this unicorn are gone after it.
    // Any state listed in happyAnimation will do.
    const int state = unicorn.characterAnimator->getInteger(std::string(C::characterState));
    EXPECT_NE(std::find(unicorn.happyAnimation.begin(), unicorn.happyAnimation.end(), state),
              unicorn.happyAnimation.end())
        << "state " << state;

    seconds(1.5f);
    EXPECT_EQ(activeScene(), std::string(C::Living_Room_SN));
}

TEST_F(CharacterSelectionTest, TapsAfterTheChoiceAreIgnored) {
    store.setInt(CharacterSelectionManager::tutorialFlagKey(), 1);
    store.setInt(std::string(C::selectedCharacterNumberIS), 4);
    open();
    seconds(1.0f);
    // Both have to be in view, or a tap that missed its button would look like one that was
    // ignored.
    ASSERT_TRUE(onScreen(4) && onScreen(5));
    // Number 4 is already stored, so the value alone cannot show that the first tap counted; the
    // single event does. A late tap on 5 would change the number, and a second one on 4 would add
    // an event.
    tapUnicorn(4);
    tapUnicorn(5);
    tapUnicorn(4);
    EXPECT_EQ(stored(std::string(C::selectedCharacterNumberIS)), 4);
    EXPECT_EQ(eventsNaming(4), 1);
    EXPECT_EQ(eventsNaming(5), 0);
    seconds(1.5f);
    EXPECT_EQ(activeScene(), std::string(C::Living_Room_SN));
    EXPECT_EQ(stored(std::string(C::selectedCharacterNumberIS)), 4);
}

}  // namespace
}  // namespace game
