#pragma once
// Polling view of the input of the current frame, for code that asks rather than listens. It reads
// the engine's EventSystem, so it changes only in the Input phase: the same all frame long.
#include "engine/core/Math.h"

namespace eng {

enum class Key { Back };

class Input {
  public:
    /// True during the frame the key went down (Escape or the Android back key for Key::Back).
    static bool getKeyDown(Key key);
    /// True during the frame a pointer went down, or up.
    static bool getPointerDown();
    static bool getPointerUp();
    /// Screen pixels from the bottom-left corner of the first pointer (mouse or first finger).
    static Vec2 pointerPosition();
    /// Is the first pointer held down?
    static bool isPointerDown();
    /// Pointers held down now; at most 1 while multi-touch is off.
    static int touchCount();
    /// Off (the default): a second finger is ignored while the first is down.
    static void setMultiTouchEnabled(bool enabled);
    /// Is multi-touch on?
    static bool multiTouchEnabled();
};

}  // namespace eng
