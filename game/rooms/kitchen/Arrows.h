#pragma once
// The two arrows of a paged panel. An arrow stops answering when it is pressed at the end it
// points to, not when the last page is reached.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

class Arrows : public eng::Component {
  public:
    /// 0 left, 1 right.
    std::vector<eng::Ref<eng::Button>> arrows;
    std::vector<eng::Ref<eng::GameObject>> windows;
    int windowCount = 0;

    void clickOnArrows(bool isLeft);

  private:
    void showPage();
    void setInteractable(size_t arrow, bool on);
};

}  // namespace game
