#pragma once
// The colouring book as the game builds it, headless, on a store the test fills first; and a
// child's finger on its buttons and its page.
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/minigames/colouring/Drawable_DrawingColor.h"
#include "game/minigames/colouring/DrawingScene.h"
#include "game/minigames/colouring/PaitingScene.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {

class ColouringFixture : public eng::test::SceneFixture {
  protected:
    /// The page's centre and size, in room canvas units, as the layout places it.
    static constexpr eng::Vec2 kPageCentre{-230.0f, -10.0f};
    static constexpr float kPageSize = 680.0f;

    void openBook() {
        engine->scenes().registerScene(std::string(GameConstants::Drawing_MG_SN),
                                       buildDrawingScene);
        openScene(std::string(GameConstants::Drawing_MG_SN));
    }
    PaitingScene& book() { return *PaitingScene::instance; }
    Drawable_DrawingColor& picture() { return *book().shownPicture(); }
    eng::PixelCanvas& canvas() { return *picture().page()->canvas(); }
    eng::GameObject& object(const std::string& name) {
        eng::GameObject* found = engine->scenes().activeScene()->find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    /// Taps a named button and lets what it starts (a panel's slide) finish.
    void tapOn(const std::string& name, float settle = 0.6f) {
        eng::test::tap(*engine, object(name));
        seconds(settle);
    }
    /// A pixel of the page (rows from the top) as a screen point.
    static eng::Vec2 onPage(float px, float py) {
        return eng::test::canvasToScreen(
            {kPageCentre.x - kPageSize / 2 + px, kPageCentre.y + kPageSize / 2 - py});
    }
    static eng::Vec2 onCanvas(eng::Vec2 canvas) { return eng::test::canvasToScreen(canvas); }
    int stored(std::string_view key) {
        return eng::PreferenceStore::current().getInt(std::string(key), 0);
    }
    int stars() { return EconomyHandler::instance->GET_SET_STARS_VALUE(); }
    /// The picture's pixels now, to compare with later.
    std::vector<std::uint32_t> pixels() {
        return {canvas().pixels(), canvas().pixels() + canvas().width() * canvas().height()};
    }
    /// Pixels that differ from an earlier copy.
    int changedSince(const std::vector<std::uint32_t>& before) {
        int n = 0;
        for (size_t i = 0; i < before.size(); ++i) n += canvas().pixels()[i] != before[i];
        return n;
    }
};

}  // namespace game::test
