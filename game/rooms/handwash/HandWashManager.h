#pragma once
// The hand wash: the unicorn's hands over a basin. Two seconds after the room opens the soap
// slides onto the basin; rubbed over the hands it covers them in bubbles while the task bar shows
// how many; a tap on the basin runs the water, the hands go under it, the bubbles fade and the
// hand-wash meter rises; when the washing is over the basin turns off and the room pays its
// stars. The first visit is a lesson with the hand: soap to the hands, then (the basin locked
// until the bubbles cover the hands) the basin.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/framework/GameManager.h"
#include "game/kit/HintSource.h"
#include "game/rooms/tub/SoapRules.h"

namespace game {

class HandWashManager : public GameManager, public SoapRules, public HintSource {
  public:
    /// The soap comes this long after the room opens.
    static constexpr float kSoapDelay = 2.0f;
    /// The soap's slide onto the basin, and each half of its pop.
    static constexpr float kSoapArriveSeconds = 0.3f;
    static constexpr float kSoapPopSeconds = 0.3f;
    static constexpr float kSoapPop = 1.1f;
    /// Share of soaped spots at which the hand points at the basin.
    static constexpr float kFullBar = 0.95f;
    /// More soaped spots than this show the finger at the basin on later visits.
    static constexpr int kHintSpots = 58;
    /// The first soap contact of a visit sets the meter to this.
    static constexpr float kSoapRaise = 0.2f;

    /// The soap (its Soap is marked as being in this room).
    eng::Ref<eng::GameObject> soap;
    /// Element 0: the soap's place on the basin.
    std::vector<eng::Ref<eng::GameObject>> soapInOutPos;
    /// 0 and 1: the soap lesson's slide (soap to hands); 2: where the hand points for the basin;
    /// 3: the basin's touch area, locked from the soap lesson until the basin lesson.
    std::vector<eng::Ref<eng::GameObject>> positionsOfTutorial;
    /// The soap's task bar; its parent is the bar's frame.
    eng::Ref<eng::Image> fillBar;
    /// The bubble spots on the hands, each with a SoapBubles.
    std::vector<eng::Ref<eng::Image>> bubles;
    float numberOfBubles = 0.0f;
    float soapBarStatus = 0.0f;
    /// The finger at the basin, on later visits once the hands are soaped.
    eng::Ref<eng::GameObject> fing;
    /// The soap's slide onto its dish.
    eng::Ref<eng::AudioSource> soapArriveSound;

    /// Instead of the base scene start: the hands' colours, the HUD, the soap after kSoapDelay,
    /// the music, no backdrop.
    void startGame() override;
    void removeDirtOnHandWash() override;

    void PlaceSoapOnBasion();
    void setSoapTaskBar();
    void activeTaskBar();
    void disableTaskBar();
    void playTutorialOfBaison();
    /// Every spot forgets it was soaped.
    void setSoapValueOff();
    void setFillBarOfTaskToZero();
    /// Bound to nothing the hand wash does; kept for the scene's bindings.
    void DOThis() {}

    void soapPickedUp(Soap& soap) override;
    void soapTouched(Soap& soap, eng::Collision2D& collision) override;
    void soapReleased(Soap& soap) override;

    /// A stuck child is shown the soap until the hands are covered, then the basin.
    eng::Transform* hintTarget(const std::string& step) override;

  private:
    void setTaskBarShown(bool shown);
    eng::Image* basinTouchArea() const;
};

}  // namespace game
