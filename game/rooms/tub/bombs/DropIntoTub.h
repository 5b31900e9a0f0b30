#pragma once
// What the sweets and the oranges of a bath bomb share: they splash into the tub one by one.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"

namespace game::dropIntoTub {

using Items = std::vector<eng::Ref<eng::GameObject>>;

/// Seconds of splashing before the first item shows, and between two items.
inline constexpr float kFirstDelay = 2.0f;
inline constexpr float kBetweenItems = 0.2f;

/// Hides every item: what the last bomb dropped goes before the new drop begins.
void hideAll(const Items& items);
/// The splash plays; after kFirstDelay the items show one every kBetweenItems, each with a
/// one-shot of landSound on sound (silent without one); then the splash stops.
eng::Routine drop(Items items, eng::Ref<eng::ParticleSystem> splash,
                  eng::Ref<eng::AudioSource> sound, eng::AudioClip landSound);

}  // namespace game::dropIntoTub
