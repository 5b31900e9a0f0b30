// The per-frame update of real rooms, built as the game builds them (headless, every engine
// module, a silent sound backend): the tub room with 0, 400 and 1,600 owned soaps on its shelf,
// the living room, the washroom with its basin running and the hand wash under the tap. Budget: 0.5
// ms per frame each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/EngineModules.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/prefs/MemoryStore.h"
#include "game/core/GameConstants.h"
#include "game/frontend/living/LivingRoomScene.h"
#include "game/rooms/handwash/HandWashBason.h"
#include "game/rooms/handwash/HandWashScene.h"
#include "game/rooms/tub/TubScene.h"
#include "game/rooms/washroom/Bason.h"
#include "game/rooms/washroom/WashroomScene.h"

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

void BM_WashroomFrame(benchmark::State& state) {
    Room room(std::string(GC::Washroom_SN), game::buildWashroomScene, 0);
    // The lit button pulses and sparkles while the basin fills.
    if (eng::GameObject* basin = room.engine->scenes().activeScene()->find("Basin"))
        if (auto* tap = basin->getComponent<game::Bason>()) {
            eng::PointerEventData e;
            tap->onPointerClick(e);
        }
    for (auto _ : state) room.engine->tick(kFrame);
}
BENCHMARK(BM_WashroomFrame)->Unit(benchmark::kMicrosecond);

void BM_HandWashFrame(benchmark::State& state) {
    Room room(std::string(GC::HandWash_SN), game::buildHandWashScene, 0);
    // The water runs, the hands are washed, sixty bubbles fade.
    if (eng::GameObject* basin = room.engine->scenes().activeScene()->find("Basin"))
        if (auto* tap = basin->getComponent<game::HandWashBason>()) tap->doOnBaison();
    for (int i = 0; i < 30; ++i) room.engine->tick(kFrame);
    for (auto _ : state) room.engine->tick(kFrame);
}
BENCHMARK(BM_HandWashFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
