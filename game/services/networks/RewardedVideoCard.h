#pragma once
// The full-screen card a rewarded video plays on. It is plainly an advert: a big "AD" badge in the
// corner, a star that bounces on a little stage, and a countdown shown as a number in a ring that
// empties. Running to the end calls onWatched; the X in the corner (120 canvas units) ends it early
// and calls onClosed. Either way the card then goes away. It swallows every touch, plays on
// unscaled time and holds the game's time scale at 0 while it is open, so the rooms behind it
// (their meters above all) wait for the child to come back.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class RewardedVideoCard : public eng::Component {
  public:
    /// The backdrop's two colours ("#RRGGBB"), one pair per ad network.
    struct Look {
        std::string light, deep;
    };
    static constexpr float kCloseSize = 120.0f;

    /// Opens a card over everything that plays for seconds of unscaled time.
    static RewardedVideoCard* open(const Look& look, float seconds);

    /// Called once when the countdown reaches its end.
    std::function<void()> onWatched;
    /// Called once when the video is ended early (the X, or the card going away).
    std::function<void()> onClosed;

    void update() override;
    void onDestroy() override;

    /// Ends the video without its reward; nothing once it has ended.
    void closeEarly();
    /// The whole seconds the countdown shows (5, 4, ... 1).
    int countdownNumber() const;
    eng::Button* closeButton() const;
    eng::Image* ring() const;

  private:
    void build(const Look& look, float seconds);
    void showTime();
    void end(bool watched);

    float seconds_ = 0.0f, remaining_ = 0.0f, age_ = 0.0f;
    float heldTimeScale_ = 1.0f;
    bool ended_ = false;
    eng::Ref<eng::Image> ring_;
    eng::Ref<eng::Text> number_;
    eng::Ref<eng::Button> close_;
    eng::Ref<eng::GameObject> mascot_, shadow_;
};

}  // namespace game
