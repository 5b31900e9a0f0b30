// The per-frame update of real rooms, built as the game builds them (headless, every engine
// module, a silent sound backend): the tub room with 0, 400 and 1,600 owned soaps on its shelf,
// the living room, and the alphabet game at its busiest. Budget: 0.5 ms per frame each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/EngineModules.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/prefs/MemoryStore.h"
#include "game/core/GameConstants.h"
#include "game/frontend/living/LivingRoomScene.h"
#include "game/minigames/alphabet/AlphabetClick.h"
#include "game/minigames/alphabet/AlphabetScene.h"
#include "game/minigames/alphabet/MG_Alphabet_GameManager.h"
#include "game/rooms/tub/TubScene.h"

namespace {

namespace GC = game::GameConstants;
constexpr float kFrame = 1.0f / 60.0f;

// A child who has played before: every lesson done, so the room is in its everyday state.
void returningChild(eng::MemoryStore& store) {
    store.setInt(std::string(GC::privacyPolicy), 1);
    store.setInt("isCharacterSelectedForFirstTime", 1);
    store.setInt(std::string(GC::isAllTutorialRun), 1);
    for (auto key : {GC::subStepKey(GC::isFirstTimeBathTutorialRun, GC::SubStep::SoapT),
                     GC::subStepKey(GC::isFirstTimeBathTutorialRun, GC::SubStep::ShowerT),
                     GC::towelSubStepKey(GC::SubStep::Bath_Click),
                     GC::towelSubStepKey(GC::SubStep::Bath_Drag)})
        store.setInt(key, 1);
    store.setInt(std::string(GC::isFirstTimeBathTutorialRun), 1);
    store.setInt(std::string(GC::isFirstTimeLivingRoomTutorialRun), 1);
}

struct Room {
    eng::MemoryStore store;
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();

    Room(const std::string& name, const eng::SceneBuilder& build, int ownedSoaps) {
        returningChild(store);
        // Spread over the eight kinds of soap, as a child who bought a bit of everything.
        for (int kind = 0; kind < 8; ++kind)
            store.setInt(std::string(GC::preferenceKey(static_cast<game::SoapNumber>(kind))),
                         ownedSoaps / 8 + (kind < ownedSoaps % 8 ? 1 : 0));
        eng::PreferenceStore::setCurrent(&store);
        eng::installEngineModules(*engine);
        engine->addSubsystem(std::make_unique<eng::Audio>(eng::Audio::Output::Silent));
        engine->random().seed(7);
        engine->scenes().registerScene(name, build);
        engine->scenes().loadScene(name);
        engine->scenes().endOfFrame();
        for (int i = 0; i < 120; ++i) engine->tick(kFrame);  // started, shelves laid out
    }
    ~Room() {
        engine.reset();
        eng::PreferenceStore::setCurrent(nullptr);
    }
};

void BM_TubRoomFrame(benchmark::State& state) {
    Room room(std::string(GC::Bath_SN), game::buildTubScene, int(state.range(0)));
    for (auto _ : state) room.engine->tick(kFrame);
    state.SetLabel(std::to_string(state.range(0)) + " owned soaps");
}
BENCHMARK(BM_TubRoomFrame)->Arg(0)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

void BM_LivingRoomFrame(benchmark::State& state) {
    Room room(std::string(GC::Living_Room_SN), game::buildLivingRoomScene, 0);
    for (auto _ : state) room.engine->tick(kFrame);
}
BENCHMARK(BM_LivingRoomFrame)->Unit(benchmark::kMicrosecond);

// The alphabet game in its first seconds, when letters climb slowest and the most are in the
// sky at once (eleven), with a child popping each one as it reaches the middle: sounds, spoken
// names and droplets. The clock is held there, so every frame is as busy as the first ones.
void BM_AlphabetGameFrame(benchmark::State& state) {
    Room room(std::string(GC::Alphabet_MG_SN), game::buildAlphabetScene, 0);
    eng::Scene& scene = *room.engine->scenes().activeScene();
    auto& game = *scene.find("Game Manager")->getComponent<game::MG_Alphabet_GameManager>();
    eng::Transform& letters = game.parentOfAlphabets->transform();
    for (auto _ : state) {
        game.timerOfGame = 60.0f;
        game.speedOfSpellMove = 8.0f;
        for (int i = 0; i < letters.childCount(); ++i) {
            eng::GameObject& letter = letters.child(i)->gameObject();
            if (letter.transform().position().y > 0.0f)
                letter.getComponent<game::AlphabetClick>()->pop();
        }
        room.engine->tick(kFrame);
    }
    state.SetLabel(std::to_string(letters.childCount()) + " letters in the sky");
}
BENCHMARK(BM_AlphabetGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
