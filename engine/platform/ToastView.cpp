/*
 * Shows one toast message at a time on a panel that fades in and out. awake() builds the panel and
 * label, makes them transparent and registers a presenter with Platform, so showToast() leads to
 * show(). That restarts the clock, and update() turns the elapsed time into alpha until the
 * duration is over.
 */
#include "engine/platform/ToastView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"

namespace eng {
namespace {
constexpr float kFadeIn = 0.2f, kFadeOut = 0.3f;
constexpr float kBottomY = -400.0f;  // canvas units
}  // namespace

ToastView* ToastView::create() {
    GameObject* root = GameObject::create("Toasts");
    Engine::get().scenes().dontDestroyOnLoad(*root);
    root->addComponent<Canvas>();
    return root->addComponent<ToastView>();
}

void ToastView::awake() {
    GameObject* panel = GameObject::create("Toast Panel", &transform());
    panel->transform().setLocalPosition({0.0f, kBottomY, 0.0f});
    Image* image = panel->addComponent<Image>();
    image->sprite = Sprite::load("art/engine/toast.svg");
    image->setNativeSize();
    image->raycastTarget = false;  // a toast never swallows a tap
    GameObject* label = GameObject::create("Toast Text", &panel->transform());
    Text* text = label->addComponent<Text>();
    text->size = {860.0f, 110.0f};
    text->fontSize = 52.0f;
    text->color = Color::hex(0xFFFFFF);
    panel_ = image;
    label_ = text;
    setAlpha(0.0f);
    // Platform keeps the callback, so it holds a Ref and tests it instead of relying on a bare
    // this.
    Ref<ToastView> self(this);
    Platform::get().toastPresenter = [self](const std::string& message, float seconds) {
        if (self) self->show(message, seconds);
    };
}

void ToastView::onDestroy() {
    Platform::get().toastPresenter = nullptr;
}

void ToastView::show(const std::string& text, float seconds) {
    if (label_) label_->text = text;
    // There is no queue: a new message replaces the current one at once and starts its fade from
    // the beginning.
    shownFor_ = 0.0f;
    duration_ = seconds;
    transform().setAsLastSibling();
}

bool ToastView::visible() const {
    return shownFor_ < duration_;
}

const std::string& ToastView::currentText() const {
    static const std::string none;
    return label_ ? label_->text : none;
}

void ToastView::update() {
    if (!visible()) return;
    shownFor_ += Engine::get().time().unscaledDeltaTime();
    float fadeIn = std::min(1.0f, shownFor_ / kFadeIn);
    // For a 2 s toast, alpha is 0.5 at 0.1 s (0.1 / 0.2) and again at 1.85 s (0.15 / 0.3). The
    // clamp makes the update that passes the end set exactly 0, which matters because later
    // updates return early and would leave any remainder on screen.
    float fadeOut = std::clamp((duration_ - shownFor_) / kFadeOut, 0.0f, 1.0f);
    setAlpha(std::min(fadeIn, fadeOut));
}

void ToastView::setAlpha(float a) {
    if (panel_) panel_->color.a = a;
    if (label_) label_->color.a = a;
}

}  // namespace eng
