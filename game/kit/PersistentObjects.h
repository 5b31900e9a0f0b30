#pragma once
// The objects that live for the whole run (the economy store, and later the day counter and the
// ads facade). Every scene builder calls this, so whichever scene opens first makes them.
namespace game {

void ensurePersistentObjects();

}  // namespace game
