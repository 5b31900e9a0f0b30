// The per-frame update of real rooms, built as the game builds them (headless, every engine
// module, a silent sound backend): the tub room with 0, 400 and 1,600 owned soaps on its shelf,
// the living room, and the bedroom in the middle of the night (ten sheep on the dream strip, its
// ground scrolling, the z's, the radio and the mobile going). Budget: 0.5 ms per frame each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/EngineModules.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/PointerEvents.h"
#include "engine/prefs/MemoryStore.h"
#include "game/core/GameConstants.h"
#include "game/frontend/living/LivingRoomScene.h"
#include "game/rooms/bedroom/BedroomScene.h"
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

// Taps the object's handler as the event system would.
void tapOn(eng::Engine& engine, const char* name) {
    eng::GameObject* object = engine.scenes().activeScene()->find(name);
    if (!object) return;
    eng::PointerEventData tap;
    for (auto* handler : object->getComponents<eng::IPointerClickHandler>())
        handler->onPointerClick(tap);
}

// The night lasts twenty seconds: each run measures ten of them, from the moment ten sheep are
// on their way until the clock comes.
constexpr int kNightFrames = 600;

void BM_BedroomNightFrame(benchmark::State& state) {
    Room room(std::string(GC::Sleeping_SN), game::buildBedroomScene, 0);
    for (const char* toy : {"Lamp", "Radio", "Mobile"}) tapOn(*room.engine, toy);
    for (int i = 0; i < kNightFrames; ++i) room.engine->tick(kFrame);
    eng::GameObject* sheep = room.engine->scenes().activeScene()->find("Sheep");
    if (!sheep || sheep->transform().childCount() < 9)
        state.SkipWithError("the night did not start");
    for (auto _ : state) room.engine->tick(kFrame);
}
BENCHMARK(BM_BedroomNightFrame)
    ->Iterations(kNightFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
