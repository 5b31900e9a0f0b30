/*
 * Builds the full-screen card, freezes the game's time scale while it counts down, and reports
 * once how it ended. open creates the root and calls build; the caller sets onWatched and onClosed
 * on the card it gets back. update then drives the countdown and the star on unscaled time.
 * Running out, the close button and destruction from outside all meet in end, where ended_ lets
 * only the first through.
 */
#include "game/services/networks/RewardedVideoCard.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

namespace game {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Image;
using eng::Vec3;

// Layout in canvas units (1920 x 1080, origin at the centre, y up).
constexpr Vec3 kStageAt{0.0f, 10.0f, 0.0f};
constexpr Vec3 kShadowAt{0.0f, -200.0f, 0.0f};
constexpr float kMascotRestY = -60.0f;  // the star's centre when it touches the floor
constexpr Vec3 kBadgeAt{-730.0f, 420.0f, 0.0f};
constexpr Vec3 kCountdownAt{790.0f, -390.0f, 0.0f};
constexpr Vec3 kCloseAt{840.0f, 420.0f, 0.0f};
// One hop of the star: up and down in this many seconds, this high, squashed a little on landing.
constexpr float kHopSeconds = 1.1f, kHopHeight = 150.0f, kSquash = 0.12f, kSway = 6.0f;

Image* picture(const char* name, eng::Transform& parent, Vec3 at, const std::string& art,
               const eng::ColorTokens& tokens = {}) {
    GameObject* o = GameObject::create(name, &parent);
    o->transform().setLocalPosition(at);
    Image* image = o->addComponent<Image>();
    image->sprite = eng::Sprite::load(art, tokens);
    image->setNativeSize();
    // Pictures let touches pass by default; build turns this on for the backdrop and the close
    // cross alone.
    image->raycastTarget = false;
    return image;
}

eng::Text* label(const char* name, eng::Transform& parent, float fontSize, float outline,
                 eng::Vec2 size) {
    GameObject* o = GameObject::create(name, &parent);
    eng::Text* text = o->addComponent<eng::Text>();
    text->fontSize = fontSize;
    text->color = Color::hex(0xFFFFFF);
    text->outlineWidth = outline;
    text->size = size;
    return text;
}

}  // namespace

RewardedVideoCard* RewardedVideoCard::open(const Look& look, float seconds) {
    GameObject* root = GameObject::create("Rewarded Video");
    // Kept across loads, so a scene change behind the video cannot cut it off, and last among the
    // kept objects, so it is drawn over them and takes touches before them.
    eng::Engine::get().scenes().dontDestroyOnLoad(*root);
    root->transform().setAsLastSibling();
    root->addComponent<eng::Canvas>();
    RewardedVideoCard* card = root->addComponent<RewardedVideoCard>();
    card->build(look, seconds);
    return card;
}

void RewardedVideoCard::build(const Look& look, float seconds) {
    // A negative length counts as 0, and such a card ends as watched on its first update.
    seconds_ = remaining_ = std::max(seconds, 0.0f);
    eng::Time& time = eng::Engine::get().time();
    // Read before the freeze, so end can restore whatever scale the game had, which need not be 1.
    heldTimeScale_ = time.timeScale();
    time.setTimeScale(0.0f);

    eng::Transform& root = transform();
    Image* backdrop = picture("Backdrop", root, {}, "art/ads/backdrop.svg",
                              {{"light", look.light}, {"deep", look.deep}});
    backdrop->raycastTarget = true;  // nothing behind the video can be pressed
    picture("Stage", root, kStageAt, "art/ads/stage.svg");
    shadow_ = &picture("Mascot Shadow", root, kShadowAt, "art/ads/mascot_shadow.svg")->gameObject();
    mascot_ = &picture("Mascot", root, {0.0f, kMascotRestY, 0.0f}, "art/ads/star_mascot.svg")
                   ->gameObject();

    Image* badge = picture("Ad Badge", root, kBadgeAt, "art/ads/ad_badge.svg");
    eng::Text* ad = label("Ad Word", badge->transform(), 104.0f, 9.0f, badge->size);
    ad->text = "AD";

    Image* track = picture("Countdown", root, kCountdownAt, "art/ads/ring_track.svg");
    Image* ring = picture("Ring", track->transform(), {}, "art/ads/ring.svg");
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = static_cast<int>(Image::FillOrigin::Top);
    ring_ = ring;
    number_ = label("Seconds", track->transform(), 86.0f, 7.0f, track->size);

    Image* cross = picture("Close", root, kCloseAt, "art/ads/close.svg");
    cross->size = {kCloseSize, kCloseSize};
    cross->raycastTarget = true;
    eng::Button* button = cross->gameObject().addComponent<eng::Button>();
    button->targetGraphic = cross;
    // A Ref, so a press arriving after the card is gone does nothing.
    eng::Ref<RewardedVideoCard> self(this);
    button->onClick.addListener([self] {
        if (self) self->closeEarly();
    });
    close_ = button;
    showTime();
}

// Rounds up, so 4.2 seconds left shows 5 and 0 appears only at the end. The small subtraction
// keeps float noise from showing a number too high: 4.00005 gives 4, not 5.
int RewardedVideoCard::countdownNumber() const {
    return static_cast<int>(std::ceil(remaining_ - 1e-4f));
}

eng::Button* RewardedVideoCard::closeButton() const {
    return close_.get();
}

eng::Image* RewardedVideoCard::ring() const {
    return ring_.get();
}

void RewardedVideoCard::showTime() {
    // The share of time left: 2 of 5 seconds fills 0.4 of the ring. A zero-length video would
    // divide by zero, so it shows an empty ring.
    if (ring_) ring_->fillAmount = seconds_ > 0.0f ? remaining_ / seconds_ : 0.0f;
    if (number_) number_->text = std::to_string(countdownNumber());
}

void RewardedVideoCard::update() {
    if (ended_) return;
    // Unscaled, because build set the time scale to 0 and scaled time would never finish the
    // countdown.
    float dt = eng::Engine::get().time().unscaledDeltaTime();
    age_ += dt;
    remaining_ = std::max(0.0f, remaining_ - dt);
    showTime();

    // The absolute sine gives one hop per kHopSeconds: 0 at age 0, 1 at 0.55 s, 0 again at 1.1 s.
    // The star's centre thus moves between y -60 and 90.
    float hop = std::fabs(std::sin(std::numbers::pi_v<float> * age_ / kHopSeconds));
    float landing = std::max(0.0f, 1.0f - hop / 0.2f);  // 1 on the floor, 0 once well up
    if (mascot_) {
        eng::Transform& star = mascot_->transform();
        star.setLocalPosition({0.0f, kMascotRestY + kHopHeight * hop, 0.0f});
        // Widens as it flattens: 1.12 by 0.88 on the floor, 1.06 by 0.94 at hop 0.1, and unchanged
        // from hop 0.2 up.
        star.setLocalScale({1.0f + kSquash * landing, 1.0f - kSquash * landing, 1.0f});
        // Leans one way on one hop and the other way on the next.
        star.setLocalRotationZ(kSway * std::sin(std::numbers::pi_v<float> * age_ / kHopSeconds));
    }
    if (shadow_) {
        // Full size with the star on the floor, shrinking to 0.55 at the top of the hop.
        float s = 1.0f - 0.45f * hop;
        shadow_->transform().setLocalScale({s, s, 1.0f});
    }
    // Comes after showTime, so the ring is empty and the number 0 by the time the card ends.
    if (remaining_ <= 0.0f) end(true);
}

void RewardedVideoCard::closeEarly() {
    end(false);
}

// Covers a card destroyed from outside: the time scale is still restored and the close reported.
// After an ordinary end this call returns at once.
void RewardedVideoCard::onDestroy() {
    end(false);
}

void RewardedVideoCard::end(bool watched) {
    if (ended_) return;
    // Set before the destroy below, since onDestroy calls back into end and must not report twice.
    ended_ = true;
    if (eng::Engine* engine = eng::Engine::current()) engine->time().setTimeScale(heldTimeScale_);
    // Moved to a local and called last, so the report depends on no member of a card already given
    // up for destruction. Just one of the two callbacks is used; clearing both releases what they
    // captured.
    std::function<void()> report = std::move(watched ? onWatched : onClosed);
    onWatched = nullptr;
    onClosed = nullptr;
    GameObject::destroy(&gameObject());
    if (report) report();
}

}  // namespace game
