/*
 * Opens the store the game will use and holds the process-wide pointer to it, with the defaults
 * that stores inherit. SQLite is tried first, and memory takes over when the folder is unusable.
 * Opening does not register the result: the caller passes it to setCurrent before anything asks
 * for current.
 */
#include "engine/prefs/PreferenceStore.h"

#include <SDL.h>

#include <cassert>
#include <cmath>

#include "engine/prefs/MemoryStore.h"
#include "engine/prefs/SqliteStore.h"

namespace eng {
namespace {
// Not owned, so it must be cleared or replaced before the store it points to is destroyed.
PreferenceStore* g_store = nullptr;
}

PreferenceStore& PreferenceStore::current() {
    assert(g_store && "no preference store is open");
    return *g_store;
}

void PreferenceStore::setCurrent(PreferenceStore* store) {
    g_store = store;
}

bool PreferenceStore::acceptsFloat(const std::string& key, float value) {
    // A meter that became NaN would stay broken in every later session.
    if (std::isfinite(value)) return true;
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                 "Preferences: refused %f for '%s'; the key keeps its old value",
                 static_cast<double>(value), key.c_str());
    return false;
}

void PreferenceStore::setFloats(const std::vector<std::pair<std::string, float>>& values) {
    // In order, so the last duplicate wins and a refusal stops nothing: a=1, b=NaN, a=2 leaves a
    // at 2 and b unchanged.
    for (const auto& [key, value] : values) setFloat(key, value);
}

std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& dataDir) {
    std::string problem;
    bool heldElsewhere = false;
    if (auto store = SqliteStore::open(dataDir, problem, &heldElsewhere)) {
        SDL_Log("Preferences: %s", store->statusText().c_str());
        return store;
    }
    // Must come before the memory fallback, which would let a second copy play and lose its
    // progress on quitting.
    if (heldElsewhere) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Preferences: %s; close it and start again",
                     problem.c_str());
        return nullptr;
    }
    auto memory = std::make_unique<MemoryStore>(
        problem + "; values are kept in memory only until the game quits");
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Preferences: %s", memory->statusText().c_str());
    return memory;
}

}  // namespace eng
