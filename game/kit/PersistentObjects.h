#pragma once
// The objects that live for the whole run (the economy store, and later the day counter and the
// ads facade). Every scene builder calls this, so whichever scene opens first makes them; it
// also turns the sound and music knobs to the player's stored levels.
namespace game {

void ensurePersistentObjects();

}  // namespace game
