// How the daily reward looks, drawn by the game's renderer: the row of eggs, an egg half cracked,
// the gift out in its rays. Each picture is saved under the build tree to be looked at.
#include <SDL.h>

#include <filesystem>

#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/game/frontend/daily/DailyRewardFixture.h"

namespace game {
namespace {

class DailyRewardLookTest : public DailyRewardFixture {
  protected:
    void SetUp() override {
        DailyRewardFixture::SetUp();
        camera = std::make_unique<eng::test::LookCamera>(*engine, "daily");
    }
    SDL_Color draw(const char* name, float x, float y) { return camera->draw(name, x, y); }
    std::unique_ptr<eng::test::LookCamera> camera;
};

// Mostly the colour's own hue: the channel order of its pastel, not the placeholder or black.
::testing::AssertionResult tinted(SDL_Color c, bool redMost, bool greenMost, bool blueMost) {
    const int r = c.r, g = c.g, b = c.b;
    const bool ok = (!redMost || (r >= g && r >= b)) && (!greenMost || (g >= r && g >= b)) &&
                    (!blueMost || (b >= r && b >= g)) && r + g + b > 400;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rgb " << r << " " << g << " " << b;
}

TEST_F(DailyRewardLookTest, TheRowTheCrackingEggAndTheGiftInItsRays) {
    store.setInt(std::string(C::dailyRewardFirstDaySave), 1);
    store.setString(std::string(C::dailyRewardSAveMilliSecondPref), std::to_string(kStart));
    for (int day : {0, 1}) store.setInt(C::dailyKey(C::dailyRewardHasGiven, day), 1);
    now = kStart + 3 * 24 * kHour;
    visit();
    ASSERT_EQ(daily->currentDay, 3);
    seconds(1.0f);
    draw("0_icon", -850.0f, 90.0f);

    tap(icon());
    seconds(1.0f);
    // Today's egg (mint) in the middle of the row; the first one, opened, on the left.
    EXPECT_TRUE(tinted(draw("1_row", 0.0f, 80.0f), false, true, false));

    tap(egg(3));
    for (int i = 0; i < 5; ++i) tap(bigEgg());  // frame 5: the first chip is off
    seconds(1.0f);
    EXPECT_TRUE(tinted(draw("2_half_cracked", -90.0f, -80.0f), false, true, false));
    tap(bigEgg());
    tap(bigEgg());
    seconds(0.6f);
    draw("3_lifted", 0.0f, 0.0f);

    tap(bigEgg());
    seconds(2.6f);
    // Between two rays of light, left of the gift's stars: the backdrop brightened by the rays.
    const SDL_Color ray = draw("4_gift", 0.0f, 470.0f);
    EXPECT_GT(int(ray.r) + ray.g + ray.b, 3 * 0x60) << "the rays shine over the dark backdrop";

    tap(claimButton(3));
    seconds(0.75f);
    draw("5_claiming", 0.0f, 0.0f);
}

}  // namespace
}  // namespace game
