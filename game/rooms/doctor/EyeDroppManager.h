#pragma once
// Both eyes for the eye dropper: a release goes to the first eye it is over, and each finished
// eye points the dropper at the next one; after the last the dropper's work is done.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

class EyesDrops;
class MedicalInstrument;

class EyeDroppManager : public eng::Component {
  public:
    /// In the order they are treated.
    std::vector<eng::Ref<EyesDrops>> eyesDrops;
    /// The eye dropper.
    eng::Ref<MedicalInstrument> medicalInstrument;

    /// Treats the first armed eye with the instrument, which then aims at it; false for none.
    bool sendInstrumentOnDisease(MedicalInstrument& instrument);
    /// Aims the dropper at the next untreated eye, or ends its work when both are done.
    void eyeDropsDone();
};

}  // namespace game
