// Saves screenshots of the game's moments that are hard to reach by hand (a payment in flight,
// the exit dialog, the loading screen), for looking at them:  velvetmane-shots OUTDIR
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/GameScenes.h"
#include "game/core/GameConstants.h"
#include "game/framework/UiManager.h"

namespace {

// Takes each picture in a fresh headless run of the game. main() goes through a table of moments:
// it opens the living room, plays for a while, runs the moment's action on the UiManager, plays on
// and saves the frame. Time is counted in steps, 60 to the second, so waiting doesn't depend on a
// clock.
struct Moment {
    const char* file;
    float afterSeconds;                            // of play before the action
    std::function<void(game::UiManager&)> action;  // what the child or the room does
    float thenSeconds;                             // of play before the picture
};

game::UiManager* hudOf(eng::Application& app) {
    // Looks at root objects only; a UiManager deeper in the scene gives null.
    for (eng::GameObject* o : app.engine().scenes().activeScene()->rootObjects())
        if (auto* hud = o->getComponent<game::UiManager>()) return hud;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velvetmane-shots OUTDIR\n");
        return 2;
    }
    namespace fs = std::filesystem;
    fs::path out = argv[1];
    fs::create_directories(out);
    const std::vector<Moment> moments = {
        {"hud.png", 1.0f, [](game::UiManager&) {}, 0.0f},
        {"stars-gathering.png", 1.0f,
         [](game::UiManager& h) { h.operationCompletedGiveStars(10, false); }, 0.9f},
        {"stars-flying.png", 1.0f,
         [](game::UiManager& h) { h.operationCompletedGiveStars(10, false); }, 2.5f},
        {"counter-ticking.png", 1.0f,
         [](game::UiManager& h) { h.operationCompletedGiveStars(40, false); }, 3.35f},
        {"done-button.png", 1.0f,
         [](game::UiManager& h) { h.operationCompletedGiveStars(10, false); }, 5.0f},
        {"exit-dialog.png", 1.0f, [](game::UiManager& h) { h.showDialogue(h.exitApp.get()); },
         0.7f},
        {"more-stars-dialog.png", 1.0f, [](game::UiManager& h) { h.showMoreStarsWatchVideo(); },
         0.7f},
        {"tutorial-hand.png", 1.0f, [](game::UiManager& h) { h.playNextTutorials(); }, 0.5f},
        {"loading.png", 1.0f, [](game::UiManager& h) { h.clickOnNextButton("Engine Sampler"); },
         0.3f},
    };
    for (const Moment& m : moments) {
        eng::LaunchOptions options;
        options.headless = true;
        options.seed = 1;
        options.dataDir = (out / "data").string();
        // Clears what an earlier moment or run left in the shared data folder, before the
        // application opens, so stars given for one picture don't carry into the next.
        fs::remove_all(options.dataDir);
        eng::Application app(options);
        // A failed start ends the whole run; pictures already saved stay in the folder.
        if (!app.open(game::kGameName)) return 1;
        game::registerScenes(app.engine().scenes());
        if (!app.begin(std::string(game::GameConstants::Living_Room_SN))) return 1;
        auto play = [&](float seconds) {
            // Rounds to the nearest step: 3.35 s gives 201 steps, and 0 s gives none.
            for (int i = 0; i < int(seconds * 60.0f + 0.5f); ++i) app.step();
        };
        play(m.afterSeconds);
        // Without a UiManager the action is skipped, but the picture is still saved.
        if (game::UiManager* hud = hudOf(app)) m.action(*hud);
        play(m.thenSeconds);
        app.renderer()->renderFrame();
        app.renderer()->saveScreenshot((out / m.file).string());
    }
    return 0;
}
