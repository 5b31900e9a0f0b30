// The ads facade as the game uses it: rewarded videos served by two networks that answer from
// their own threads, consent that starts them, the links it opens and the one facade of a run.
// The networks' answers reach the main thread a frame or so after they are due, depending on when
// their threads run, so tests advance frames until an answer has arrived, never past a bound.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/ui/Button.h"
#include "game/core/AnalyticsService.h"
#include "game/kit/PersistentObjects.h"
#include "game/core/GameConstants.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardedAdAdapter.h"
#include "support/ModulesFixture.h"
#include "support/Pointer.h"

namespace game {
namespace {

using State = AdNetworkBase::State;

// How a network stands when a video is asked for.
enum class Video { Ready, StillLoading, NoneFound };
// A load time far longer than any test runs, which keeps a network in its loading state.
constexpr double kNever = 1e9;

// Each test starts with a facade whose networks are not yet running. startNetworks fixes how both
// will stand and waits for it; ShowRewarded then plays a video or not, and the helpers see it
// through. Answers come from other threads, so the waits poll with pumpUntil, while fixed spans of
// seconds are used to show that nothing more happens.
class AdsManagerTest : public eng::test::ModulesFixture {
  protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        // The store is made current before the room builds the facade. Tests may also write to it
        // later, as the one for switched-off videos does.
        eng::PreferenceStore::setCurrent(&store);
        eng::Platform& platform = eng::Platform::get();
        platform.resetForTests();
        platform.setOpenUrlsInBrowser(false);
        // Toasts are collected rather than shown. The callback holds this fixture's pointer, so it
        // must not outlive the fixture; the reset in TearDown comes while the fixture still
        // exists.
        platform.toastPresenter = [this](const std::string& text, float seconds) {
            toasts.emplace_back(text, seconds);
        };
        AnalyticsService::get().resetForTests();
        engine->scenes().registerScene("Room", [](eng::Scene&) { ensurePersistentObjects(); });
        engine->scenes().loadScene("Room");
        // Ending the frame by hand completes the load without running a full frame, so the facade
        // exists but has not started. The test of the awake screen depends on that.
        engine->scenes().endOfFrame();
        ads = AdsManager::Instance.get();
    }
    // The engine's objects go first, while the store is still current. The pointer to it is
    // cleared afterwards, because the store is a member that dies with the fixture.
    void TearDown() override {
        ModulesFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
        eng::Platform::get().resetForTests();
        AnalyticsService::get().resetForTests();
    }

    /// Replaces the facade with a new one, as a fresh run would make it.
    void freshFacade() {
        // Destruction takes effect with the frame that follows, so the old facade is gone before a
        // new one is asked for. The ads reference is then moved to the new facade; pointers to the
        // old networks must not be kept across this call.
        eng::GameObject::destroy(&ads->gameObject());
        frames(1);
        ensurePersistentObjects();
        ads = AdsManager::Instance.get();
    }
    /// Sets how each network will stand, gives consent and waits until they stand so.
    void startNetworks(Video first, Video second) {
        // Fill chance and load time are set before consent is given, as loading begins once the
        // networks start. NoneFound loads for 0.1 seconds with a chance of 0 and ends Empty;
        // StillLoading has a chance of 1 but never gets to the end of its load.
        const Video wanted[] = {first, second};
        for (int i = 0; i < 2; ++i) {
            AdNetworkBase& n = ads->network(i);
            n.fillChance = wanted[i] == Video::NoneFound ? 0.0f : 1.0f;
            n.loadSeconds = wanted[i] == Video::StillLoading ? kNever : 0.1;
        }
        ads->Initialize_AdNetworks();
        // A failed ASSERT inside a helper leaves only the helper, and the calling test carries on,
        // so the first failure reported is the one to look at.
        ASSERT_TRUE(pumpUntil([&] {
            for (int i = 0; i < 2; ++i) {
                State want = wanted[i] == Video::Ready          ? State::Ready
                             : wanted[i] == Video::StillLoading ? State::Loading
                                                                : State::Empty;
                // Both conditions are needed: the state alone does not tell that the network has
                // been initialised.
                if (!ads->network(i).isInitialized || ads->network(i).state() != want) return false;
            }
            return true;
        }));
    }
    // Makes a reward that counts its payments and notes the thread it ran on. The counter is held
    // by reference, so it has to live until the video is over or its reward is dropped.
    std::function<void()> reward(int& count) {
        return [&count, this] {
            ++count;
            paidOn = std::this_thread::get_id();
        };
    }
    /// Runs the video on screen to its end and waits for the network's answer.
    void watchToTheEnd() {
        // Without a playing video the wait below would be satisfied at once and hide that nothing
        // was shown.
        ASSERT_NE(ads->playingNetwork(), nullptr);
        ASSERT_TRUE(pumpUntil([&] { return !ads->playingNetwork(); }));
    }
    // Ends the video through its own close button, as a player would, and waits until the network
    // has reported the end.
    void closeWithTheX() {
        ASSERT_NE(ads->playingNetwork(), nullptr);
        RewardedVideoCard* card = ads->playingNetwork()->card();
        ASSERT_NE(card, nullptr);
        eng::test::tap(*engine, card->closeButton()->gameObject());
        ASSERT_TRUE(pumpUntil([&] { return !ads->playingNetwork(); }));
    }
    // Cards live in the persistent scene. One whose destruction has been requested may still be
    // listed until the frame ends, so it is not counted.
    int cardsOnScreen() {
        int n = 0;
        for (eng::GameObject* o : engine->scenes().persistentScene().rootObjects())
            n += o->name() == "Rewarded Video" && !o->destroyRequested();
        return n;
    }

    eng::MemoryStore store;
    eng::Ref<AdsManager> ads;
    std::vector<std::pair<std::string, float>> toasts;
    std::thread::id paidOn;
};

// Three threads meet here: consent answers on one of its own and the networks work on theirs, but
// the networks must be started from the main thread. A request made before all this shows no card,
// and it is not kept to be paid once the networks are up.
TEST_F(AdsManagerTest, NetworksStartOnTheMainThreadOnceConsentHasAnsweredOnItsOwn) {
    seconds(10.0f);
    EXPECT_FALSE(ads->network(0).isInitialized) << "networks start only through consent";
    EXPECT_FALSE(ads->network(1).isInitialized);
    int paid = 0;
    ads->ShowRewarded(reward(paid), "Early");
    EXPECT_EQ(cardsOnScreen(), 0);

    ads->Initialize_AdNetworks();
    // Checked before any frame has run, so an answer given within the call itself would fail here.
    EXPECT_FALSE(ads->networksStarted()) << "the answer takes a round trip";
    ASSERT_TRUE(pumpUntil([&] { return ads->networksStarted(); }));
    EXPECT_EQ(ads->networksStartedOn(), std::this_thread::get_id());
    EXPECT_NE(ads->consent().answerThread(), std::this_thread::get_id());
    EXPECT_NE(ads->network(0).workerThread(), std::this_thread::get_id());
    EXPECT_TRUE(ads->network(0).isInitialized);
    EXPECT_TRUE(ads->network(1).isInitialized);
    EXPECT_EQ(paid, 0);
}

// Both networks have a video ready, so the lost connection is the only thing that can stop it.
TEST_F(AdsManagerTest, OfflineAVideoButtonShowsTheLongToastAndPaysNothing) {
    startNetworks(Video::Ready, Video::Ready);
    eng::Platform::get().setInternetReachable(false);
    int paid = 0;
    ads->ShowRewarded(reward(paid), "MoreStars");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].first, "Sorry, No Internet Connection!");
    EXPECT_FLOAT_EQ(toasts[0].second, 3.5f) << "the long toast";
    EXPECT_EQ(cardsOnScreen(), 0);
    // No reward may be left waiting in the facade, or a later video could pay it.
    EXPECT_FALSE(ads->OnRewardComplete);
    seconds(10.0f);
    EXPECT_EQ(paid, 0);
}

// The switch is set after the networks have loaded, so it has to be read when a video is asked
// for, not just at the start. The refusal is also reported by the return value.
TEST_F(AdsManagerTest, VideosSwitchedOffByAGrownUpNeverPlay) {
    startNetworks(Video::Ready, Video::Ready);
    store.setInt(std::string(GameConstants::rewardedVideosOff), 1);
    int paid = 0;
    EXPECT_FALSE(ads->ShowRewarded(reward(paid), "MoreStars"));
    EXPECT_EQ(ads->playingNetwork(), nullptr);
    EXPECT_EQ(cardsOnScreen(), 0);
    seconds(10.0f);
    EXPECT_EQ(paid, 0);
}

// The first network never finishes loading, so the second one plays. Payment is checked half a
// second before the end, at the end and ten seconds later, and must go from 0 to 1 and stay there.
TEST_F(AdsManagerTest, AVideoWatchedToItsEndPaysOnceOnTheMainThread) {
    startNetworks(Video::StillLoading, Video::Ready);
    int paid = 0;
    ads->ShowRewarded(reward(paid), "MoreStars");
    EXPECT_EQ(ads->playingNetwork(), &ads->network(1));
    EXPECT_EQ(cardsOnScreen(), 1);
    EXPECT_EQ(ads->placement(), "MoreStars");
    seconds(ads->network(1).videoSeconds - 0.5f);
    EXPECT_EQ(paid, 0) << "nothing before the end";
    watchToTheEnd();
    EXPECT_EQ(paid, 1);
    // The network answers from its own thread, but a reward touches game objects and so must run
    // on the main one.
    EXPECT_EQ(paidOn, std::this_thread::get_id());
    EXPECT_EQ(cardsOnScreen(), 0);
    EXPECT_FALSE(ads->OnRewardComplete);
    seconds(10.0f);
    EXPECT_EQ(paid, 1) << "paid once";
}

// Two separate counters tell whose reward is paid: after one video closed and one watched they
// must stand at 0 and 1.
TEST_F(AdsManagerTest, AVideoClosedEarlyPaysNothingAndTheNextVideoPaysOnlyItsOwnReward) {
    startNetworks(Video::StillLoading, Video::Ready);
    int closedOne = 0, watchedOne = 0;
    ads->ShowRewarded(reward(closedOne), "ShowerHead");
    seconds(2.0f);
    closeWithTheX();
    seconds(10.0f);
    EXPECT_EQ(closedOne, 0);
    EXPECT_FALSE(ads->OnRewardComplete) << "a closed video's reward can never be paid";

    // A network has one video at a time, so the next request waits until it has loaded another.
    ASSERT_TRUE(pumpUntil([&] { return ads->network(1).HasRewarded(false); }))
        << "the network loads its next video";
    ads->ShowRewarded(reward(watchedOne), "ShowerHead");
    watchToTheEnd();
    EXPECT_EQ(closedOne, 0);
    EXPECT_EQ(watchedOne, 1);
}

// Asking again while a video is up swaps the waiting reward and the placement and opens no second
// card. It is tried with no time between the presses and with two seconds of the video already
// played.
TEST_F(AdsManagerTest, ASecondRequestReplacesTheFirstSoOnlyTheSecondIsPaid) {
    startNetworks(Video::Ready, Video::Ready);
    for (float secondAfter : {0.0f, 2.0f}) {
        // In the second round the first network has just played its video and needs time to load
        // the next one.
        ASSERT_TRUE(pumpUntil([&] { return ads->network(0).HasRewarded(false); }));
        int first = 0, second = 0;
        ads->ShowRewarded(reward(first), "MoreStars");
        seconds(secondAfter);
        ads->ShowRewarded(reward(second), "Dialog");
        EXPECT_EQ(cardsOnScreen(), 1) << "one video for both presses; " << secondAfter;
        EXPECT_EQ(ads->placement(), "Dialog");
        watchToTheEnd();
        seconds(2.0f);
        EXPECT_EQ(first, 0) << secondAfter;
        EXPECT_EQ(second, 1) << secondAfter;
    }
}

// The first network wins when both are ready, and the second plays when the first is loading or
// empty. With neither ready no card appears and no reward is left behind.
TEST_F(AdsManagerTest, TheFirstNetworkIsAskedFirstAndTheSecondServesWhenItHasNothing) {
    struct Case {
        Video first, second;
        int plays;  // the network whose video plays; -1: none
    };
    const Case cases[] = {
        {Video::Ready, Video::Ready, 0},          {Video::StillLoading, Video::Ready, 1},
        {Video::NoneFound, Video::Ready, 1},      {Video::StillLoading, Video::NoneFound, -1},
        {Video::NoneFound, Video::NoneFound, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        // A new facade brings new networks, so states and settings from the case before do not
        // carry over.
        freshFacade();
        startNetworks(c.first, c.second);
        int paid = 0;
        ads->ShowRewarded(reward(paid), "MoreStars");
        // Looked at before any frame runs. In the case of NoneFound and Ready, network 0 was
        // Empty, and the request that passed it over must already have set it loading again. A
        // network that was Ready or Loading also passes.
        for (int i = 0; i < 2; ++i) {
            if (i == c.plays) continue;
            EXPECT_NE(ads->network(i).state(), State::Empty)
                << "a network with nothing is asked for a video again";
        }
        if (c.plays < 0) {
            EXPECT_EQ(ads->playingNetwork(), nullptr);
            EXPECT_EQ(cardsOnScreen(), 0);
            EXPECT_FALSE(ads->OnRewardComplete);
            seconds(8.0f);
            EXPECT_EQ(paid, 0);
            continue;
        }
        EXPECT_EQ(ads->playingNetwork(), &ads->network(c.plays));
        watchToTheEnd();
        EXPECT_EQ(paid, 1);
    }
}

// HasRewarded(false) is a plain question and leaves an empty network as it is. HasRewarded(true)
// also starts a load, but still answers false, since the video comes later.
TEST_F(AdsManagerTest, ANetworkAsksForAVideoOnlyWhenTold) {
    startNetworks(Video::NoneFound, Video::StillLoading);
    AdNetworkBase& first = ads->network(0);
    EXPECT_FALSE(first.HasRewarded(false));
    EXPECT_EQ(first.state(), State::Empty);
    // Raised after the failed load, so the next request is certain to find a video.
    first.fillChance = 1.0f;
    EXPECT_FALSE(first.HasRewarded(true)) << "asking takes time";
    EXPECT_EQ(first.state(), State::Loading);
    ASSERT_TRUE(pumpUntil([&] { return first.HasRewarded(false); }));
}

TEST_F(AdsManagerTest, ThePrivacyPolicyOpensInTheBrowserOrAShortToastSaysItIsMissing) {
    struct Case {
        std::string address;
        bool opens;
    };
    for (const Case& c : {Case{"https://velvetmane.example/privacy", true}, Case{"", false}}) {
        // The reset empties the list of opened addresses between the two cases. The browser switch
        // and the toast capture are set again after it, so no real browser is opened.
        eng::Platform::get().resetForTests();
        eng::Platform::get().setOpenUrlsInBrowser(false);
        toasts.clear();
        eng::Platform::get().toastPresenter = [this](const std::string& text, float seconds) {
            toasts.emplace_back(text, seconds);
        };
        ads->PrivacyPolicy = c.address;
        ads->VisitPrivacyPolicy();
        if (c.opens) {
            EXPECT_EQ(eng::Platform::get().openedUrls(), std::vector<std::string>{c.address});
            EXPECT_TRUE(toasts.empty());
        } else {
            EXPECT_TRUE(eng::Platform::get().openedUrls().empty());
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0].first, "PrivacyPolicy is missing!");
            EXPECT_FLOAT_EQ(toasts[0].second, 2.0f) << "the short toast";
        }
    }
}

// With no overrides the facade's links equal its settings, and the store link is the prefix joined
// to the package name. An empty environment value counts as a value and replaces the shipped one.
TEST_F(AdsManagerTest, LinksComeFromTheSettingsAndTheEnvironmentCanEmptyThem) {
    const ServiceSettings& shipped = ads->settings();
    EXPECT_EQ(ads->PrivacyPolicy, shipped.PrivacyPolicy);
    EXPECT_EQ(ads->MoreGames, shipped.MoreGames);
    EXPECT_EQ(ads->RateUsLink(), shipped.StorePrefix + shipped.PackageName);

    // The variables are set before the new facade is made and removed right after it, so they
    // reach this facade and not the tests that follow.
    setenv("VELVETMANE_PRIVACY_POLICY", "", 1);
    setenv("VELVETMANE_PACKAGE_NAME", "", 1);
    freshFacade();
    unsetenv("VELVETMANE_PRIVACY_POLICY");
    unsetenv("VELVETMANE_PACKAGE_NAME");
    // With an empty package name the whole link must be empty, not just the prefix.
    EXPECT_EQ(ads->RateUsLink(), "") << "a prefix alone is no store page";
    ads->VisitPrivacyPolicy();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].first, "PrivacyPolicy is missing!");
}

// SetUp has built the facade but run no frame, so both checks are false at first and one frame
// turns them true.
TEST_F(AdsManagerTest, StartingKeepsTheScreenAwakeAndStartsAnalytics) {
    EXPECT_FALSE(eng::Platform::get().screenKeptAwake());
    EXPECT_FALSE(AnalyticsService::get().started());
    frames(1);
    EXPECT_TRUE(eng::Platform::get().screenKeptAwake());
    EXPECT_TRUE(AnalyticsService::get().started());
}

// The second facade must go without disturbing the first: Instance stays the same, and after two
// more room loads, each of which asks for the persistent objects again, there is still one facade
// and its networks can still pay a reward.
TEST_F(AdsManagerTest, ASecondFacadeDestroysItselfAndTheFirstLivesThroughSceneLoads) {
    startNetworks(Video::StillLoading, Video::Ready);
    eng::Ref<eng::GameObject> second = eng::GameObject::create("Ads 2");
    second->addComponent<AdsManager>();
    frames(1);
    // The Ref turns false once its object has been destroyed, so this shows that the whole object
    // went and not just the component.
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsManager::Instance.get(), ads.get());

    for (int visit = 0; visit < 2; ++visit) {
        engine->scenes().loadScene("Room");
        frames(2);
    }
    EXPECT_EQ(AdsManager::Instance.get(), ads.get());
    int facades = 0;
    for (eng::GameObject* o : engine->scenes().persistentScene().rootObjects())
        facades += o->getComponent<AdsManager>() != nullptr;
    EXPECT_EQ(facades, 1);
    EXPECT_TRUE(ads->networksStarted()) << "the started networks go on serving";
    int paid = 0;
    ads->ShowRewarded(reward(paid), "MoreStars");
    watchToTheEnd();
    EXPECT_EQ(paid, 1);
}

// Game time is stopped while the video plays, so the card has to run on a clock that ignores the
// time scale. The room is loaded anew in the middle, yet the card stays, the reward is paid and
// the time scale returns to 1.
TEST_F(AdsManagerTest, AVideoHoldsTheGameStillAndASceneChangeBehindItDoesNotCutItOff) {
    startNetworks(Video::StillLoading, Video::Ready);
    int paid = 0;
    ads->ShowRewarded(reward(paid), "MoreStars");
    EXPECT_FLOAT_EQ(engine->time().timeScale(), 0.0f);
    engine->scenes().loadScene("Room");
    seconds(1.0f);
    EXPECT_EQ(cardsOnScreen(), 1);
    watchToTheEnd();
    EXPECT_EQ(paid, 1);
    EXPECT_FLOAT_EQ(engine->time().timeScale(), 1.0f);
}

// Destroying the facade is a third way for a video to end. It must take the card down, pay nothing
// and, above all, give the time scale back, or the game would stay frozen with nothing left to
// release it.
TEST_F(AdsManagerTest, TheFacadeGoingAwayMidVideoTakesTheCardAndItsRewardWithIt) {
    startNetworks(Video::StillLoading, Video::Ready);
    int paid = 0;
    ads->ShowRewarded(reward(paid), "MoreStars");
    seconds(1.0f);
    eng::GameObject::destroy(&ads->gameObject());
    frames(2);
    EXPECT_FALSE(AdsManager::Instance);
    EXPECT_EQ(cardsOnScreen(), 0);
    EXPECT_FLOAT_EQ(engine->time().timeScale(), 1.0f);
    seconds(8.0f);
    EXPECT_EQ(paid, 0);
}

// Adds a button's adapter to a facade whose second network is ready. The adapter passes its
// placement name to the facade and raises its own event when the reward comes.
class RewardedAdAdapterTest : public AdsManagerTest {
  protected:
    void SetUp() override {
        AdsManagerTest::SetUp();
        startNetworks(Video::StillLoading, Video::Ready);
        adapter = eng::GameObject::create("Watch Video")->addComponent<RewardedAdAdapter>();
        adapter->PlacementName = "MoreStars";
    }
    eng::Ref<RewardedAdAdapter> adapter;
};

// The two listeners add different amounts, so 10 and 1 show that each ran exactly once; a second
// payment would make 20 and 2.
TEST_F(RewardedAdAdapterTest, RaisesItsEventForEveryListenerOnceTheVideoHasBeenWatched) {
    int stars = 0, unlocked = 0;
    adapter->OnRewardComplete.addListener([&] { stars += 10; });
    adapter->OnRewardComplete.addListener([&] { ++unlocked; });
    adapter->CallRewardedAd();
    EXPECT_EQ(ads->placement(), "MoreStars");
    watchToTheEnd();
    EXPECT_EQ(stars, 10);
    EXPECT_EQ(unlocked, 1);
}

// The video belongs to the facade and runs on to its end without the adapter. The reward that then
// arrives has to find the adapter gone and do nothing, rather than call into a destroyed object.
TEST_F(RewardedAdAdapterTest, RaisesNothingWhenItsSceneWentAwayDuringTheVideo) {
    int stars = 0;
    adapter->OnRewardComplete.addListener([&] { stars += 10; });
    adapter->CallRewardedAd();
    eng::GameObject::destroy(&adapter->gameObject());
    watchToTheEnd();
    EXPECT_EQ(stars, 0);
}

TEST_F(RewardedAdAdapterTest, WithoutAFacadeItSaysSoAndDoesNothing) {
    // The frame completes the destruction, so the adapter finds no Instance. From here on the
    // fixture's ads must not be used; counting the cards does not need it.
    eng::GameObject::destroy(&ads->gameObject());
    frames(1);
    adapter->CallRewardedAd();
    EXPECT_EQ(cardsOnScreen(), 0);
}

}  // namespace
}  // namespace game
