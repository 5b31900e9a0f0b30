/*
 * Checks how a released item finds its holder. The release goes in through the holders manager,
 * the scene manager or the touch hub, and in each case the first holder in list order whose flag
 * is up takes the item and all flags drop. The fixture puts the three components on one hub object
 * and links touch hub to scene manager to holders manager, so a call at the outer end has to pass
 * through both links. Recording holders show who received what.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/MemoryStore.h"
#include "game/framework/GameManager.h"
#include "game/framework/HoldersManager.h"
#include "game/framework/TouchManager.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

// A holder that remembers what was placed on it.
struct Shelf : Holder {
    std::vector<std::string> placed;
    // Records the name first, then runs the base placement, so the test observes the call without
    // replacing what a plain holder does.
    void placeItemOnHolder(eng::GameObject& item) override {
        placed.push_back(item.name());
        Holder::placeItemOnHolder(item);
    }
};

class HoldersManagerTest : public eng::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::PreferenceStore::setCurrent(&store);
        openEmptyScene();
        eng::GameObject* hub = eng::GameObject::create("Game Manager");
        manager = hub->addComponent<GameManager>();
        holders = hub->addComponent<HoldersManager>();
        touches = hub->addComponent<TouchManager>();
        manager->holdersManager = holders;
        touches->gameManager = manager;
        // The order of names is the order of priority: the same shelves go into the fixture's list
        // and the manager's list, so index 1 means Rack in both.
        for (const char* name : {"Hook", "Rack", "Tub"}) {
            shelves.push_back(eng::GameObject::create(name)->addComponent<Shelf>());
            holders->holders.push_back(shelves.back());
        }
        item = eng::GameObject::create("Soap");
    }
    // The engine shuts down while the store is still current, and the global pointer is cleared
    // before the store member itself goes away.
    void TearDown() override {
        EngineFixture::TearDown();
        eng::PreferenceStore::setCurrent(nullptr);
    }
    std::vector<bool> flags() const {
        std::vector<bool> out;
        for (Shelf* s : shelves) out.push_back(s->isTriggerd);
        return out;
    }

    eng::MemoryStore store;
    GameManager* manager = nullptr;
    HoldersManager* holders = nullptr;
    TouchManager* touches = nullptr;
    std::vector<Shelf*> shelves;
    eng::GameObject* item = nullptr;
};

TEST_F(HoldersManagerTest, AReleasedItemGoesToTheFirstTriggeredHolderAndEveryFlagFalls) {
    struct Case {
        std::vector<bool> triggered;
        int takenBy;  // -1: nobody
    };
    const Case cases[] = {
        {{false, true, true}, 1},
        {{true, false, true}, 0},
        {{false, false, true}, 2},
        {{false, false, false}, -1},
    };
    // Through each way in: the holders manager itself, the scene manager, the touch hub.
    for (int way = 0; way < 3; ++way) {
        for (const Case& k : cases) {
            for (size_t i = 0; i < shelves.size(); ++i) {
                // The shelves are shared by all twelve rounds (three ways in, four cases), so the
                // record and the flag are set afresh each time.
                shelves[i]->placed.clear();
                shelves[i]->isTriggerd = k.triggered[i];
            }
            bool taken = way == 0   ? holders->itemIsReleased(*item)
                         : way == 1 ? manager->itemIsReleased(*item)
                                    : touches->itemIsReleased(*item);
            EXPECT_EQ(taken, k.takenBy >= 0);
            for (int i = 0; i < int(shelves.size()); ++i) {
                EXPECT_EQ(shelves[size_t(i)]->placed.size(), i == k.takenBy ? 1u : 0u)
                    << "way " << way << " holder " << i;
            }
            // When nobody takes the item the flags were already down, so checking them would prove
            // nothing.
            if (k.takenBy >= 0) {
                EXPECT_EQ(flags(), std::vector<bool>(3, false));
            }
        }
    }
}

TEST_F(HoldersManagerTest, PickingUpLowersEveryFlagAndADestroyedHolderIsPassedOver) {
    for (Shelf* s : shelves) s->isTriggerd = true;
    touches->DoOffTriggerIfOn();
    EXPECT_EQ(flags(), std::vector<bool>(3, false));
    shelves[2]->isTriggerd = true;
    holders->doTriggerOfAllHolders();
    EXPECT_FALSE(shelves[2]->isTriggerOn());

    shelves[1]->isTriggerd = true;
    shelves[2]->isTriggerd = true;
    // Rack is flagged and stands before Tub, so it would win if a destroyed holder still counted.
    // Its pointer is not used again after this.
    eng::GameObject::destroy(&shelves[1]->gameObject());
    frames(1);
    EXPECT_TRUE(holders->itemIsReleased(*item));
    EXPECT_EQ(shelves[2]->placed, std::vector<std::string>{"Soap"});

    // A hub without a scene manager keeps the item.
    EXPECT_FALSE(
        eng::GameObject::create("Hub")->addComponent<TouchManager>()->itemIsReleased(*item));
}

}  // namespace
}  // namespace game
