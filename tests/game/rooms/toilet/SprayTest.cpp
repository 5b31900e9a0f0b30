// The sprays: held, one puffs and hisses each second and says once which it is; let go, it
// glides back to its shelf; a locked one ignores the finger.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "game/core/AnalyticsService.h"
#include "support/GrownUp.h"
#include "support/LogCapture.h"
#include "tests/game/rooms/toilet/ToiletFixture.h"

namespace game::test {
namespace toilet_spray_test {

// Holds, releases and buys sprays in the toilet room, judging them by logged sounds, sent events,
// position and stored values. Hisses are counted from a log capture made after the room opens,
// with play logging switched on. Timed waits end between two beats, so a frame either way does not
// change a count.
class SprayTest : public ToiletFixture {
  protected:
    // Makes every test a later visit, without the first visit's lesson. A restart() loses this, so
    // the purchase test marks it again.
    void SetUp() override {
        ToiletFixture::SetUp();
        markVisited();
    }
    // Searches for the name anywhere in the event, so the text around it does not matter; a name
    // contained in a longer one would be counted for both.
    int eventsAbout(const std::string& name) {
        const auto& sent = AnalyticsService::get().sentEvents();
        return int(std::count_if(sent.begin(), sent.end(), [&](const std::string& e) {
            return e.find(name) != std::string::npos;
        }));
    }
    eng::Vec2 away() { return eng::test::canvasToScreen({200.0f, 0.0f}); }
};

TEST_F(SprayTest, HeldForTwoAndAHalfSecondsItHissesThreeTimesAndSaysSoOnce) {
    openToilet();
    Spray& rose = spray("SPRAY_ROSE");
    // Read before the press, because the spray follows the finger from then on.
    const eng::Vec3 home = rose.transform().position();
    eng::test::LogCapture log;
    // Without this the plays are not written to the log and the counts below would stay at zero.
    eng::Audio::current()->logPlays = true;

    eng::test::press(*engine, eng::test::screenPointOf(rose.gameObject()));
    eng::test::moveTo(*engine, away());
    EXPECT_TRUE(rose.sprayParticle->activeSelf());
    // Hisses fall at 0, 1 and 2 seconds, which makes three; the next would be due at 3.
    seconds(2.5f);
    const std::string hiss = "sound '" + rose.holdSound.name() + "'";
    EXPECT_EQ(log.count(hiss), 3) << log.all();
    // The event belongs to the press, not to the hiss, so three hisses still send one.
    EXPECT_EQ(eventsAbout("SPRAY_ROSE"), 1);

    eng::test::release(*engine, away());
    EXPECT_FALSE(rose.sprayParticle->activeSelf());
    seconds(Spray::kReturnSeconds + 0.1f);
    EXPECT_EQ(log.count(hiss), 3) << "no hiss once let go";
    EXPECT_NEAR(rose.transform().position().x, home.x, 1e-3f);
    EXPECT_NEAR(rose.transform().position().y, home.y, 1e-3f);
    // While held the spray may hang elsewhere, so its return includes going back under its own
    // parent.
    EXPECT_EQ(rose.transform().parent(), &rose.parent->transform());
}

TEST_F(SprayTest, ASecondPressSoonAfterTheFirstHissesOnlyOnItsOwnBeat) {
    openToilet();
    Spray& mint = spray("SPRAY_MINT");
    eng::test::LogCapture log;
    eng::Audio::current()->logPlays = true;
    const eng::Vec2 at = eng::test::screenPointOf(mint.gameObject());
    eng::test::tap(*engine, at);
    seconds(0.3f);
    // The point is worked out again because the spray may still be gliding home from the tap.
    eng::test::press(*engine, eng::test::screenPointOf(mint.gameObject()));
    seconds(1.5f);  // hisses at the press and a second later
    // One hiss at the tap, one at the second press (0.3 s) and one at 1.3 s, with the count read
    // at 1.8 s. A beat left over from the tap would add a fourth at 1.0 s.
    EXPECT_EQ(log.count("sound '" + mint.holdSound.name() + "'"), 3) << log.all();
    EXPECT_EQ(eventsAbout("SPRAY_MINT"), 2);
}

TEST_F(SprayTest, ALockedSprayIgnoresTheFinger) {
    openToilet();
    Spray& lavender = spray("SPRAY_LAVENDER");
    // The test means nothing if the spray starts unlocked, so it stops here in that case.
    ASSERT_FALSE(lavender.isUnlocked);
    const eng::Vec3 home = lavender.transform().position();
    eng::test::drag(*engine, eng::test::screenPointOf(lavender.gameObject()), away());
    seconds(1.0f);
    // Compared exactly, unlike a returned spray: a locked one must not have moved at all.
    EXPECT_EQ(lavender.transform().position().x, home.x);
    EXPECT_FALSE(lavender.sprayParticle->activeSelf());
    EXPECT_EQ(eventsAbout("SPRAY_LAVENDER"), 0);
}

TEST_F(SprayTest, TheLockedSprayIsBoughtWithStarsAndStaysBought) {
    namespace GC = GameConstants;
    struct Case {
        const char* what;
        int stars;
        bool boughtBefore;
        bool unlocked;
        int starsLeft;
    };
    // The price is ten stars: 30 leaves 20, while 5 is too few and stays untouched. An earlier
    // purchase costs nothing more.
    for (const Case& c : {Case{"bought now", 30, false, true, 20},
                          Case{"bought on an earlier visit", 0, true, true, 0},
                          Case{"too few stars", 5, false, false, 5}}) {
        SCOPED_TRACE(c.what);
        // Empties the store as well; otherwise the purchase from the first case would unlock the
        // spray in the third.
        restart();
        markVisited();
        store.setInt(std::string(GC::starsValuePreference), c.stars);
        if (c.boughtBefore) store.setInt("ToiletSprayLavender", 1);
        openToilet();
        // A spray bought earlier has no lock in the scene, so there is nothing to tap in that
        // case.
        if (eng::GameObject* lock = scene().find("Spray Lock")) eng::test::tap(*engine, *lock);
        // Too few stars: the more-stars offer waits behind the grown-ups' gate.
        EXPECT_EQ(eng::test::answerGrownUpsGate(*engine), !c.unlocked);
        seconds(2.0f);
        EXPECT_EQ(spray("SPRAY_LAVENDER").isUnlocked, c.unlocked);
        // The lock must be gone from the scene, not just hidden.
        EXPECT_EQ(scene().find("Spray Lock") == nullptr, c.unlocked);
        EXPECT_EQ(stars(), c.starsLeft);
        EXPECT_EQ(hud().moreStarsWatchVideo->activeInHierarchy(), !c.unlocked);
        // This stored value is what unlocks the spray on the next visit.
        EXPECT_EQ(store.getInt("ToiletSprayLavender", 0), c.unlocked ? 1 : 0);
    }
}

}  // namespace toilet_spray_test
}  // namespace game::test
