/*
 * Shows a sum over the whole screen and holds a callback back until the sum is answered. ask()
 * makes the one gate on first use and hands the callback to open(), which draws the numbers and
 * shows the veil. Each key tap goes through press(), which waits for more digits, shuts the gate
 * on a wrong one, or runs the callback. Whether a question is open is read from the veil's active
 * state, so hiding the veil is what ends a question.
 */
#include "game/kit/GrownUpsGate.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/layout/Layout.h"
#include "engine/render/Canvas.h"
#include "game/kit/UiParts.h"

namespace game {
namespace {

constexpr const char* kLayout = "art/gate/layout.toml";
const eng::Color kInk = eng::Color::hex(0x5B3A5E);

// The sum's numbers are whole tens, so their total (a hundred or more) takes three keys: a
// child mashing the pad hits it about once in a thousand tries, a reading adult at once.
const std::array<const char*, 10> kTensWords = {"zero",  "ten",   "twenty",  "thirty", "forty",
                                                "fifty", "sixty", "seventy", "eighty", "ninety"};

}  // namespace

void GrownUpsGate::ask(std::function<void()> pass) {
    if (!instance) {
        eng::GameObject* root = eng::GameObject::create("Grown-ups Gate");
        eng::Engine::get().scenes().dontDestroyOnLoad(*root);
        root->addComponent<eng::Canvas>();
        root->addComponent<GrownUpsGate>();
    }
    // Tested again because awake() is what sets instance; with no gate there the callback is
    // dropped unrun.
    if (instance) instance->open(std::move(pass));
}

bool GrownUpsGate::isOpen() {
    return instance && instance->veil_ && instance->veil_->activeSelf();
}

void GrownUpsGate::awake() {
    // A second gate removes itself before building anything, and onDestroy() then leaves instance
    // pointing at the first.
    if (instance && instance.get() != this) {
        eng::GameObject::destroy(&gameObject());
        return;
    }
    instance = this;
    const eng::Layout layout = eng::Layout::load(kLayout);
    const eng::LayoutObjects objects = layout.build(transform());
    veil_ = objects.object("Gate Veil");
    if (!veil_) return;  // the layout's fault is logged; the gate then lets nothing through
    // In tens: the words go up to ninety.
    smallest_ = std::clamp(layout.integerValue("smallestNumber"), 0, 9);
    // Capping smallest_ at 9 keeps smallest_ + 1 within 10, as std::clamp needs a low bound no
    // higher than its high one. An end of 10 is one past the last index of kTensWords.
    numberEnd_ = std::clamp(layout.integerValue("numberEnd"), smallest_ + 1, 10);
    smallestTotal_ = layout.integerValue("smallestTotal");

    // A tap beside the panel answers nothing and closes; the panel itself only swallows taps.
    ui::button(objects.image("Gate Veil"),
               ui::with(this, [](GrownUpsGate& g) { g.shut(g.wrongSound_); }));
    ui::button(objects.image("Gate Panel"), {});
    close_ = &ui::button(objects.image("Gate Close"),
                         ui::with(this, [](GrownUpsGate& g) { g.shut(g.wrongSound_); }))
                  ->gameObject();

    const eng::Vec2 questionBox = layout.sizeValue("questionBox");
    ui::label(*objects.transform("Gate Title"), {}, layout.textValue("title"),
              layout.value("titleSize"), questionBox, kInk);
    questionText_ = ui::label(*objects.transform("Gate Question"), {}, "",
                              layout.value("questionSize"), questionBox, kInk);
    eng::GameObject* answer = objects.object("Gate Answer");
    answerText_ = ui::label(answer->transform(), {}, "", layout.value("answerSize"),
                            answer->getComponent<eng::Image>()->size, kInk);

    eng::Transform* keys = objects.transform("Gate Keys");
    const std::vector<eng::Vec3>& places = layout.points("keys");
    // The position in the layout's list decides the digit, and key() uses the same index to find
    // the key again. Fewer than ten places give fewer keys.
    for (int digit = 0; digit < int(places.size()) && digit < 10; ++digit) {
        eng::Image* art = ui::picture("Key " + std::to_string(digit), *keys, places[digit],
                                      "art/gate/gate_key.svg", true);
        ui::button(art, ui::with(this, [digit](GrownUpsGate& g) { g.press(digit); }));
        ui::label(art->transform(), {}, std::to_string(digit), layout.value("keySize"), art->size,
                  kInk);
        keys_.emplace_back(&art->gameObject());
    }

    sound_ = ui::sfxSource(gameObject(), "gate/gate_key.sfx");
    // The voice has a source of its own because play() swaps the clip on sound_, so a key sound
    // would replace the spoken line.
    voice_ = ui::child("Voice", transform())->addComponent<eng::AudioSource>();
    keySound_ = ui::sfx("gate/gate_key.sfx");
    wrongSound_ = ui::sfx("gate/gate_wrong.sfx");
    rightSound_ = ui::sfx("gate/gate_right.sfx");
    openSound_ = ui::sfx("gate/gate_open.sfx");
    askVoice_ = eng::AudioClip::load("audio/voices/ask_a_grown_up.wav");
    veil_->setActive(false);
}

void GrownUpsGate::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

eng::GameObject* GrownUpsGate::key(int digit) const {
    return digit >= 0 && digit < int(keys_.size()) ? keys_[digit].get() : nullptr;
}

void GrownUpsGate::open(std::function<void()> pass) {
    if (!veil_) return;
    eng::Random& random = eng::Engine::get().random();
    const int first = random.range(smallest_, numberEnd_);
    // The low bound lifts the second number until the sum reaches smallestTotal_: with 10 there
    // and a first of 4, it starts at 6. Drawing 4 and 7 gives the answer 110 and the words forty
    // plus seventy.
    const int second = random.range(std::max(smallest_, smallestTotal_ - first), numberEnd_);
    answer_ = 10 * (first + second);
    question_ = std::string("What is ") + kTensWords[first] + " plus " + kTensWords[second] + "?";
    typed_.clear();
    pass_ = std::move(pass);
    ++asked_;
    if (questionText_) questionText_->text = question_;
    if (answerText_) answerText_->text = "";
    // Over every kept object, the HUD's dialogs and a video card included.
    transform().setAsLastSibling();
    veil_->setActive(true);
    play(openSound_);
    if (voice_ && askVoice_.lengthSeconds() > 0.0f) {
        voice_->clip = askVoice_;
        voice_->play();
    }
}

void GrownUpsGate::press(int digit) {
    if (!isOpen()) return;
    typed_ += char('0' + digit);
    if (answerText_) answerText_->text = typed_;
    const std::string expected = std::to_string(answer_);
    // Compares just the digits typed so far, so a wrong key shuts the gate at once: for 110, a 1
    // is accepted and a 2 after it fails without a third key.
    if (expected.compare(0, typed_.size(), typed_) != 0) {
        shut(wrongSound_);
        return;
    }
    if (typed_.size() < expected.size()) {
        play(keySound_);
        return;
    }
    // Taken out first because shut() clears pass_. The gate is closed before the callback runs, so
    // the callback may itself call ask() and the new question stays open.
    std::function<void()> pass = std::move(pass_);
    shut(rightSound_);
    ++passes_;
    SDL_Log("grown-ups' gate: answered, the errand goes ahead");
    if (pass) pass();
}

void GrownUpsGate::shut(const eng::AudioClip& sound) {
    // Dropping the callback here is what makes a closed or failed question forget its errand.
    pass_ = nullptr;
    typed_.clear();
    if (veil_) veil_->setActive(false);
    if (voice_) voice_->stop();
    play(sound);
}

void GrownUpsGate::play(const eng::AudioClip& clip) {
    if (!sound_ || clip.lengthSeconds() <= 0.0f) return;
    sound_->clip = clip;
    sound_->play();
}

}  // namespace game
