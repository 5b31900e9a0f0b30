// A star lock over a tool: paid with stars that fly to the counter, refused with the more-stars
// dialog when the balance is short, and open from the start only when it is a permanent one.
#include <set>
#include <string>

#include "engine/ui/Button.h"
#include "game/kit/DrawingAssetUnlock.h"
#include "game/kit/UiParts.h"
#include "support/GrownUp.h"
#include "support/Pointer.h"
#include "tests/game/framework/HudFixture.h"

namespace game {
namespace star_lock_test {

// The lock gets this as nameOfIcon and stores its purchase under it, so the tests can read the
// purchase or plant one beforehand.
const std::string kLockKey = "testStarLock";

class DrawingAssetUnlockTest : public HudFixture {
  protected:
    // Needs openRoom first, because the lock is built around the room's HUD. The caller runs a
    // frame afterwards, so that the fields are filled in before the lock starts. An opened lock
    // destroys itself, which is why the tests keep the returned pointer in an eng::Ref.
    DrawingAssetUnlock* makeLock(int price, bool permanent) {
        eng::Image* padlock = ui::picture("Lock", *hud->starsIcon->transform().parent(), {},
                                          std::string("art/hud/star.svg"));
        // The button is given no action here. A tap still has to reach the unlocking, so the lock
        // component must connect itself to the button.
        ui::button(padlock, nullptr);
        eng::GameObject* lock = &padlock->gameObject();
        auto* unlock = lock->addComponent<DrawingAssetUnlock>();
        unlock->uiManager = hud;
        unlock->numbeOfStars = price;
        unlock->isPermanentUnlock = permanent;
        unlock->nameOfIcon = kLockKey;
        layer = eng::GameObject::create("Flying Stars");
        eng::GameObject* star = eng::GameObject::create("Star Clone");
        // The clone is an inactive template that is not seen itself. Its prefab function builds a
        // fresh "Flying Star" under whatever parent it is handed.
        star->setPrefab(
            [](eng::Transform* under) { return eng::GameObject::create("Flying Star", under); });
        star->setActive(false);
        unlock->starClone = star;
        // The flying stars become children of this layer, which holds nothing else, so its
        // children can be counted as the stars.
        unlock->parent = layer;
        unlock->positionOfStart = lock;
        unlock->positionOfEnd = &hud->starsIcon->gameObject();
        unlock->parentToAnimate = &hud->starsIcon->gameObject();
        unlock->onUnlocked = [this] { ++unlocked; };
        return unlock;
    }
    int stars() { return store.getInt(std::string(C::starsValuePreference)); }

    eng::Ref<eng::GameObject> layer;
    int unlocked = 0;
};

TEST_F(DrawingAssetUnlockTest, APriceOfTenPaysOnceAndFliesTwoStarsBeforeTheLockComesOff) {
    store.setInt(std::string(C::starsValuePreference), 30);
    openRoom();
    eng::Ref<DrawingAssetUnlock> lock = makeLock(10, true);
    frames(1);
    // Two calls with no frame between them: 30 - 10 leaves 20, while paying twice would leave 10.
    // The balance is checked at once, so the price has to be taken before the stars land.
    lock->unlockItem();
    lock->unlockItem();  // a second tap while the stars fly
    EXPECT_EQ(stars(), 20);
    EXPECT_EQ(store.getInt(kLockKey), 1);

    // The layer is looked at before every frame, since a star need not stay for the whole flight.
    // The set counts each object once, however many frames it is seen in; a price of 10 gives 10 /
    // 5 = 2.
    std::set<eng::GameObject*> flown;
    for (int frame = 0; frame < 90; ++frame) {
        for (int i = 0; i < layer->transform().childCount(); ++i)
            flown.insert(&layer->transform().child(i)->gameObject());
        frames(1);
    }
    EXPECT_EQ(flown.size(), 2u) << "one flying star for every five of the price";
    EXPECT_FALSE(lock) << "the lock is gone once the stars have landed";
    EXPECT_EQ(unlocked, 1);
}

TEST_F(DrawingAssetUnlockTest, AShortBalanceOpensTheMoreStarsDialogAndTakesNothing) {
    store.setInt(std::string(C::starsValuePreference), 5);
    openRoom();
    eng::Ref<DrawingAssetUnlock> lock = makeLock(10, true);
    frames(1);
    eng::test::tap(*engine, lock->gameObject());
    ASSERT_TRUE(eng::test::answerGrownUpsGate(*engine)) << "the offer waits behind the gate";
    // Gives the dialog time to appear after the gate has been answered.
    seconds(0.7f);
    EXPECT_TRUE(hud->moreStarsWatchVideo->activeInHierarchy());
    EXPECT_EQ(stars(), 5);
    EXPECT_EQ(store.getInt(kLockKey, 0), 0);
    EXPECT_TRUE(lock);
    EXPECT_EQ(unlocked, 0);
}

TEST_F(DrawingAssetUnlockTest, OnlyAPermanentLockBoughtBeforeIsOpenOnTheNextVisit) {
    struct Case {
        bool permanent, boughtBefore, openAtStart;
    };
    // The middle case is the one that matters most: a lock that is not permanent stays closed
    // although its purchase is stored. An open lock is both gone and reported through onUnlocked,
    // once.
    for (const Case c :
         {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "permanent " << c.permanent << ", bought " << c.boughtBefore);
        // A purchase planted for one case must not reach the next, so the store and the counter
        // start empty each time.
        store = eng::MemoryStore();
        unlocked = 0;
        // Has to be stored before the lock is made, because the lock decides in its first frames
        // whether to open.
        if (c.boughtBefore) store.setInt(kLockKey, 1);
        openRoom();
        eng::Ref<DrawingAssetUnlock> lock = makeLock(10, c.permanent);
        frames(2);
        EXPECT_EQ(!lock, c.openAtStart);
        EXPECT_EQ(unlocked, c.openAtStart ? 1 : 0);
        leave();
    }
}

}  // namespace star_lock_test
}  // namespace game
