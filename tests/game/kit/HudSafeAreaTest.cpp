// Nothing a child should touch in a room stands under the HUD's buttons, where a tap would reach
// the HUD instead (full-screen veils and the areas that take a row's drags are meant to).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/ui/Scrollbar.h"
#include "game/GameScenes.h"
#include "game/core/GameConstants.h"
#include "game/kit/HudBuilder.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {
namespace {

namespace GC = GameConstants;

bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The canvas rectangle a local rectangle of an object covers (its corners' bounding box).
eng::Rect canvasRect(const eng::Transform& on, const eng::Rect& r) {
    const float k = eng::Camera::kCanvasUnitsPerWorldUnit;
    const eng::Affine toWorld = on.localToWorld();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (eng::Vec2 corner : {eng::Vec2{r.x, r.y}, eng::Vec2{r.x + r.w, r.y},
                             eng::Vec2{r.x, r.y + r.h}, eng::Vec2{r.x + r.w, r.y + r.h}}) {
        eng::Vec2 w = toWorld.apply(corner) * k;
        minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y), maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool within(const eng::GameObject& o, const eng::GameObject* ancestor) {
    for (const eng::Transform* t = &o.transform(); ancestor && t; t = t->parent())
        if (&t->gameObject() == ancestor) return true;
    return false;
}

eng::Rect overlap(const eng::Rect& a, const eng::Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.x + a.w, b.x + b.w) - x),
            std::max(0.0f, std::min(a.y + a.h, b.y + b.h) - y)};
}

// What of an image can be seen and touched: its rectangle, cut by the masks it is drawn in.
eng::Rect touchableRect(const eng::Image& image) {
    eng::Rect r = canvasRect(image.transform(), image.localRect());
    for (const eng::Transform* t = image.transform().parent(); t; t = t->parent())
        if (const auto* mask = t->gameObject().getComponent<eng::RectMask2D>())
            r = overlap(r, canvasRect(*t, mask->localRect()));
    return r;
}

class HudSafeAreaTest : public eng::test::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        registerScenes(engine->scenes());
    }

    // The touchable things of the room's canvas that a HUD button (or another cover) covers.
    std::vector<std::string> covered(const std::vector<eng::Rect>& hud = hudRegions(),
                                     const eng::GameObject* skip = nullptr) {
        std::vector<std::string> names;
        engine->scenes().activeScene()->find("Room")->visit([&](eng::GameObject& o) {
            if (!o.activeInHierarchy() || within(o, skip)) return true;
            for (const eng::Image* image : o.getComponents<eng::Image>()) {
                if (!image->raycastTarget || !image->isActiveAndEnabled()) continue;
                eng::Rect r = touchableRect(*image);
                if (r.w <= 0.0f || r.h <= 0.0f) continue;  // clipped away by its scroll view
                if (r.w * r.h > 0.25f * 1920.0f * 1080.0f) continue;  // a veil or a drag area
                for (const eng::Rect& button : hud)
                    if (overlaps(r, button)) {
                        names.push_back(o.name());
                        break;
                    }
            }
            return true;
        });
        return names;
    }
};

TEST_F(HudSafeAreaTest, NoRoomPutsATouchableThingUnderTheHud) {
    // Past the first visits' lessons, so every plate and button is there.
    store.setInt(std::string(GC::isFirstTimeFeederTutorialRun), 1);
    for (Literal scene : {GC::Bath_SN, GC::Kitchen_SN, GC::PlayArea_SN, GC::Toilet_SN,
                          GC::Sleeping_SN, GC::Medical_SN, GC::Washroom_SN, GC::HandWash_SN,
                          GC::Dressup_SN, GC::Photoshoot_SN, GC::Drawing_MG_SN}) {
        SCOPED_TRACE(scene.c_str());
        openScene(std::string(scene), 3);
        EXPECT_EQ(covered(), std::vector<std::string>{});
    }
}

TEST_F(HudSafeAreaTest, TheLivingRoomSlidesItsThingsBetweenTheHudsColumns) {
    openScene(std::string(GC::Living_Room_SN), 3);
    auto* bar = engine->scenes().activeScene()->find("Scroll Bar")->getComponent<eng::Scrollbar>();
    ASSERT_NE(bar, nullptr);
    for (float at : {0.0f, 0.1f, 0.25f, 0.5f, 0.62f, 0.75f, 1.0f}) {
        SCOPED_TRACE(::testing::Message() << "scrolled to " << at);
        bar->setValue(at);
        frames(2);
        EXPECT_EQ(covered(), std::vector<std::string>{});
    }
}

TEST_F(HudSafeAreaTest, TheBedroomsSheepAndClockKeepClearOfTheHud) {
    openScene(std::string(GC::Sleeping_SN), 3);
    eng::test::tap(*engine,
                   eng::test::screenPointOf(*engine->scenes().activeScene()->find("Lamp On")));
    // Sheep coming in, crossing and leaving the dream; then the clock on its table.
    for (float s : {1.0f, 5.0f, 5.0f, 12.0f}) {
        seconds(s);
        EXPECT_EQ(covered(), std::vector<std::string>{});
    }
}

TEST_F(HudSafeAreaTest, TheThinkingBubbleCoversNothingTheChildShouldTouch) {
    for (Literal scene : {GC::Living_Room_SN, GC::Bath_SN, GC::Kitchen_SN, GC::Toilet_SN,
                          GC::Sleeping_SN, GC::Medical_SN}) {
        SCOPED_TRACE(scene.c_str());
        openScene(std::string(scene), 3);
        eng::GameObject* unicorn = engine->scenes().activeScene()->find("Character");
        ASSERT_NE(unicorn, nullptr);
        eng::GameObject& bubble = unicorn->transform().find("Buble")->gameObject();
        bubble.setActive(true);
        frames(1);
        const eng::Image& art = *bubble.getComponent<eng::Image>();
        EXPECT_EQ(covered({touchableRect(art)}, unicorn), std::vector<std::string>{});
    }
}

TEST_F(HudSafeAreaTest, ThePlayroomsFrontPianoKeepsItsKeysAndButtonsClearOfTheHud) {
    openScene(std::string(GC::PlayArea_SN), 3);
    engine->scenes().activeScene()->find("Piano In Front")->setActive(true);
    frames(1);
    EXPECT_EQ(covered(), std::vector<std::string>{});
}

TEST_F(HudSafeAreaTest, TheOpenShopKeepsItsControlsClearOfTheHud) {
    struct Shop {
        Literal scene;
        const char* shop;
    };
    for (const Shop& s :
         {Shop{GC::Bath_SN, "Tub Shop"}, Shop{GC::Kitchen_SN, "Kitchen Shop"},
          Shop{GC::Medical_SN, "Stick Board"}, Shop{GC::Medical_SN, "Dropper Board"},
          Shop{GC::Medical_SN, "Plaster Board"}}) {
        SCOPED_TRACE(s.shop);
        openScene(std::string(s.scene), 3);
        engine->scenes().activeScene()->find(s.shop)->setActive(true);
        frames(1);
        EXPECT_EQ(covered(), std::vector<std::string>{});
    }
}

TEST_F(HudSafeAreaTest, TheAlphabetGamesLettersAndDialogsKeepClearOfTheHud) {
    openScene(std::string(GC::Alphabet_MG_SN), 3);
    eng::Scene& scene = *engine->scenes().activeScene();
    seconds(9.0f);  // the first letters wait at the top, the next ones climb below them
    ASSERT_GT(scene.find("Letters")->transform().childCount(), 8);
    EXPECT_EQ(covered(), std::vector<std::string>{});
    for (const char* backdrop : {"Pause Backdrop", "Score Backdrop"}) {
        SCOPED_TRACE(backdrop);
        scene.find(backdrop)->setActive(true);
        frames(1);
        EXPECT_EQ(covered(), std::vector<std::string>{});
        scene.find(backdrop)->setActive(false);
    }
}

}  // namespace
}  // namespace game::test
