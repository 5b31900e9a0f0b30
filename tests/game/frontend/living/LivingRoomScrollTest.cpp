// The arrows that scroll the living room's panorama: small steps 0.1 s apart until a press's
// stretch is done, presses during a move ignored, and at an end only a tick and a grey arrow.
#include <vector>

#include "engine/ui/Button.h"
#include "tests/game/frontend/living/LivingRoomFixture.h"

namespace game {
namespace {

using LivingRoomScrollTest = LivingRoomFixture;

TEST_F(LivingRoomScrollTest, APressAtTheEndOnlyTicksAndGreysThatArrow) {
    const struct {
        const char* arrow;
        float end;
    } cases[] = {{"Left Arrow", 0.0f}, {"Right Arrow", 1.0f}};
    for (const auto& c : cases) {
        openPlayedRoom();
        ScrollButtons& s = arrows();
        const bool left = c.end == 0.0f;
        eng::Button& pressed = left ? *s.leftButton : *s.rightButton;
        eng::Button& other = left ? *s.rightButton : *s.leftButton;
        other.setInteractable(false);
        scrollTo(c.end);
        ASSERT_FALSE(s.scrollSound->isPlaying());
        tap(c.arrow);
        EXPECT_TRUE(s.scrollSound->isPlaying()) << c.arrow;
        EXPECT_FALSE(pressed.interactable()) << c.arrow;
        EXPECT_TRUE(other.interactable()) << c.arrow << ": the way back is open";
        EXPECT_FLOAT_EQ(s.scroll->value(), c.end) << c.arrow;
        EXPECT_TRUE(s.canClick);
        tap(c.arrow);
        EXPECT_FLOAT_EQ(s.scroll->value(), c.end) << c.arrow << ": a grey arrow takes no press";
    }
}

TEST_F(LivingRoomScrollTest, APressStepsTheBarEveryTenthOfASecondAndIgnoresPressesMeanwhile) {
    openPlayedRoom();
    ScrollButtons& s = arrows();
    ASSERT_FLOAT_EQ(s.scroll->value(), 0.5f) << "the room opens at its centre";
    const float wallX = find("Panorama").transform().localPosition().x;

    s.clickOnButton(false);
    EXPECT_FALSE(s.canClick);
    EXPECT_TRUE(s.scrollSound->isPlaying());
    std::vector<float> seen{s.scroll->value()};
    for (int frame = 1; frame <= 30; ++frame) {
        if (frame == 3) s.clickOnButton(false);
        if (frame == 9) s.clickOnButton(true);
        frames(1);
        if (frame % 6 == 0) seen.push_back(s.scroll->value());
    }
    const std::vector<float> expected{0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.75f};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "step " << i << ", 0.1 s apart";
    EXPECT_TRUE(s.canClick) << "the move is over";
    EXPECT_LT(find("Panorama").transform().localPosition().x, wallX) << "the room slid left";

    s.clickOnButton(false);  // 0.75 to 1: the move ends on the step that reaches the end
    frames(30);
    EXPECT_NEAR(s.scroll->value(), 1.0f, 1e-5f);
    EXPECT_TRUE(s.canClick);
}

}  // namespace
}  // namespace game
