#pragma once
// The doctor's room. The unicorn comes in sad and teary with its ailments showing; on the first
// visit a hand slides from the towel, the first instrument, to the unicorn. The room's task bar
// shows how far the current treatment has come.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/framework/GameManager.h"
#include "game/kit/HintSource.h"

namespace game {

class InstumentManager;

class MedicalAreaManager : public GameManager, public HintSource {
  public:
    /// Where the first visit's sliding hand starts.
    eng::Ref<eng::GameObject> towel;
    /// The task bar of the current treatment; its parent is the bar's frame.
    eng::Ref<eng::Image> fillBar;
    /// The chain of instruments, which knows the one in use.
    eng::Ref<InstumentManager> instruments;

    /// The store key that says the first visit's hand has been shown.
    static std::string firstVisitKey();

    void startGame() override;
    void activeTaskBar();
    void disableTaskBar();
    void setFillBarOfTaskToZero();
    /// A stuck child is shown the instrument the treatment is at.
    eng::Transform* hintTarget(const std::string& step) override;

  private:
    eng::GameObject* taskBarFrame() const;
};

}  // namespace game
