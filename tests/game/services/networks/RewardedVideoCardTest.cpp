// The card a rewarded video plays on, as the child sees it: marked as an advert, counting down in
// a number and a ring, paying only at its end, and closable early with its X.
#include <filesystem>

#include "engine/platform/AssetRoot.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/Button.h"
#include "game/services/networks/RewardedVideoCard.h"
#include "support/Pointer.h"

namespace game {
namespace {

using eng::test::looksLike;

const RewardedVideoCard::Look kMint{"#D8F7EA", "#A8EBCF"};
constexpr float kVideo = 5.0f;

class RewardedVideoCardTest : public eng::test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        eng::AssetRoot::set(VM_SOURCE_DIR "/assets");
        card = RewardedVideoCard::open(kMint, kVideo);
        card->onWatched = [this] { ++watched; };
        card->onClosed = [this] { ++closed; };
    }
    /// Canvas units to the headless frame's pixels (one to one, y down).
    SDL_Color pixel(float x, float y) { return at(int(960 + x), int(540 - y)); }

    eng::Ref<RewardedVideoCard> card;
    int watched = 0, closed = 0;
};

TEST_F(RewardedVideoCardTest, CountsDownInWholeSecondsAndPaysOnceAtItsEnd) {
    struct Moment {
        float at;
        int number;
        float ring;
    };
    const Moment moments[] = {{0.0f, 5, 1.0f}, {0.5f, 5, 0.9f}, {2.5f, 3, 0.5f}, {4.9f, 1, 0.02f}};
    float now = 0.0f;
    for (const Moment& m : moments) {
        seconds(m.at - now);
        now = m.at;
        ASSERT_TRUE(card) << m.at;
        EXPECT_EQ(card->countdownNumber(), m.number) << m.at;
        EXPECT_NEAR(card->ring()->fillAmount, m.ring, 0.01f) << m.at;
        EXPECT_EQ(watched, 0) << m.at;
    }
    seconds(0.2f);
    EXPECT_FALSE(card) << "the card goes away at its end";
    seconds(3.0f);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(closed, 0);
}

TEST_F(RewardedVideoCardTest, TheXClosesItEarlyWithoutTheReward) {
    seconds(2.0f);
    eng::Button* x = card->closeButton();
    ASSERT_NE(x, nullptr);
    EXPECT_FLOAT_EQ(x->gameObject().getComponent<eng::Image>()->size.x,
                    RewardedVideoCard::kCloseSize);
    eng::test::tap(*engine, x->gameObject());
    EXPECT_FALSE(card);
    seconds(kVideo);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(watched, 0);
}

TEST_F(RewardedVideoCardTest, TouchesBesideTheXReachNothingBehindTheCard) {
    eng::Image* behind = addImage("", {0.0f, 0.0f}, {1920.0f, 1080.0f});
    auto* button = behind->gameObject().addComponent<eng::Button>();
    int pressed = 0;
    button->onClick.addListener([&] { ++pressed; });
    eng::test::tap(*engine, eng::test::canvasToScreen({-300.0f, 200.0f}));
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(card);
    EXPECT_EQ(closed, 0);
}

TEST_F(RewardedVideoCardTest, HoldsTheGameStillWhileItPlaysAndLetsItGoAfter) {
    card->closeEarly();
    engine->time().setTimeScale(0.5f);
    card = RewardedVideoCard::open(kMint, kVideo);
    EXPECT_FLOAT_EQ(engine->time().timeScale(), 0.0f);
    seconds(kVideo + 0.1f);
    EXPECT_FLOAT_EQ(engine->time().timeScale(), 0.5f) << "the scale the game had before";
}

TEST_F(RewardedVideoCardTest, ShowsTheAdvertBadgeTheRingAndTheCloseControl) {
    seconds(2.5f);
    renderer->renderFrame();
    std::filesystem::path file = std::filesystem::path(VM_BINARY_DIR) / "rewarded-video-card.png";
    EXPECT_TRUE(renderer->saveScreenshot(file.string())) << "kept for looking at";

    // The ring empties clockwise from the top: at half time its right half is still gold and its
    // left half shows the pale track.
    const float ringX = 790.0f, ringY = -390.0f, ringRadius = 80.0f;
    EXPECT_TRUE(looksLike(pixel(ringX + ringRadius, ringY), 0xFFD23F, 30));
    EXPECT_TRUE(looksLike(pixel(ringX - ringRadius, ringY), 0xE9DDFF, 30));
    // The X's strokes cross in the middle of its button.
    EXPECT_TRUE(looksLike(pixel(840.0f, 420.0f), 0x5B3A5E, 30));
    // The badge is warm yellow beside its word, and the word is white.
    SDL_Color badge = pixel(-730.0f + 115.0f, 420.0f);
    EXPECT_GT(badge.r, 230);
    EXPECT_GT(badge.g, 180);
    EXPECT_LT(badge.b, 160);
    // The network's colours fill the screen around the stage.
    EXPECT_TRUE(looksLike(pixel(-900.0f, 0.0f), 0xBFF1DC, 30));
}

}  // namespace
}  // namespace game
