/*
 * Carries out the reads and changes behind the property names that the economy table generates.
 * Meters and counts take different routes: a meter change may wait in a batch, and meter reads
 * look there before the store, while a count goes straight to the store after its sum is bounded.
 * The batches form a chain through one static pointer, so they are shared by all code that touches
 * meters. Stored counts are repaired when the first handler wakes.
 */
#include "game/core/EconomyHandler.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {
namespace {

eng::PreferenceStore& prefs() {
    return eng::PreferenceStore::current();
}

// Stars and counts are 32-bit ints in the store; a sum past the range stays at its end instead of
// wrapping a rich balance into a debt, and no sum grows past what the counter can show.
int saturated(std::int64_t value) {
    // The two ends differ: 99990 plus 20 stays at 99999, while a negative result is kept down to
    // the lowest int.
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = EconomyHandler::kMostCount;
    return static_cast<int>(value < lowest ? lowest : value > highest ? highest : value);
}

// Callers check a balance before they spend, so a stored count below 0 is damage, as is one
// the counter cannot show.
void repairLoadedCount(Literal key) {
    // A missing key reads as 0, which is in range, so the repair writes nothing for it.
    const int stored = prefs().getInt(key, 0);
    const int sound = std::clamp(stored, 0, EconomyHandler::kMostCount);
    if (sound == stored) return;
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                "'%s' holds %d in the saved progress; reading it as %d", key.c_str(), stored,
                sound);
    prefs().setInt(key, sound);
}

// Expands to one repair call per count row of the table, so a new row is covered without a change
// here.
void repairLoadedCounts() {
#define GAME_ECONOMY_REPAIR_COUNT(property, subtract, key, parameter) \
    repairLoadedCount(GameConstants::key);
    GAME_ECONOMY_COUNTS(GAME_ECONOMY_REPAIR_COUNT)
#undef GAME_ECONOMY_REPAIR_COUNT
}

// A NaN or infinite meter could never be raised or lowered again, so such amounts are refused.
bool finiteAmount(Literal key, float amount) {
    if (std::isfinite(amount)) return true;
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "'%s' refuses the amount %f", key.c_str(), amount);
    return false;
}

}  // namespace

void EconomyHandler::awake() {
    if (instance && instance.get() != this) {
        // Each scene that carries a store would otherwise add one more to the kept objects.
        eng::GameObject::destroy(this);
        // Leaving here keeps the first handler as the instance and skips a second repair.
        return;
    }
    instance = this;
    eng::Engine::get().scenes().dontDestroyOnLoad(gameObject());
    repairLoadedCounts();
}

// Batches nest by linking to the one that was current. They must end in reverse order of creation,
// as local variables do, or the chain would point at a dead batch.
EconomyHandler::MeterBatch::MeterBatch() : outer(batch_) {
    batch_ = this;
}

// Only the outermost batch writes to the store; an inner one hands its values outward, where they
// replace older ones for the same key.
EconomyHandler::MeterBatch::~MeterBatch() {
    batch_ = outer;
    if (!outer) {
        prefs().setFloats(changes);
        return;
    }
    for (auto& [key, value] : changes) outer->keep(key, value);
}

// Holds one entry per key with the meter's resulting level, not the amount added, so the last
// value wins.
void EconomyHandler::MeterBatch::keep(std::string_view key, float value) {
    for (auto& [known, kept] : changes)
        if (known == key) return void(kept = value);
    changes.emplace_back(std::string(key), value);
}

void EconomyHandler::writeMeter(Literal key, float value) {
    if (batch_)
        batch_->keep(key, value);
    else
        prefs().setFloat(key, value);
}

// Searches from the innermost batch outward to find the newest pending level. With 0.5 stored,
// adding 0.2 and then 0.1 in a batch gives 0.8; reading only the store would lose the first
// addition and give 0.6.
float EconomyHandler::readMeter(Literal key) {
    for (MeterBatch* b = batch_; b; b = b->outer)
        for (auto& [known, kept] : b->changes)
            if (known == key) return kept;
    float value = prefs().getFloat(key, 0.0f);
    // The damaged value stays in the store until the next write to this meter replaces it.
    if (std::isfinite(value)) return value;
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "'%s' holds %f; reading it as 0", key.c_str(),
                 value);
    return 0.0f;
}

// The test is on the old level, not the sum: 0.95 plus 0.2 is kept as 1.15, and a further addition
// is then ignored.
void EconomyHandler::addToMeter(Literal key, float value) {
    if (!finiteAmount(key, value)) return;
    float old = readMeter(key);
    if (old < 1.0f) writeMeter(key, old + value);
}

void EconomyHandler::subtractFromMeter(Literal key, float valueToRemove) {
    if (!finiteAmount(key, valueToRemove)) return;
    writeMeter(key, readMeter(key) - valueToRemove);
}

// An empty key stands for an item kind that has no stored count.
int EconomyHandler::readCount(Literal key) {
    return key.empty() ? 0 : prefs().getInt(key, 0);
}

void EconomyHandler::addToCount(Literal key, int value) {
    if (key.empty()) return;
    // Widening before the addition keeps the sum itself from overflowing an int; the result is
    // bounded afterwards.
    prefs().setInt(key, saturated(std::int64_t{readCount(key)} + value));
}

void EconomyHandler::subtractFromCount(Literal key, int countToRemove) {
    if (key.empty()) return;
    // Taking 5 from 3 stores -2, which stays until a later addition or the repair at the next
    // start.
    prefs().setInt(key, saturated(std::int64_t{readCount(key)} - countToRemove));
}

// Each row yields two overloads of one name, told apart by the argument: none reads, a value adds.
// The header declares them from the same rows, so declarations and definitions cannot drift apart.
#define GAME_ECONOMY_DEFINE_METER(property, subtract, key)    \
    float EconomyHandler::property() const {                  \
        return readMeter(GameConstants::key);                 \
    }                                                         \
    void EconomyHandler::property(float value) {              \
        addToMeter(GameConstants::key, value);                \
    }                                                         \
    void EconomyHandler::subtract(float valueToRemove) {      \
        subtractFromMeter(GameConstants::key, valueToRemove); \
    }
GAME_ECONOMY_METERS(GAME_ECONOMY_DEFINE_METER)
#undef GAME_ECONOMY_DEFINE_METER

#define GAME_ECONOMY_DEFINE_COUNT(property, subtract, key, parameter) \
    int EconomyHandler::property() const {                            \
        return readCount(GameConstants::key);                         \
    }                                                                 \
    void EconomyHandler::property(int value) {                        \
        addToCount(GameConstants::key, value);                        \
    }                                                                 \
    void EconomyHandler::subtract(int parameter) {                    \
        subtractFromCount(GameConstants::key, parameter);             \
    }
GAME_ECONOMY_COUNTS(GAME_ECONOMY_DEFINE_COUNT)
#undef GAME_ECONOMY_DEFINE_COUNT

}  // namespace game
