// The per-frame update of real rooms, built as the game builds them (headless, every engine
// module, a silent sound backend): the tub room with 0, 400 and 1,600 owned soaps on its shelf,
// the living room, the wardrobe with a piece put on every half second, and the photo shoot with
// its decorations coming alive. Budget: 0.5 ms per frame each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/EngineModules.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/prefs/MemoryStore.h"
#include "game/core/GameConstants.h"
#include "game/frontend/living/LivingRoomScene.h"
#include "game/rooms/photoshoot/PhotoshootScene.h"
#include "game/rooms/tub/TubScene.h"
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"
#include "game/rooms/wardrobe/DressUp.h"
#include "game/rooms/wardrobe/DressUpManager.h"
#include "game/rooms/wardrobe/WardrobeScene.h"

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

// The wardrobe at its busiest: a piece goes on every half second, with its sparkles, sound,
// marker and the unicorn's happy jump, the camera button pulsing.
void BM_WardrobeFrame(benchmark::State& state) {
    Room room(std::string(GC::Dressup_SN), game::buildWardrobeScene, 0);
    auto& wardrobe = *room.engine->scenes()
                          .activeScene()
                          ->find("Game Manager")
                          ->getComponent<game::DressUpManager>();
    auto& hairs = *wardrobe.characterSkinAssetManager.at(3);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0)
            hairs.assets[size_t(frame / 30) % hairs.assets.size()]->clickOnAsset();
        room.engine->tick(kFrame);
    }
}
BENCHMARK(BM_WardrobeFrame)->Unit(benchmark::kMicrosecond);

void BM_PhotoshootFrame(benchmark::State& state) {
    Room room(std::string(GC::Photoshoot_SN), game::buildPhotoshootScene, 0);
    for (auto _ : state) room.engine->tick(kFrame);
}
BENCHMARK(BM_PhotoshootFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
