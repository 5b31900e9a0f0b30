#include "game/rooms/tub/bombs/SpawnMonsters.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "game/rooms/tub/bombs/MonsterClick.h"

namespace game {

namespace {

// Whole seconds between two spawns, and monsters per spawn: upper bounds exclusive.
constexpr int kMinWait = 3, kMaxWaitExclusive = 6;
constexpr int kMinMonsters = 3, kMaxMonstersExclusive = 5;

template <class T>
const T& anyOf(const std::vector<T>& list) {
    return list[static_cast<size_t>(eng::Engine::get().random().range(0, int(list.size())))];
}

}  // namespace

void SpawnMonsters::startMonsterEffect() {
    // Monsters of an earlier monster bomb were frozen when the spawner was hidden; they go, so
    // the new bomb starts with an empty tub.
    for (int i = 0; i < transform().childCount(); ++i) {
        eng::GameObject& child = transform().child(i)->gameObject();
        if (child.getComponent<MonsterClick>()) eng::GameObject::destroy(&child);
    }
    stopAllRoutines();
    startRoutine(spawn());
}

eng::Routine SpawnMonsters::spawn() {
    for (;;) {
        makeClone();
        co_await eng::waitSeconds(
            static_cast<float>(eng::Engine::get().random().range(kMinWait, kMaxWaitExclusive)));
    }
}

void SpawnMonsters::makeClone() {
    if (monsters.empty() || positions.empty()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "'%s' has no monsters or no places for them",
                    gameObject().name().c_str());
        return;
    }
    int n = eng::Engine::get().random().range(kMinMonsters, kMaxMonstersExclusive);
    bool cameOut = false;
    for (int i = 0; i < n; ++i) {
        const auto& templ = anyOf(monsters);
        const auto& place = anyOf(positions);
        if (!templ || !place) continue;
        eng::GameObject* monster = eng::GameObject::instantiate(*templ, &transform());
        if (!monster) continue;
        monster->transform().setPosition(place->transform().position());
        monster->transform().setRotationZ(0.0f);
        monster->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        monster->setActive(true);
        cameOut = true;
    }
    // One boing for the batch: they come out together.
    if (cameOut && spawnSound) spawnSound->playOneShot(spawnClip);
}

}  // namespace game
