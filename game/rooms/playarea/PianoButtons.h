#pragma once
// A key of the front piano. Pressed, or slid onto with the finger, it sounds its note, sinks a
// little, sparkles and raises the play meter by a twentieth; with a full meter the stars come.
// It rises again when let go or when the finger slides off it.
#include "engine/particles/ParticleSystem.h"
#include "game/framework/touch/Touch.h"

namespace game {

class PianoButtons : public Touch,
                     public eng::IPointerEnterHandler,
                     public eng::IPointerExitHandler {
  public:
    /// Seconds the key takes to sink or rise, and how far it sinks (canvas units).
    static constexpr float kKeySeconds = 0.3f;
    static constexpr float kPressedY = -10.0f;

    /// The sparkles every key shares.
    eng::Ref<eng::ParticleSystem> ps;
    /// The finger is on the key.
    bool isHover = false;

    void onPointerDown(eng::PointerEventData& e) override;
    void onPointerUp(eng::PointerEventData& e) override;
    void onPointerEnter(eng::PointerEventData& e) override;
    void onPointerExit(eng::PointerEventData& e) override;

    /// The note, the meter, the sparkles and the key sinking.
    void PlayMusic();
    /// The key rises back.
    void stopMusic();

  private:
    /// A finger landing on a key enters it and presses it in the same frame: one note.
    uint64_t playedFrame_ = ~uint64_t{0};
};

}  // namespace game
