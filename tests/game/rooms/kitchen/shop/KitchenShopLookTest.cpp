// How the kitchen's shop looks, drawn by the game's renderer and saved under the build tree to be
// looked at: the room with its shop button, the foods' page, a purchase on its way, the drinks'
// page, and what was bought served on the plates.
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/game/rooms/kitchen/KitchenFixture.h"

namespace game::test {
namespace {

class KitchenShopLookTest : public KitchenFixture {
  protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        camera = std::make_unique<eng::test::LookCamera>(*engine, "kitchen");
    }
    SDL_Color draw(const char* name, float x, float y) { return camera->draw(name, x, y); }
    eng::GameObject& onPanel(const char* path) {
        return kitchen()
            .kitchenShop->transform()
            .find(std::string("Shop Panel/") + path)
            ->gameObject();
    }
    std::unique_ptr<eng::test::LookCamera> camera;
};

TEST_F(KitchenShopLookTest, TheShopItsTwoPagesAPurchaseAndThePlates) {
    markFirstVisitDone();
    store.setInt(std::string(GC::starsValuePreference), 60);
    openKitchen();
    seconds(0.5f);
    draw("shop_0_room", 0.0f, 0.0f);

    eng::test::tap(*engine, *kitchen().shopButton);
    seconds(0.5f);
    // The cupboard's white window, not the room behind it.
    SDL_Color window = draw("shop_1_foods", 280.0f, 100.0f);
    EXPECT_GT(int(window.r) + window.g + window.b, 3 * 220) << "the white cupboard";

    eng::test::tap(*engine, *scene().find("Entry ITEM2"));
    seconds(0.25f);
    draw("shop_2_buying", 0.0f, 0.0f);
    seconds(1.0f);
    eng::test::tap(*engine, onPanel("Page Right"));
    seconds(0.3f);
    eng::test::tap(*engine, *scene().find("Entry JUICE_THING_4"));
    seconds(1.0f);
    draw("shop_3_drinks", 0.0f, 0.0f);

    eng::test::tap(*engine, onPanel("Close"));
    seconds(1.0f);
    draw("shop_4_served", 0.0f, 0.0f);
    EXPECT_EQ(onPlate(0) + onPlate(1), 2);
}

}  // namespace
}  // namespace game::test
