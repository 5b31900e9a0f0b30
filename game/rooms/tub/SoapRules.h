#pragma once
// What a room other than the tub makes of its soap: the hand wash's manager takes the soap's
// pick-up, its touches and its release, while the soap itself still lathers, slides back and
// sounds as it does in the tub. A room's manager implements this to take a soap marked as its own
// (Soap::isHandWashScene).
namespace eng {
struct Collision2D;
}

namespace game {

class Soap;

class SoapRules {
  public:
    /// The soap is picked up (before the soap's own pick-up).
    virtual void soapPickedUp(Soap& soap) = 0;
    /// Something entered the soap's collider.
    virtual void soapTouched(Soap& soap, eng::Collision2D& collision) = 0;
    /// The soap is let go (before the soap's own release).
    virtual void soapReleased(Soap& soap) = 0;

  protected:
    ~SoapRules() = default;
};

}  // namespace game
