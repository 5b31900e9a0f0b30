#pragma once
// A room's manager that follows its tissues: the kitchen shows how much dirt is left while a
// paper is held, and the first paper teaches wiping. A room without one lets its papers be.
namespace game {

class TissueWatcher {
  public:
    virtual ~TissueWatcher() = default;
    /// A paper leaves the box for the first time, before the box makes the next one.
    virtual void tissueFirstPicked() = 0;
    /// A paper is picked up (each time).
    virtual void tissuePicked() = 0;
    /// A held paper is let go.
    virtual void tissueReleased() = 0;
};

}  // namespace game
