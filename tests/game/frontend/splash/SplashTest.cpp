// The splash as a child's first minutes see it: the privacy question once, the filling bar, and
// the way on to the character selection or the main menu.
#include "engine/render/Image.h"
#include "game/frontend/splash/SplashLoading.h"
#include "game/frontend/splash/SplashScene.h"
#include "support/GrownUp.h"
#include "tests/game/frontend/splash/SplashAndMenuFixture.h"

namespace game {
namespace {

using SplashTest = SplashAndMenuFixture;

// Nothing is opened here: the test reads the scene registry as registerScenes left it in SetUp.
TEST_F(SplashTest, TheGameOpensOnTheSplashAndKeepsTheSampler) {
    EXPECT_EQ(firstSceneName(), kSplashSceneName);
    EXPECT_TRUE(engine->scenes().hasScene(firstSceneName()));
    EXPECT_TRUE(engine->scenes().hasScene("Engine Sampler"));
}

TEST_F(SplashTest, FirstLaunchAsksForThePolicyThenLeadsToTheCharacterSelection) {
    open(kSplashSceneName);
    EXPECT_TRUE(shown("Privacy Panel"));
    EXPECT_FALSE(shown("Loading Screen"));
    // Once the policy is accepted the way on takes about 4.2 s, so ten seconds would show a bar
    // that was already running behind the panel.
    seconds(10.0f);
    EXPECT_EQ(activeScene(), kSplashSceneName) << "nothing moves until the policy is accepted";

    tapOn("Accept");
    EXPECT_EQ(storedInt(C::privacyPolicy), 1);
    EXPECT_FALSE(shown("Privacy Panel"));
    EXPECT_TRUE(shown("Loading Screen"));
    // The bar belongs to the splash scene, so this reference is good only while that scene is
    // active. Its last read comes before the wait that changes the scene.
    const eng::Image& bar = *find("Progress Fill")->getComponent<eng::Image>();
    // Half of the 3 s gives half of the first half: 1.5 / 3 * 0.5 = 0.25. The tolerance of 0.03
    // stands for about 0.18 s of filling.
    seconds(1.5f);
    EXPECT_NEAR(bar.fillAmount, 0.25f, 0.03f) << "the splash's 3 s fill the first half evenly";
    // This makes 3.9 s since the tap, still inside the held second. The 0.3 s further down brings
    // it to 4.2 s, just past its end.
    seconds(2.4f);
    EXPECT_EQ(activeScene(), kSplashSceneName)
        << "3 s of filling, then the load and its held second";
    EXPECT_GT(bar.fillAmount, 0.9f) << "the load fills the second half, the held second the rest";
    seconds(0.3f);
    EXPECT_EQ(activeScene(), std::string(C::character_Selection_SN));
}

TEST_F(SplashTest, TheBackKeyMakesThePanelPopAndItStillWaitsForAnAnswer) {
    open(kSplashSceneName);
    eng::Transform& panel = find("Privacy Panel")->transform();
    // Several presses show that each pop starts from and returns to a scale of 1, so nothing adds
    // up. The short wait catches the panel while it is enlarged, the longer one after it has
    // settled.
    for (int press = 1; press <= 3; ++press) {
        eng::test::backKey(*engine);
        seconds(0.1f);
        EXPECT_GT(panel.localScale().x, 1.02f) << "press " << press << ": the panel pops";
        seconds(0.5f);
        EXPECT_NEAR(panel.localScale().x, 1.0f, 1e-4f) << "press " << press;
        EXPECT_TRUE(shown("Privacy Panel"));
        EXPECT_EQ(activeScene(), kSplashSceneName);
    }
    tapOn("Accept");  // the question still answers
    EXPECT_EQ(storedInt(C::privacyPolicy), 1);
    EXPECT_TRUE(shown("Loading Screen"));
}

TEST_F(SplashTest, ThePolicyIsAskedOnlyOnce) {
    // With a character already chosen, the second launch has to end in the main menu. The value
    // survives nextLaunch because the store belongs to the fixture and not to the engine.
    setInt(C::isCharacterSelectedForFirstTime, 1);
    open(kSplashSceneName);
    tapOn("Accept");
    nextLaunch();
    open(kSplashSceneName);
    EXPECT_FALSE(shown("Privacy Panel"));
    EXPECT_TRUE(shown("Loading Screen"));
    seconds(4.2f);
    EXPECT_EQ(activeScene(), std::string(C::Main_Menu_SN));
}

TEST_F(SplashTest, TheWayOnFollowsWhetherACharacterWasChosen) {
    struct Case {
        int chosen;
        Literal leadsTo;
    };
    // The value 2 shows that the choice is not a comparison with exactly 1. No scene is opened,
    // since targetScene is static and follows the stored value at the moment it is called.
    for (Case c :
         {Case{0, C::character_Selection_SN}, Case{1, C::Main_Menu_SN}, Case{2, C::Main_Menu_SN}}) {
        setInt(C::isCharacterSelectedForFirstTime, c.chosen);
        EXPECT_EQ(SplashLoading::targetScene(), std::string(c.leadsTo)) << "chosen " << c.chosen;
    }
}

TEST_F(SplashTest, ASecondAcceptTapLoadsOnlyOnce) {
    int built = 0;
    // Registering the name again puts this counting builder in place of the scene set up before,
    // so built tells how often the scene was loaded.
    engine->scenes().registerScene(std::string(C::character_Selection_SN),
                                   [&](eng::Scene&) { ++built; });
    open(kSplashSceneName);
    auto* loading = find("Splash")->getComponent<SplashLoading>();
    tapOn("Accept");
    // The first tap has hidden the panel and its button, so the repeated request goes straight to
    // the component.
    loading->loadGame();
    seconds(4.5f);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(activeScene(), std::string(C::character_Selection_SN));
}

TEST_F(SplashTest, ThePolicyLinkOpensThePolicyPage) {
    open(kSplashSceneName);
    tapOn("Privacy Policy Link");
    EXPECT_TRUE(openedLinks().empty()) << "a grown-up is asked first";
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine));
    EXPECT_EQ(openedLinks(), std::vector<std::string>{ads().PrivacyPolicy});
    EXPECT_TRUE(shown("Privacy Panel")) << "reading the policy is not accepting it";
    EXPECT_EQ(storedInt(C::privacyPolicy), 0);
}

TEST_F(SplashTest, TheAdNetworksStartOnceThePolicyIsAcceptedOnEveryLaterRunToo) {
    open(kSplashSceneName);
    seconds(2.0f);
    EXPECT_FALSE(ads().networksStarted()) << "not before the policy is accepted";
    tapOn("Accept");
    // The start may take some frames, so the test waits for the condition and not for a fixed
    // time.
    EXPECT_TRUE(pumpUntil([&] { return ads().networksStarted(); }));

    // Nobody taps Accept in this run, so the start has to follow from the answer saved in the
    // store.
    nextLaunch();
    open(kSplashSceneName);
    EXPECT_FALSE(shown("Privacy Panel"));
    EXPECT_TRUE(pumpUntil([&] { return ads().networksStarted(); }));
}

}  // namespace
}  // namespace game
