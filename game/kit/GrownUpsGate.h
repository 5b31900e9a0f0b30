#pragma once
// The grown-ups' gate in front of everything that leaves the game or asks for a video: a small sum
// written in words ("seven plus five") with ten number keys. The right answer closes it and runs
// what was asked for; a wrong key, the close button or a tap beside the panel closes it and
// nothing happens. It never pauses the game: a child who meets it taps once and plays on.
//
//   GrownUpsGate::ask([] { eng::Platform::get().openUrl(link); });
//
// The gate lives for the whole run on a canvas of its own, over every scene and dialog; each
// question is drawn from the engine's seeded randomness.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"

namespace game {

class GrownUpsGate : public eng::Component {
  public:
    static inline eng::Ref<GrownUpsGate> instance;

    /// Asks a new question in front of everything; pass runs once, after the right answer. A
    /// question already open is replaced and its errand forgotten.
    static void ask(std::function<void()> pass);
    /// How many errands a grown-up let through this run.
    static int passes() { return passes_; }
    /// How many questions were asked this run.
    static int questionsAsked() { return asked_; }
    /// Whether a question is showing.
    static bool isOpen();

    void awake() override;
    void onDestroy() override;

    /// The answer of the question showing, and its words.
    int answer() const { return answer_; }
    const std::string& question() const { return question_; }
    /// The key for digit (0 to 9), for the tests' fingers.
    eng::GameObject* key(int digit) const;
    eng::GameObject* closeButton() const { return close_.get(); }

  private:
    void open(std::function<void()> pass);
    void press(int digit);
    void shut(const eng::AudioClip& sound);
    void play(const eng::AudioClip& clip);

    static inline int passes_ = 0, asked_ = 0;
    eng::Ref<eng::GameObject> veil_, close_;
    std::vector<eng::Ref<eng::GameObject>> keys_;
    eng::Ref<eng::Text> questionText_, answerText_;
    eng::Ref<eng::AudioSource> sound_, voice_;
    eng::AudioClip keySound_, wrongSound_, rightSound_, openSound_, askVoice_;
    std::function<void()> pass_;
    std::string question_, typed_;
    int answer_ = 0;
    int smallest_ = 2, numberEnd_ = 10, smallestTotal_ = 10;
};

}  // namespace game
