// How the shop and the bombs look, drawn by the game's renderer and saved under the build tree to
// be looked at: the open shop, a purchase on its way, and the sweets, the bursting sweet and the
// monsters in the tub.
#include <filesystem>

#include "engine/render/Renderer.h"
#include "game/rooms/tub/shop/PickTubSceneItem.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/game/rooms/tub/shop/ShopRoomFixture.h"

namespace game::test {
namespace {

class ShopLookTest : public ShopRoomFixture {
  protected:
    void SetUp() override {
        ShopRoomFixture::SetUp();
        camera = std::make_unique<eng::test::LookCamera>(*engine, "tub");
    }
    SDL_Color draw(const char* name, float x, float y) { return camera->draw(name, x, y); }
    std::unique_ptr<eng::test::LookCamera> camera;
};

TEST_F(ShopLookTest, TheShopAPurchaseInFlightAndThreeBombs) {
    setStars(60);
    for (BOMBEFFECT kind : {BOMBEFFECT::CANDIES, BOMBEFFECT::CANDYCRUSH, BOMBEFFECT::MONSTER})
        store.setInt(std::string(GameConstants::preferenceKey(kind)), 1);
    openRoom();
    seconds(0.5f);
    draw("0_room", 0.0f, 0.0f);

    eng::test::tap(*engine, *scene().find("Shop Button"));
    seconds(0.5f);
    // The panel's lilac stage, not the room behind it.
    SDL_Color panel = draw("1_shop", -500.0f, 100.0f);
    EXPECT_GT(int(panel.b), int(panel.g)) << "lilac panel";

    scene().find("Entry Bomb SPIRAL")->getComponent<PickTubSceneItem>()->clickOnItem();
    seconds(0.25f);
    draw("2_buying", 0.0f, 0.0f);
    seconds(1.0f);
    eng::test::tap(*engine,
                   scene().find("Tub Shop")->transform().find("Shop Panel/Close")->gameObject());
    seconds(0.5f);

    struct Moment {
        BOMBEFFECT kind;
        float after;
        const char* file;
    };
    for (const Moment& m : {Moment{BOMBEFFECT::CANDIES, 3.3f, "3_candies"},
                            Moment{BOMBEFFECT::CANDYCRUSH, 3.1f, "4_sweet_burst"},
                            Moment{BOMBEFFECT::MONSTER, 1.0f, "5_monsters"},
                            Moment{BOMBEFFECT::SPIRAL, 2.0f, "6_spiral"}}) {
        auto bombs = bombsOf(m.kind);
        ASSERT_FALSE(bombs.empty());
        bombs.front()->transform().setAsLastSibling();
        dragAndDrop(bombs.front()->gameObject(), {600.0f, 100.0f});
        seconds(m.after);
        draw(m.file, 0.0f, 0.0f);
    }
}

}  // namespace
}  // namespace game::test
