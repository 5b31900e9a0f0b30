#pragma once
// A bar of soap in its dish. Rubbed over the unicorn it lathers the spots it touches and raises
// the bath meter once; after its third full pass it is used up on the next release. The dish is
// the unit the shelf copies and destroys; the soap is its first child. In the hand wash the room's
// manager (a SoapRules) decides what its pick-up, touches and release do.
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/render/Sprite.h"
#include "game/core/GameConstants.h"
#include "game/rooms/tub/TubSceneThings.h"

namespace game {

class SoapRules;

class Soap : public TubSceneThings, public eng::ICollisionHandler2D {
  public:
    /// Full passes after which the next release uses the soap up.
    static constexpr int kPassesPerSoap = 3;

    SoapNumber soapNumber = SoapNumber::ONE;
    /// The look the lather spots take from this soap.
    eng::Sprite bubleSprite;
    /// The soap is in the hand-wash room: the room's SoapRules take its events.
    bool isHandWashScene = false;
    /// Colour of the burst when the soap is used up.
    eng::Color colorOfSoap{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Ref<eng::AudioSource> soapRubbing;
    /// This soap has raised the meter in this visit.
    bool isValuesIncreased = false;
    int soapAttemps = 0;
    bool isSoapFinished = false;
    /// A full pass has been counted during the current hold.
    bool isSoapApplied = false;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    void onCollisionEnter2D(eng::Collision2D& collision) override;

    void makeClonesOfRemaingItems() override;
    void itemBought() override;
    void itemUsed(int numberOfItems) override;
    void placeItemOnOriginalPosition() override;
    /// The dish the soap sits in.
    eng::GameObject& shelfUnit() override;

    /// Uses the soap up after its third pass, unless the shower lesson runs.
    void destroySoap();
    void playSoapRubSound();

  private:
    /// The rules of the room the soap is marked for, or null in the tub.
    SoapRules* roomRules() const;
    /// The soap's own pick-up and release, in every room.
    void pickUp(eng::PointerEventData& e);
    void letGo();
};

}  // namespace game
