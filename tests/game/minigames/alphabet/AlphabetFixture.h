#pragma once
// The alphabet game as the game builds it, headless, with its play and rise times set by the
// test; a finger that pops the letters, and what the test reads back.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "game/GameScenes.h"
#include "game/core/EconomyHandler.h"
#include "game/core/GameConstants.h"
#include "game/minigames/alphabet/AlphabetClick.h"
#include "game/minigames/alphabet/MG_Alphabet_GameManager.h"
#include "support/Pointer.h"
#include "support/SceneFixture.h"

namespace game::test {

namespace GC = GameConstants;

class AlphabetFixture : public eng::test::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        registerScenes(engine->scenes());
    }

    /// Builds the game and sets its times before its first frame starts it.
    void openGame(float playSeconds, float riseSeconds) {
        engine->scenes().loadScene(std::string(GC::Alphabet_MG_SN));
        engine->scenes().endOfFrame();
        game().timerOfGame = playSeconds;
        game().speedOfSpellMove = riseSeconds;
        frames(1);
    }

    MG_Alphabet_GameManager& game() {
        return *scene().find("Game Manager")->getComponent<MG_Alphabet_GameManager>();
    }
    eng::Scene& scene() { return *engine->scenes().activeScene(); }
    eng::GameObject& object(const std::string& name) { return *scene().find(name); }

    /// The letters on screen, oldest first.
    std::vector<eng::GameObject*> letters() {
        std::vector<eng::GameObject*> all;
        eng::Transform& row = game().parentOfAlphabets->transform();
        for (int i = 0; i < row.childCount(); ++i) all.push_back(&row.child(i)->gameObject());
        return all;
    }
    /// Runs frames until a new letter has spawned and returns it.
    eng::GameObject& nextLetter() {
        eng::Ref<eng::GameObject> newest = letters().empty() ? nullptr : letters().back();
        for (int i = 0; i < 120; ++i) {
            frames(1);
            if (!letters().empty() && eng::Ref<eng::GameObject>(letters().back()) != newest)
                return *letters().back();
        }
        ADD_FAILURE() << "no letter spawned";
        return *letters().back();
    }
    void tapOn(const eng::GameObject& o) { eng::test::tap(*engine, eng::test::screenPointOf(o)); }
    /// Runs frames until the letter has risen out of the clouds into the open sky.
    void waitUntilInSight(const eng::GameObject& letter) {
        const float sky = -250.0f / eng::Camera::kCanvasUnitsPerWorldUnit;
        for (int i = 0; i < 600 && letter.transform().position().y < sky; ++i) frames(1);
    }
    /// Pops the next n letters that spawn, each once it is in sight.
    void popNext(int n) {
        for (int i = 0; i < n; ++i) {
            eng::GameObject& letter = nextLetter();
            waitUntilInSight(letter);
            tapOn(letter);
        }
    }
    /// Runs until the time is up and the score dialog has settled.
    void playToTheEnd() {
        for (int i = 0; i < 60 * 120 && !game().isGameOver(); ++i) frames(1);
        seconds(0.7f);
    }

    int stars() { return EconomyHandler::instance->GET_SET_STARS_VALUE(); }
    float timeScale() { return engine->time().timeScale(); }
    std::string text(const eng::Ref<eng::Text>& t) { return t->text; }
};

}  // namespace game::test
