#pragma once
// Draws the newest toast over everything: a rounded plum panel with white text near the bottom of
// the screen, fading in and out on unscaled time so it shows while the game is paused too.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class Image;
class Text;

class ToastView : public Component {
  public:
    /// Creates the view in the persistent scene, above every other object.
    static ToastView* create();

    void awake() override;
    void update() override;
    void onDestroy() override;
    void show(const std::string& text, float seconds);

    bool visible() const;
    const std::string& currentText() const;

  private:
    void setAlpha(float a);
    Ref<Image> panel_;
    Ref<Text> label_;
    float shownFor_ = 0.0f, duration_ = 0.0f;
};

}  // namespace eng
