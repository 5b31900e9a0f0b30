#pragma once
// Every physics layer the game uses, in one table, so no two rooms give one number two meanings.
// A layer is a bit of a collider's mask (0..31); items and holders stay on the default layer.
#include <cstdint>

namespace game::layers {

inline constexpr int Default = 0;
/// The lather spots on the unicorn in the tub: the only thing the shower's water hits.
inline constexpr int Lather = 8;
/// The bath bombs' floating effects (monsters, sweets) that a tap can pop.
inline constexpr int BathEffects = 9;

/// The mask of one layer, for point queries and particle collisions.
constexpr std::uint32_t mask(int layer) {
    return 1u << layer;
}

}  // namespace game::layers
