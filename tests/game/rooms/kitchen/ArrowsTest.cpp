// The arrows of a paged panel: an arrow stops answering when it is pressed at its end.
#include "engine/render/Image.h"
#include "game/rooms/kitchen/Arrows.h"
#include "support/EngineFixture.h"

namespace game::test {
namespace {

class ArrowsTest : public eng::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        openEmptyScene();
        arrows = eng::GameObject::create("Shop Pages")->addComponent<Arrows>();
        for (const char* name : {"Left", "Right"}) {
            eng::GameObject* o = eng::GameObject::create(name);
            o->addComponent<eng::Image>();
            arrows->arrows.emplace_back(o->addComponent<eng::Button>());
        }
        for (int i = 0; i < 3; ++i)
            arrows->windows.emplace_back(eng::GameObject::create("Page " + std::to_string(i)));
        frames(1);
    }
    bool left() { return arrows->arrows[0]->interactable(); }
    bool right() { return arrows->arrows[1]->interactable(); }
    Arrows* arrows = nullptr;
};

TEST_F(ArrowsTest, EachArrowIsLockedByThePressPastItsEndNotByArrivingThere) {
    struct Step {
        bool isLeft;
        int page;
        bool left, right;
    };
    const Step steps[] = {
        {true, 0, false, true},  // left on page 0: locked now, pages unchanged
        {false, 1, true, true},  {false, 2, true, true},  // arriving at the end locks nothing
        {false, 2, true, false},                          // the press past the end does
        {true, 1, true, true},   {true, 0, true, true},  {true, 0, false, true},
    };
    for (const Step& s : steps) {
        arrows->clickOnArrows(s.isLeft);
        EXPECT_EQ(arrows->windowCount, s.page);
        EXPECT_EQ(left(), s.left) << "after going to " << s.page;
        EXPECT_EQ(right(), s.right) << "after going to " << s.page;
    }
    EXPECT_TRUE(arrows->windows[0]->activeSelf());
    EXPECT_FALSE(arrows->windows[1]->activeSelf());
    EXPECT_FALSE(arrows->windows[2]->activeSelf());
}

}  // namespace
}  // namespace game::test
