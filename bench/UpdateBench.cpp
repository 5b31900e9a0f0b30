// The per-frame update of real rooms, built as the game builds them (headless, every engine
// module, a silent sound backend, every scene registered by its load name), each room at its
// busiest (each benchmark says how). Budget: 0.5 ms per frame each. A new room adds one benchmark
// below.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/app/EngineModules.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/prefs/MemoryStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/GameScenes.h"
#include "game/core/GameConstants.h"
#include "game/minigames/alphabet/AlphabetClick.h"
#include "game/minigames/alphabet/MG_Alphabet_GameManager.h"
#include "game/rooms/doctor/HeartBeat.h"
#include "game/rooms/doctor/InstumentManager.h"
#include "game/rooms/doctor/MedicalInstrument.h"
#include "game/rooms/handwash/HandWashBason.h"
#include "game/rooms/playarea/PlayAreaCharacter.h"
#include "game/rooms/playarea/PlayAreaManager.h"
#include "game/rooms/playarea/PlayingInstrument.h"
#include "game/rooms/wardrobe/CharacterSkinAssetManager.h"
#include "game/rooms/wardrobe/DressUp.h"
#include "game/rooms/wardrobe/DressUpManager.h"
#include "game/rooms/washroom/Bason.h"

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
    bool opened = false;

    /// Opens the room by its load name after stock has filled the store.
    template <class Stock>
    Room(std::string_view loadName, Stock stock) {
        returningChild(store);
        stock(store);
        eng::PreferenceStore::setCurrent(&store);
        eng::installEngineModules(*engine);
        engine->addSubsystem(std::make_unique<eng::Audio>(eng::Audio::Output::Silent));
        engine->random().seed(7);
        game::registerScenes(engine->scenes());
        engine->scenes().loadScene(std::string(loadName));
        engine->scenes().endOfFrame();
        for (int i = 0; i < 120; ++i) engine->tick(kFrame);  // started, shelves laid out
        eng::Scene* active = engine->scenes().activeScene();
        opened = active && active->name() == loadName;
    }
    ~Room() {
        engine.reset();
        eng::PreferenceStore::setCurrent(nullptr);
    }

    /// Times one frame at a time; a room that did not open fails the benchmark.
    void measure(benchmark::State& state) {
        if (!opened) state.SkipWithError("the room did not open");
        for (auto _ : state) engine->tick(kFrame);
    }
};

// Spread over every kind, as a child who bought a bit of everything.
template <class Kind>
void own(eng::MemoryStore& store, int count, int kinds) {
    for (int kind = 0; kind < kinds; ++kind)
        store.setInt(std::string(GC::preferenceKey(static_cast<Kind>(kind))),
                     count / kinds + (kind < count % kinds ? 1 : 0));
}

void nothingOwned(eng::MemoryStore&) {}

void BM_TubRoomFrame(benchmark::State& state) {
    const int soaps = int(state.range(0));
    Room room(GC::Bath_SN,
              [soaps](eng::MemoryStore& store) { own<game::SoapNumber>(store, soaps, 8); });
    room.measure(state);
    state.SetLabel(std::to_string(state.range(0)) + " owned soaps");
}
BENCHMARK(BM_TubRoomFrame)->Arg(0)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

void BM_LivingRoomFrame(benchmark::State& state) {
    Room room(GC::Living_Room_SN, nothingOwned);
    room.measure(state);
}
BENCHMARK(BM_LivingRoomFrame)->Unit(benchmark::kMicrosecond);

void BM_KitchenFrame(benchmark::State& state) {
    Room room(GC::Kitchen_SN, [](eng::MemoryStore& store) {
        store.setInt(std::string(GC::isFirstTimeFeederTutorialRun), 1);
        store.setInt(std::string(GC::isFirstTimeKitchenTutorialRun), 1);
        own<game::EATINGTHINGS>(store, 60, 15);
        own<game::JuiceThings>(store, 60, 15);
    });
    room.measure(state);
}
BENCHMARK(BM_KitchenFrame)->Unit(benchmark::kMicrosecond);

// The alphabet game in its first seconds, when letters climb slowest and the most are in the
// sky at once (eleven), with a child popping each one as it reaches the middle: sounds, spoken
// names and droplets. The clock is held there, so every frame is as busy as the first ones.
void BM_AlphabetGameFrame(benchmark::State& state) {
    Room room(GC::Alphabet_MG_SN, nothingOwned);
    if (!room.opened) return state.SkipWithError("the game did not open");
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

// The playroom's busiest moment: the unicorn drums with the drum in its hooves, its loop and
// props clips running, the meter rising every 1.5 s, while the shelf toys and the robot move.
void BM_PlayAreaFrame(benchmark::State& state) {
    Room room(GC::PlayArea_SN, nothingOwned);
    if (!room.opened) return state.SkipWithError("the room did not open");
    eng::Scene& scene = *room.engine->scenes().activeScene();
    auto& manager = *scene.find("Game Manager")->getComponent<game::PlayAreaManager>();
    auto& unicorn = static_cast<game::PlayAreaCharacter&>(*manager.selectedCharacter);
    auto& drum = *scene.find("Drum")->getComponent<game::PlayingInstrument>();
    auto& robot = *scene.find("Robot")->getComponent<eng::Animation>();
    for (auto _ : state) {
        // Given again as soon as it is home, and the robot kept dancing.
        if (!unicorn.instrument && !eng::Tween::isTweening(drum.transform()))
            unicorn.playInstrument(drum);
        if (!robot.isPlaying()) robot.play("robot_hop");
        room.engine->tick(kFrame);
    }
}
BENCHMARK(BM_PlayAreaFrame)->Unit(benchmark::kMicrosecond);
// The finger on a screen point over an object's centre.
eng::Vec2 screenPointOf(eng::Engine& engine, const char* name) {
    eng::GameObject* object = engine.scenes().activeScene()->find(name);
    eng::Vec3 at = object ? object->transform().position() : eng::Vec3{};
    return eng::Camera::main().worldToScreenPoint({at.x, at.y, 0.0f}).xy();
}

// The door closed, notes and sparkles over it, the meter rising step by step, and a spray held
// and moving, puffing its mist: the toilet's busiest few seconds.
void BM_ToiletFrame(benchmark::State& state) {
    Room room(GC::Toilet_SN, nothingOwned);
    eng::Engine& engine = *room.engine;
    auto& events = *engine.subsystem<eng::EventSystem>();
    const eng::Vec2 door = screenPointOf(engine, "Door Tutorial");
    events.pointerDown(door);
    engine.tick(kFrame);
    events.pointerUp(door);
    for (int i = 0; i < 150; ++i) engine.tick(kFrame);
    const eng::Vec2 spray = screenPointOf(engine, "Spray SPRAY_ROSE");
    events.pointerDown(spray);
    engine.tick(kFrame);
    for (int i = 1; i <= 10; ++i) {
        events.pointerMove(spray + eng::Vec2{-20.0f * i, -10.0f * i});
        engine.tick(kFrame);
    }
    room.measure(state);
}
// 300 frames stay within the business, which lasts 7 s from an empty meter.
BENCHMARK(BM_ToiletFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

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
    Room room(GC::Sleeping_SN, nothingOwned);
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
// The doctor's busiest moment: the stethoscope listens (the heart monitor, the floating hearts,
// the heartbeat) while the thermometer's sparkles burst and the unicorn sways; the treatment
// starts again every few seconds, so every frame measured is inside it.
void BM_DoctorRoomFrame(benchmark::State& state) {
    Room room(GC::Medical_SN, nothingOwned);
    if (!room.opened) return state.SkipWithError("the room did not open");
    eng::Scene& scene = *room.engine->scenes().activeScene();
    auto& stethoscope = *scene.find("Stethoscope")->getComponent<game::MedicalInstrument>();
    auto& thermometer = *scene.find("Thermometer")->getComponent<game::MedicalInstrument>();
    auto& heart = *scene.find("Heart Mark")->getComponent<game::HeartBeat>();
    constexpr int kCycle = 240;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kCycle == 0) {
            thermometer.ps->play();
            heart.TreatWithInstrument(stethoscope);
        }
        room.engine->tick(kFrame);
    }
}
BENCHMARK(BM_DoctorRoomFrame)->Unit(benchmark::kMicrosecond);

void BM_WashroomFrame(benchmark::State& state) {
    Room room(GC::Washroom_SN, nothingOwned);
    if (!room.opened) return state.SkipWithError("the room did not open");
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
    Room room(GC::HandWash_SN, nothingOwned);
    if (!room.opened) return state.SkipWithError("the room did not open");
    // The water runs, the hands are washed, sixty bubbles fade.
    if (eng::GameObject* basin = room.engine->scenes().activeScene()->find("Basin"))
        if (auto* tap = basin->getComponent<game::HandWashBason>()) tap->doOnBaison();
    for (int i = 0; i < 30; ++i) room.engine->tick(kFrame);
    for (auto _ : state) room.engine->tick(kFrame);
}
BENCHMARK(BM_HandWashFrame)->Unit(benchmark::kMicrosecond);

// The wardrobe at its busiest: a piece goes on every half second, with its sparkles, sound,
// marker and the unicorn's happy jump, the camera button pulsing.
void BM_WardrobeFrame(benchmark::State& state) {
    Room room(GC::Dressup_SN, nothingOwned);
    if (!room.opened) return state.SkipWithError("the room did not open");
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
    Room room(GC::Photoshoot_SN, nothingOwned);
    room.measure(state);
}
BENCHMARK(BM_PhotoshootFrame)->Unit(benchmark::kMicrosecond);
// Screen pixels of a point of the colouring page (its centre at canvas (-230, -10), 680 wide).
eng::Vec2 onColouringPage(float x, float y) {
    return {960.0f - 230.0f - 340.0f + x, 540.0f - 10.0f + 340.0f - y};
}

void BM_ColouringBookFrame(benchmark::State& state) {
    Room room(GC::Drawing_MG_SN, [](eng::MemoryStore& store) {
        store.setInt(std::string(GC::isPaintGridSelectTutorialRun), 1);
        store.setInt(std::string(GC::isStartPaintTutorialRun), 1);
    });
    if (!room.opened) return state.SkipWithError("the book did not open");
    auto* events = room.engine->subsystem<eng::EventSystem>();
    if (!events) return state.SkipWithError("no event system");
    // A finger down on the unicorn's body, moving 24 pixels a frame back and forth across it:
    // every frame paints a joined stretch of the pen's width.
    events->pointerDown(onColouringPage(200, 470));
    int step = 0;
    for (auto _ : state) {
        const float x = 200.0f + float(std::abs((step++ % 30) - 15)) * 24.0f;
        events->pointerMove(onColouringPage(x, 470.0f + float(step % 7) * 10.0f));
        room.engine->tick(kFrame);
    }
}
BENCHMARK(BM_ColouringBookFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
