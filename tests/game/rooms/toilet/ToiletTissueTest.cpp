// A tissue pulled from the box and dropped on the bin goes in, and the box holds a fresh one.
#include <gtest/gtest.h>

#include "game/kit/TissuePaper.h"
#include "tests/game/rooms/toilet/ToiletFixture.h"

namespace game::test {
namespace toilet_tissue_test {

class ToiletTissueTest : public ToiletFixture {};

TEST_F(ToiletTissueTest, ATissueDroppedOnTheBinGoesInAndTheBoxHasAnother) {
    markVisited();
    openToilet();
    eng::Transform& box = scene().find("Tissue Place")->transform();
    ASSERT_EQ(box.childCount(), 1);
    eng::Ref<eng::GameObject> paper = &box.child(0)->gameObject();
    const eng::Vec3 bin = scene().find("Dustbin Opening")->transform().position();
    const eng::Vec2 over = eng::Camera::main().worldToScreenPoint({bin.x, bin.y, 0.0f}).xy();

    eng::test::drag(*engine, eng::test::screenPointOf(*paper), over);
    seconds(2.0f);
    EXPECT_FALSE(paper) << "the bin took the paper";
    ASSERT_EQ(box.childCount(), 1);
    EXPECT_NE(box.child(0)->gameObject().getComponent<TissuePaper>(), nullptr);
}

}  // namespace toilet_tissue_test
}  // namespace game::test
