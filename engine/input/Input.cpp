/*
 * Answers each polling call by forwarding it to the current engine's EventSystem, looked up afresh
 * every time so that no state is kept here; with no engine or event system, reads give false, zero
 * or a default Vec2.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"

namespace eng {
namespace {

EventSystem* events() {
    Engine* engine = Engine::current();
    return engine ? engine->subsystem<EventSystem>() : nullptr;
}

}  // namespace

bool Input::getKeyDown(Key key) {
    EventSystem* e = events();
    return e && key == Key::Back && e->backKeyDown();
}

bool Input::getPointerDown() {
    EventSystem* e = events();
    return e && e->pointerWentDown();
}

bool Input::getPointerUp() {
    EventSystem* e = events();
    return e && e->pointerWentUp();
}

Vec2 Input::pointerPosition() {
    EventSystem* e = events();
    return e ? e->pointerPosition() : Vec2{};
}

bool Input::isPointerDown() {
    EventSystem* e = events();
    return e && e->isPointerDown();
}

int Input::touchCount() {
    EventSystem* e = events();
    return e ? e->touchCount() : 0;
}

// Unlike the reads, which fall back quietly, a setting made too early is dropped with a warning,
// so the caller has to set it again once the event system exists.
void Input::setMultiTouchEnabled(bool enabled) {
    EventSystem* e = events();
    if (!e) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "multi-touch set before the event system exists; the setting is lost");
        return;
    }
    e->multiTouchEnabled = enabled;
}

bool Input::multiTouchEnabled() {
    EventSystem* e = events();
    return e && e->multiTouchEnabled;
}

}  // namespace eng
