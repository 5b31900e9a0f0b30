// Plays the engine sampler as a child would: tap the button, drag the duck into the basket.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Text.h"
#include "support/ModulesFixture.h"
#include "support/Pointer.h"
#include "tools/sampler/EngineSampler.h"
#include "tools/sampler/SamplerBasket.h"
#include "tools/sampler/SamplerDragItem.h"

namespace eng::test {

// Each test starts on a headless engine with the sampler scene loaded and two frames run, so
// objects can be looked up by name in the active scene. Input goes through the pointer helpers,
// which tick the engine at each step. A test then lets frames or seconds pass where an effect
// needs time, and checks labels, positions or the platform's records.
class EngineSamplerTest : public ModulesFixture {
  protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        engine->scenes().registerScene(sampler::kSceneName, sampler::buildEngineSampler);
        engine->scenes().loadScene(sampler::kSceneName);
        frames(2);
    }
    GameObject* find(const char* name) { return engine->scenes().activeScene()->find(name); }
};

TEST_F(EngineSamplerTest, TappingTheButtonCountsAndBursts) {
    GameObject* button = find("Done Button");
    ASSERT_NE(button, nullptr);
    tap(*engine, *button);
    tap(*engine, *button);
    frames(2);
    auto texts = button->transform().parent()->gameObject().getComponentsInChildren<Text>();
    bool counted = false;
    // Any text under the button's parent may be the counter, but only the exact string passes, so
    // a lost or doubled tap fails.
    for (Text* t : texts) counted |= t->text == "taps: 2";
    EXPECT_TRUE(counted);
}

TEST_F(EngineSamplerTest, TheDuckLandsInTheBasketOnlyWhenDroppedOnIt) {
    GameObject* duck = find("Duck");
    GameObject* basket = find("Basket");
    ASSERT_TRUE(duck && basket);
    auto* toy = duck->getComponent<sampler::SamplerDragItem>();
    int landed = -1;
    // The original callback is copied before it is replaced and captured by value, so the wrapper
    // can still call it without calling itself. A landed value of -1 means no drop was reported.
    auto sound = toy->onDropped;
    toy->onDropped = [&, sound](bool inBasket) {
        landed = inBasket ? 1 : 0;
        sound(inBasket);
    };
    Vec3 home = duck->transform().position();

    // Both points are computed before the drag begins, so the target stays 300 pixels above where
    // the duck started.
    drag(*engine, screenPointOf(*duck), screenPointOf(*duck) + Vec2{0.0f, 300.0f});
    EXPECT_FALSE(basket->getComponent<sampler::SamplerBasket>()->isTouched());
    seconds(0.5f);
    EXPECT_EQ(landed, 0);
    EXPECT_NEAR(duck->transform().position().x, home.x, 1e-3f);

    press(*engine, screenPointOf(*duck));
    // The points are measured afresh at each step, so a duck that keeps up with the finger covers
    // a fifth of what is left each time: after ten steps about 0.8^10, or 11%, remains. The touch
    // is checked while the finger is still down.
    for (int i = 1; i <= 10; ++i)
        moveTo(*engine,
               screenPointOf(*duck) + (screenPointOf(*basket) - screenPointOf(*duck)) * 0.2f);
    EXPECT_TRUE(basket->getComponent<sampler::SamplerBasket>()->isTouched());
    release(*engine, screenPointOf(*basket));
    seconds(0.7f);
    EXPECT_EQ(landed, 1);
    EXPECT_GT(duck->transform().position().x, home.x + 4.0f);
}

}  // namespace eng::test

namespace eng::test {

TEST_F(EngineSamplerTest, TappingTheFlowerShowsAToast) {
    // The platform object outlives a single test, so it is reset first to count only this tap's
    // toast, and again afterwards to leave none behind.
    Platform::get().resetForTests();
    tap(*engine, *find("Flower"));
    EXPECT_EQ(Platform::get().toastsShown().size(), 1u);
    Platform::get().resetForTests();
}

}  // namespace eng::test
