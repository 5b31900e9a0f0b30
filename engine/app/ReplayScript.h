#pragma once
// A recorded session of input: what the pointer and the back key did on which frame. The monkey
// runner writes one when it finds a fault; `velvetmane --replay FILE` plays it back, so the same
// seed and script reproduce the same game.
//
// One event per line, frames counted from the first frame of the first scene:
//   frame 12 down 960 540      pointer pressed at screen pixels (from the bottom-left)
//   frame 14 move 980 520
//   frame 15 up 980 520
//   frame 30 back              the back key
//   end 600                    the frame on which the replay stops the game
// Lines starting with '#' are comments.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class EventSystem;

struct ReplayEvent {
    enum class Kind { Down, Move, Up, Back };
    uint64_t frame = 0;
    Kind kind = Kind::Down;
    Vec2 position;
};

class ReplayScript {
  public:
    std::vector<ReplayEvent> events;  // in frame order
    std::optional<uint64_t> endFrame;
    std::string comment;

    void add(uint64_t frame, ReplayEvent::Kind kind, Vec2 position = {});
    /// The script as text, in the format above.
    std::string toText() const;
    /// Reads a script; nullopt and an error (naming the line) when it is malformed.
    static std::optional<ReplayScript> parse(const std::string& text, std::string& error);
    static std::optional<ReplayScript> load(const std::string& path, std::string& error);
    bool save(const std::string& path) const;

    /// Feeds every event due on this frame (counted from 0) to the event system.
    void feed(uint64_t frame, EventSystem& events);

  private:
    size_t next_ = 0;
};

}  // namespace eng
