#pragma once
// Everything the player accumulates: the seven care meters, the star balance and the counts of the
// consumable items (soaps, bath bombs, foods, drinks).
//
// Calling form. A property has one name for both directions, the name every room knows:
//   EconomyHandler::instance->GET_SET_TUB_VALUE()          reads the stored value (0 when missing)
//   EconomyHandler::instance->GET_SET_TUB_VALUE(0.2f)      adds 0.2; a property never replaces
//   EconomyHandler::instance->SUBTRACT_FROM_TUB_VALUE(0.1f)
//   EconomyHandler::instance->GET_SET_STARS_VALUE(-5)      an addition may be negative
// A care meter takes an addition only while it is below 1 and is never clamped, so a raise can
// leave it slightly above 1 until something lowers it. Stars and counts always add. Subtractions
// have no bound either way: callers check the balance before they spend.
// Where a room holds an item kind rather than a property name, itemCount(kind), addItems(kind, n)
// and subtractItems(kind, n) reach the same stored count.
//
// Nothing is cached: every read goes to the preference store and every change is written there at
// once, so nothing needs saving when the game closes. A sum stops at kMostCount. Saved progress
// passes the same guards when the store wakes: a count below 0 or above kMostCount is put back
// in range, with a log line, before any room reads it.
//
// One store lives for the whole run. The first one to wake becomes `instance` and is kept across
// scene loads; a store that wakes while another is alive removes itself, so a scene that carries
// one can be visited again and again.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/EconomyTable.h"
#include "game/core/GameConstants.h"

namespace game {

class EconomyHandler : public eng::Component {
  public:
    /// The store of the running game; empty before the first one wakes and after it is destroyed.
    static inline eng::Ref<EconomyHandler> instance;

    // Seconds in which a need's icon drains from its level to 0 during one room visit. Bodily
    // needs come back soonest, rest and health slowest; each lasts a few minutes in a room, so a
    // child can finish one activity without the other icons emptying under them.
    float handWashTimer = 240.0f;
    float kitchenTimer = 270.0f;
    float toiletTimer = 300.0f;
    float playAreaTimer = 330.0f;
    // Also the time over which dirt fades in on the unicorn.
    float tubTimer = 360.0f;
    float sleepingTimer = 480.0f;
    float medicalTimer = 600.0f;
    // Stars paid for each completed activity; a multiple of 5 because the star counter ticks in 5s.
    int numberOfStarsToAdded = 10;
    /// The most a count holds: the star counter's pill shows five digits.
    static constexpr int kMostCount = 99999;

    void awake() override;

#define GAME_ECONOMY_DECLARE_METER(property, subtract, key) \
    float property() const;                                 \
    void property(float value);                             \
    void subtract(float valueToRemove);
    GAME_ECONOMY_METERS(GAME_ECONOMY_DECLARE_METER)
#undef GAME_ECONOMY_DECLARE_METER

#define GAME_ECONOMY_DECLARE_COUNT(property, subtract, key, parameter) \
    int property() const;                                              \
    void property(int value);                                          \
    void subtract(int parameter);
    GAME_ECONOMY_COUNTS(GAME_ECONOMY_DECLARE_COUNT)
#undef GAME_ECONOMY_DECLARE_COUNT

    /// The stored count of an item kind (SoapNumber::ONE is GET_SET_SOAP_1_VALUE); 0 for a bad
    /// kind.
    template <ItemKind Kind>
    int itemCount(Kind kind) const {
        return readCount(GameConstants::preferenceKey(kind));
    }
    /// Adds n (which may be negative) to an item kind's count; a bad kind changes nothing.
    template <ItemKind Kind>
    void addItems(Kind kind, int n) {
        addToCount(GameConstants::preferenceKey(kind), n);
    }
    /// Takes n from an item kind's count, with no floor; a bad kind changes nothing.
    template <ItemKind Kind>
    void subtractItems(Kind kind, int n) {
        subtractFromCount(GameConstants::preferenceKey(kind), n);
    }

    /// While one lives, meter changes gather here and reach the store as one durable write
    /// when it goes (leaving a room writes all seven meters back at once).
    class MeterBatch {
      public:
        MeterBatch();
        ~MeterBatch();
        MeterBatch(const MeterBatch&) = delete;
        MeterBatch& operator=(const MeterBatch&) = delete;

      private:
        friend class EconomyHandler;
        void keep(std::string_view key, float value);
        std::vector<std::pair<std::string, float>> changes;
        MeterBatch* outer;
    };

  private:
    static inline MeterBatch* batch_ = nullptr;
    static void writeMeter(Literal key, float value);
    static float readMeter(Literal key);
    static void addToMeter(Literal key, float value);
    static void subtractFromMeter(Literal key, float valueToRemove);
    static int readCount(Literal key);
    static void addToCount(Literal key, int value);
    static void subtractFromCount(Literal key, int countToRemove);
};

}  // namespace game
