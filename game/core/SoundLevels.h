#pragma once
// The player's sound and music levels, as the main menu's sliders store them, heard on every
// source of every scene: they are the audio subsystem's sound and music knobs, so a source keeps
// its own volume (the shower's water, the bees) and the knob scales it. While muted, both knobs
// stay at 0 and a level set is stored for when the sound comes back.
namespace game {

class SoundLevels {
  public:
    /// The music slider's loudest level, and the level before the player moves it.
    static constexpr float maxMusic = 0.2f;

    /// The stored sound level, 0..1 (1 when nothing is stored).
    static float storedSound();
    /// The stored music level, 0..maxMusic (maxMusic when nothing is stored).
    static float storedMusic();
    /// Turns the knobs to the stored levels.
    static void applyStored();
    /// Stores a sound level (0..1) and hears it at once.
    static void setSound(float level);
    /// Stores a music level (0..maxMusic) and hears it at once.
    static void setMusic(float level);
    /// Whether a grown-up silenced every sound and the music; the levels are kept for later.
    static bool muted();
    static void setMuted(bool muted);
};

}  // namespace game
