#pragma once
// The doctor's room. The unicorn comes in sad and teary with its ailments showing; on the first
// visit a hand slides from the towel, the first instrument, to the unicorn. The room's task bar
// shows how far the current treatment has come.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/framework/GameManager.h"

namespace game {

class MedicalAreaManager : public GameManager {
  public:
    /// Where the first visit's sliding hand starts.
    eng::Ref<eng::GameObject> towel;
    /// The task bar of the current treatment; its parent is the bar's frame.
    eng::Ref<eng::Image> fillBar;

    /// The store key that says the first visit's hand has been shown.
    static std::string firstVisitKey();

    void startGame() override;
    void activeTaskBar();
    void disableTaskBar();
    void setFillBarOfTaskToZero();

  private:
    eng::GameObject* taskBarFrame() const;
};

}  // namespace game
