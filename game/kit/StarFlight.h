#pragma once
// The stars a purchase costs, flying off the shop entry to the HUD's star counter: each pops at
// the entry, then shrinks on its way; the next follows when the last has popped.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace game {

struct StarFlight {
    /// The hidden star every flying star is a copy of, and the layer they fly in.
    eng::Ref<eng::GameObject> starClone, layer;
    /// Where they pop and where they land.
    eng::Ref<eng::GameObject> from, to;
    /// Called as each star pops (a star lock plays the counter's tick here); may be empty.
    std::function<void()> eachStar = {};
};

/// Flies count stars (none when a piece is missing), then calls done (the counter's tick).
eng::Routine flyStars(StarFlight flight, int count, std::function<void()> done);

}  // namespace game
