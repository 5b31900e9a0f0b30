/*
 * Turns item kinds into their stored keys and names, and assembles preference keys that have a
 * variable part. The header's row lists, which also generate the enumerations, are expanded here
 * into one constant table per kind, so an enum value doubles as its row index. Both lookups go
 * through one range-checked function, and the key builders share one plain concatenation.
 */
#include "game/core/GameConstants.h"

#include <SDL.h>

#include <iterator>

namespace game::GameConstants {
namespace {

struct KindRow {
    Literal name;
    Literal key;
};

template <class Kind>
struct KindTable;

// Stringifies the member but leaves the key as an identifier, so a row naming an undeclared key
// constant fails to compile.
#define GAME_KIND_ROW(member, key) KindRow{#member, key},
#define GAME_KIND_TABLE(Kind, ROWS)                              \
    template <>                                                  \
    struct KindTable<Kind> {                                     \
        static constexpr KindRow rows[] = {ROWS(GAME_KIND_ROW)}; \
        static constexpr const char* enumeration = #Kind;        \
    };
GAME_KIND_TABLE(SoapNumber, GAME_SOAP_NUMBERS)
GAME_KIND_TABLE(EATINGTHINGS, GAME_EATING_THINGS)
GAME_KIND_TABLE(JuiceThings, GAME_JUICE_THINGS)
GAME_KIND_TABLE(BOMBEFFECT, GAME_BOMB_EFFECTS)
#undef GAME_KIND_TABLE
#undef GAME_KIND_ROW

// A kind is often a value cast from a scene-set int, so an unknown one is reported, not trusted.
template <class Kind>
const KindRow* rowOf(Kind kind) {
    using Table = KindTable<Kind>;
    const auto value = static_cast<std::int32_t>(kind);
    // Both bounds matter because the value is signed: SoapNumber has eight rows, so 0 to 7 pass
    // while -1 and 8 are logged and give nullptr.
    if (value >= 0 && value < static_cast<std::int32_t>(std::size(Table::rows)))
        return &Table::rows[value];
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%d is not a member of %s", value,
                 Table::enumeration);
    return nullptr;
}

std::string joined(std::string_view head, std::string_view tail) {
    std::string key;
    key.reserve(head.size() + tail.size());
    key += head;
    key += tail;
    return key;
}

}  // namespace

std::string wardrobeKey(Literal slotKey, int characterNumber) {
    // The inner string is a temporary that lives until the full expression ends, so the view taken
    // of it stays valid while the outer call copies it.
    return joined(joined(slotKey, selectedCharacterAsset), std::to_string(characterNumber));
}

std::string subStepKey(Literal tutorialKey, Literal suffix) {
    return joined(tutorialKey, suffix);
}

std::string subStepKey(Literal tutorialKey, int step) {
    return joined(tutorialKey, std::to_string(step));
}

std::string towelSubStepKey(Literal suffix) {
    return joined(std::to_string(playTowelTutorialAnim), suffix);
}

std::string dailyKey(Literal prefix, int day) {
    return joined(prefix, std::to_string(day));
}

template <ItemKind Kind>
Literal preferenceKey(Kind kind) {
    const KindRow* row = rowOf(kind);
    return row ? row->key : Literal{};
}

template <ItemKind Kind>
Literal memberName(Kind kind) {
    const KindRow* row = rowOf(kind);
    return row ? row->name : Literal{};
}

// The template bodies are visible only in this source file, so a new item kind needs both
// instantiations here, besides its table and its place in ItemKind, or callers elsewhere fail to
// link.
template Literal preferenceKey(SoapNumber);
template Literal preferenceKey(EATINGTHINGS);
template Literal preferenceKey(JuiceThings);
template Literal preferenceKey(BOMBEFFECT);
template Literal memberName(SoapNumber);
template Literal memberName(EATINGTHINGS);
template Literal memberName(JuiceThings);
template Literal memberName(BOMBEFFECT);

}  // namespace game::GameConstants
