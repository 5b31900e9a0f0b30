#pragma once
// Turns mouse, touch and key input into pointer callbacks on components. Input is queued as it
// arrives (SDL events, or direct calls from tests and scripted replays) and processed in order in
// the Input phase of the next frame, so a run is the same every time for the same input.
//
// A pointer event goes to what is drawn on top under the pointer: the last active graphic in
// draw order (active scene, then persistent scene, depth first in sibling order) that takes
// pointer input, contains the point and is not clipped away by a RectMask2D above it. From that
// hit, handlers are looked up the parent chain:
//   down   to the nearest object with a down handler;
//   press  the nearest object with a down or a click handler takes the press: it gets the up,
//          and the click when the pointer is released over it again;
//   drag   the nearest object with a drag handler gets begin drag once the pointer moved past the
//          drag threshold, then drag per movement, then end drag on release. When the drag
//          object is not the press object (a button inside a scroll view), the press object gets
//          its up at once and no click, so scrolling a list never presses its buttons;
//   hover  enter and exit go to every object that the pointer comes into or leaves, hit first,
//          up to the ancestor both objects share.
// Every active and enabled handler component on the receiving object gets the event.
#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/input/PointerEvents.h"

namespace eng {

class GameObject;
class Transform;

class EventSystem : public Subsystem {
  public:
    /// Pointers tracked at once when multi-touch is on (the mouse is pointer 0).
    static constexpr int kMaxPointers = 10;

    /// Queues mouse buttons and motion, finger events and the back key (Escape, Android back).
    /// Call it for every event SDL_PollEvent returns, before the frame's tick.
    void handleSdlEvent(const SDL_Event& event);

    /// Queues a pointer going down at a screen point (pixels from the bottom-left corner).
    void pointerDown(Vec2 screenPx, int pointerId = 0);
    /// Queues a pointer moving to a screen point (pixels); hover when it is up, drag when down.
    void pointerMove(Vec2 screenPx, int pointerId = 0);
    /// Queues a pointer going up at a screen point (pixels).
    void pointerUp(Vec2 screenPx, int pointerId = 0);
    /// Queues a press of the back key.
    void backKey();

    /// When false (the default) only the first finger is tracked: one touch is one pointer.
    bool multiTouchEnabled = false;
    /// Movement in pixels on a 1080-pixel-high viewport before a press becomes a drag; scaled to
    /// the real viewport.
    float dragThreshold = 10.0f;

    /// The object of the topmost graphic that takes pointer input at a screen point (pixels), or
    /// null (also outside the viewport).
    GameObject* raycast(Vec2 screenPx) const;
    /// A screen point (pixels) in a transform's local units (canvas units under the canvas).
    static Vec2 screenToLocal(const Transform& transform, Vec2 screenPx);

    /// Did the back key go down during the current frame?
    bool backKeyDown() const;
    /// Did any pointer go down, or up, during the current frame?
    bool pointerWentDown() const;
    bool pointerWentUp() const;
    /// Last position of a pointer in pixels, clamped to the viewport.
    Vec2 pointerPosition(int pointerId = 0) const;
    /// Is the pointer held down now?
    bool isPointerDown(int pointerId = 0) const;
    /// Pointers down now (mouse, fingers or scripted).
    int touchCount() const;

    void onPhase(FramePhase phase) override;

  private:
    enum class Kind { Down, Move, Up, Back };
    struct Queued {
        Kind kind;
        int pointer;
        Vec2 position;
        bool touch;
    };
    // Who holds a pointer while its events are queued, so that the mouse and a finger, or two
    // fingers, never share one.
    enum class Owner { None, Mouse, Finger, Script };
    struct Finger {
        SDL_TouchID touch;
        SDL_FingerID finger;
        int pointer;
    };
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool touch = false;
        bool eligibleForClick = false;
        std::vector<Ref<GameObject>> hoverChain;  // the hovered object, then its ancestors
    };

    void queue(Kind kind, int pointer, Vec2 position, bool touch);
    void queueScripted(Kind kind, int pointer, Vec2 position);
    void handleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    void process(const Queued& event);
    void processDown(Pointer& p, Vec2 position, bool touch);
    void processMove(Pointer& p, Vec2 position);
    void processUp(Pointer& p, Vec2 position);
    void moveTo(Pointer& p, Vec2 position);
    void updateHover(Pointer& p, GameObject* hit);
    float dragThresholdPx() const;

    std::vector<Queued> queue_;
    Owner owners_[kMaxPointers] = {};
    std::vector<Finger> fingers_;
    Pointer pointers_[kMaxPointers];
    uint64_t backFrame_ = 0, downFrame_ = 0, upFrame_ = 0;  // 0: never (frames count from 1)
};

}  // namespace eng
