#pragma once
// A child's finger for tests: presses, releases, taps and drags through the engine's event system,
// and the back key, each step followed by one 1/60 s frame so the input is processed as in play.
// Points are screen pixels from the bottom-left corner; canvasToScreen converts canvas units.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"

namespace eng::test {

inline constexpr float kPointerFrame = 1.0f / 60.0f;

/// The engine's event system; one is added on first use.
inline EventSystem& events(Engine& engine) {
    if (auto* existing = engine.subsystem<EventSystem>()) return *existing;
    return *engine.addSubsystem(std::make_unique<EventSystem>());
}

/// Canvas units (origin at the centre, y up) to screen pixels: (x + 960, y + 540) on the default
/// 1920 x 1080 screen.
inline Vec2 canvasToScreen(Vec2 canvas) {
    float k = Camera::kCanvasUnitsPerWorldUnit;
    return Camera::main().worldToScreenPoint({canvas.x / k, canvas.y / k, 0.0f}).xy();
}

/// The screen point at the centre of an object's graphic, or of its position when it has none.
inline Vec2 screenPointOf(const GameObject& object) {
    Vec2 world = object.transform().position().xy();
    if (auto* g = object.getComponent<Graphic>()) {
        Rect r = g->localRect();
        world = object.transform().localToWorld().apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    return Camera::main().worldToScreenPoint({world.x, world.y, 0.0f}).xy();
}

inline void press(Engine& engine, Vec2 screenPx) {
    events(engine).pointerDown(screenPx);
    engine.tick(kPointerFrame);
}

inline void moveTo(Engine& engine, Vec2 screenPx) {
    events(engine).pointerMove(screenPx);
    engine.tick(kPointerFrame);
}

inline void release(Engine& engine, Vec2 screenPx) {
    events(engine).pointerUp(screenPx);
    engine.tick(kPointerFrame);
}

/// Press and release on the same point: two frames.
inline void tap(Engine& engine, Vec2 screenPx) {
    press(engine, screenPx);
    release(engine, screenPx);
}

inline void tap(Engine& engine, const GameObject& object) {
    tap(engine, screenPointOf(object));
}

/// Press at from, move to to in equal steps (a frame each), release there: steps + 2 frames.
inline void drag(Engine& engine, Vec2 from, Vec2 to, int steps = 10) {
    press(engine, from);
    for (int i = 1; i <= steps; ++i) moveTo(engine, from + (to - from) * (float(i) / float(steps)));
    release(engine, to);
}

inline void backKey(Engine& engine) {
    events(engine).backKey();
    engine.tick(kPointerFrame);
}

}  // namespace eng::test
