/*
 * Turns mouse, finger, back key and scripted input into handler calls on game objects. Input is
 * queued as it arrives, after owners_ has settled which source holds which pointer id, and is
 * processed in order during the Input phase. Each pointer event moves its pointer, finds the
 * topmost object under it and updates the hover chain, then drives the press, click and drag state
 * kept in pointers_. Handlers are free to destroy objects, so targets are held as Ref and read
 * again after calls. The frame queries compare stored frame numbers with the current one.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

namespace eng {
namespace {

bool isFinite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

uint64_t currentFrame() {
    return Engine::get().time().frameCount();
}

// Keeps a pointer that leaves the viewport at its edge, so handlers see positions inside the
// picture.
Vec2 clampToViewport(Vec2 p) {
    Rect vp = Camera::main().viewport();
    return {std::clamp(p.x, vp.x, vp.x + vp.w), std::clamp(p.y, vp.y, vp.y + vp.h)};
}

template <class Handler>
bool hasHandler(const GameObject& object) {
    for (auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// Walks from the hit object up through its parents to the first one that accepts, so a press on a
// label can reach the button around it.
GameObject* nearest(GameObject* hit, bool (*accepts)(const GameObject&)) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (accepts(t->gameObject())) return &t->gameObject();
    return nullptr;
}

template <class Handler>
GameObject* nearestHandler(GameObject* hit) {
    return nearest(hit, &hasHandler<Handler>);
}

// A handler for either event is enough to own the press, so an object that handles clicks alone
// still becomes pointerPress.
bool takesPress(const GameObject& o) {
    return hasHandler<IPointerDownHandler>(o) || hasHandler<IPointerClickHandler>(o);
}

/// Calls fn on every active and enabled Handler component of the target, in component order.
/// Handlers may add or destroy components, so the list is taken first and checked per call.
template <class Handler, class Fn>
void send(GameObject* target, Fn fn) {
    if (!target) return;
    std::vector<Ref<Component>> receivers;
    for (auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get())) receivers.emplace_back(c.get());
    // Both checks are made just before each call: an earlier receiver may have destroyed this
    // component or switched it off.
    for (auto& ref : receivers)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<Handler*>(c));
}

bool clippedByMask(const GameObject& object, Vec2 world) {
    // Starts at the parent, so a mask clips what lies under it but not graphics on its own object.
    // One enabled mask that misses the point is enough to clip.
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* mask = dynamic_cast<RectMask2D*>(c.get());
                mask && mask->isActiveAndEnabled() && !mask->containsWorldPoint(world.x, world.y))
                return true;
    return false;
}

}  // namespace

void EventSystem::queue(Kind kind, int pointer, Vec2 position, bool touch) {
    queue_.push_back({kind, pointer, position, touch});
}

void EventSystem::queueScripted(Kind kind, int pointer, Vec2 position) {
    // The id indexes owners_ here and pointers_ later, so it is checked before either is touched.
    if (pointer < 0 || pointer >= kMaxPointers) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "pointer id %d is not 0..%d; event dropped",
                    pointer, kMaxPointers - 1);
        return;
    }
    // A scripted press takes the pointer over whoever holds it. While the script owns it, a mouse
    // press is turned away and a new finger gets another id.
    if (kind == Kind::Down) owners_[pointer] = Owner::Script;
    if (kind == Kind::Up) owners_[pointer] = Owner::None;
    queue(kind, pointer, position, false);
}

void EventSystem::pointerDown(Vec2 screenPx, int pointerId) {
    queueScripted(Kind::Down, pointerId, screenPx);
}
void EventSystem::pointerMove(Vec2 screenPx, int pointerId) {
    queueScripted(Kind::Move, pointerId, screenPx);
}
void EventSystem::pointerUp(Vec2 screenPx, int pointerId) {
    queueScripted(Kind::Up, pointerId, screenPx);
}
void EventSystem::backKey() {
    // The pointer id and position are fillers; process handles this kind before reading either.
    queue(Kind::Back, 0, {}, false);
}

void EventSystem::handleSdlEvent(const SDL_Event& event) {
    const Camera& camera = Camera::main();
    // SDL counts y down from the top of the window, the engine up from the bottom: y 100 in a
    // window 720 high becomes 620.
    auto fromWindow = [&](Sint32 x, Sint32 y) {
        return Vec2{float(x), float(camera.screenHeight()) - float(y)};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A touch comes as finger events too; taking both would make one touch two pointers.
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                // Mouse and first finger share pointer 0, so whichever pressed first keeps it
                // until its release.
                if (owners_[0] != Owner::None) return;
                owners_[0] = Owner::Mouse;
                queue(Kind::Down, 0, fromWindow(b.x, b.y), false);
            } else {
                // Without a press that was accepted there is nothing to release, and freeing the
                // pointer here would take it from its real owner.
                if (owners_[0] != Owner::Mouse) return;
                owners_[0] = Owner::None;
                queue(Kind::Up, 0, fromWindow(b.x, b.y), false);
            }
            return;
        }
        case SDL_MOUSEMOTION:
            // The mouse hovers with no button held, so its motion needs no ownership; a finger on
            // pointer 0 shuts it out, or the position would jump between the two.
            if (event.motion.which == SDL_TOUCH_MOUSEID || owners_[0] == Owner::Finger) return;
            queue(Kind::Move, 0, fromWindow(event.motion.x, event.motion.y), false);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger, event.type);
            return;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key counts as one press. AC_BACK is what SDL
            // reports for the Android back button.
            if (!event.key.repeat && (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                      event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                backKey();
            return;
        default:
            return;
    }
}

void EventSystem::handleFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return;  // made up from the mouse, which comes by itself
    const Camera& camera = Camera::main();
    // Finger coordinates are 0..1 of the window from its top-left corner.
    Vec2 position{f.x * float(camera.screenWidth()), (1.0f - f.y) * float(camera.screenHeight())};
    // Finger ids are matched together with their touch device, since two devices may use the same
    // id.
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& known) {
        return known.touch == f.touchId && known.finger == f.fingerId;
    });
    if (type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) return;
        // With multi-touch off just pointer 0 can be taken, so a second finger goes untracked
        // while the first is down.
        int limit = multiTouchEnabled ? kMaxPointers : 1;
        // The lowest free id is used: if fingers hold 0 and 1 and the first one lifts, the next
        // finger gets 0 again.
        for (int pointer = 0; pointer < limit; ++pointer)
            if (owners_[pointer] == Owner::None) {
                owners_[pointer] = Owner::Finger;
                fingers_.push_back({f.touchId, f.fingerId, pointer});
                queue(Kind::Down, pointer, position, true);
                return;
            }
        return;  // every pointer is taken: this finger is not tracked
    }
    // Motion or release of a finger that got no pointer, or whose press was not seen.
    if (it == fingers_.end()) return;
    // Copied out because the erase below invalidates the iterator.
    int pointer = it->pointer;
    if (type == SDL_FINGERMOTION) {
        queue(Kind::Move, pointer, position, true);
        return;
    }
    // Freed at once, not when the release is processed. A quick second tap in the same frame can
    // reuse the id, and the queue still keeps down, up, down in order.
    owners_[pointer] = Owner::None;
    fingers_.erase(it);
    queue(Kind::Up, pointer, position, true);
}

void EventSystem::onPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    std::vector<Queued> batch;
    batch.swap(queue_);  // what handlers queue now waits for the next frame
    for (const Queued& event : batch) process(event);
}

void EventSystem::process(const Queued& event) {
    if (event.kind == Kind::Back) {
        backFrame_ = currentFrame();
        return;
    }
    Pointer& p = pointers_[event.pointer];
    p.data.pointerId = event.pointer;
    Vec2 position = event.position;
    // A bad press can be dropped, but a bad release has to go through with the last position, or
    // the pointer would stay down.
    if (!isFinite(position)) {
        bool down = event.kind == Kind::Down;
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "pointer %d reported a position that is not a number; %s", event.pointer,
                    down ? "the press is ignored" : "its last position is used");
        if (down) return;
        position = p.data.position;
    }
    if (event.kind == Kind::Down)
        processDown(p, position, event.touch);
    else if (event.kind == Kind::Move)
        processMove(p, position);
    else
        processUp(p, position);
}

// The delta is taken between clamped positions: with the right edge at 1280, going from 1270 to a
// reported 1400 ends at 1280 with a delta of 10.
void EventSystem::moveTo(Pointer& p, Vec2 position) {
    Vec2 clamped = clampToViewport(position);
    p.data.delta = clamped - p.data.position;
    p.data.position = clamped;
}

void EventSystem::processDown(Pointer& p, Vec2 position, bool touch) {
    if (p.down) {
        // A lost release (the window lost focus while pressed): end the old press first.
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "pointer %d went down twice; releasing it first",
                    p.data.pointerId);
        // Done before touch is overwritten below, so the old press ends by the rules of the device
        // that began it.
        processUp(p, p.data.position);
    }
    if (!Camera::main().viewport().contains(position))
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "pointer %d went down outside the screen at (%.0f, %.0f); it hits nothing",
                    p.data.pointerId, position.x, position.y);
    p.down = true;
    p.touch = touch;
    downFrame_ = currentFrame();
    moveTo(p, position);
    // The jump from wherever the pointer was before is not movement, so a press starts with no
    // delta.
    p.data.delta = {};
    p.data.pressPosition = p.data.position;
    p.data.dragging = false;

    // Uses the raw position, not the clamped one; otherwise a press outside the viewport would hit
    // whatever lies at its edge.
    GameObject* hit = raycast(position);
    // Enter and exit handlers run inside updateHover and may destroy the hit object; the Ref then
    // gives null and the press finds no target.
    Ref<GameObject> hitRef(hit);
    updateHover(p, hit);
    hit = hitRef.get();
    // Press and drag targets are looked up separately, so a button inside a list can own the press
    // while the list owns the drag.
    p.data.pointerPress = nearest(hit, &takesPress);
    p.data.pointerDrag = nearestHandler<IDragHandler>(hit);
    p.eligibleForClick = true;
    // Goes to the nearest object with a down handler, which need not be pointerPress: for a
    // click-only button inside a panel that handles down, the panel gets this call and the button
    // keeps the press.
    send<IPointerDownHandler>(nearestHandler<IPointerDownHandler>(hit),
                              [&](IPointerDownHandler& h) { h.onPointerDown(p.data); });
    // Sent with the press itself, before it is known whether the pointer will move far enough to
    // drag.
    send<IInitializePotentialDragHandler>(
        p.data.pointerDrag.get(),
        [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(p.data); });
}

void EventSystem::processMove(Pointer& p, Vec2 position) {
    moveTo(p, position);
    // Hover follows the pointer whether or not it is pressed; what comes after needs both a press
    // and a drag target.
    updateHover(p, raycast(position));
    if (!p.down || !p.data.pointerDrag) return;
    if (!p.data.dragging) {
        // Measured from where the press began, so slow movement adds up over many events. Once
        // dragging is set this is not tested again, and coming back to the start does not end the
        // drag.
        if ((p.data.position - p.data.pressPosition).length() <= dragThresholdPx()) return;
        p.data.dragging = true;
        GameObject* press = p.data.pointerPress.get();
        // When one object takes both press and drag, the press is kept and a release over it can
        // still click after the drag.
        if (press && press != p.data.pointerDrag.get()) {
            // The drag belongs to something else (the list around a button): the press ends here.
            send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.onPointerUp(p.data); });
            p.eligibleForClick = false;
            p.data.pointerPress.reset();
        }
        send<IBeginDragHandler>(p.data.pointerDrag.get(),
                                [&](IBeginDragHandler& h) { h.onBeginDrag(p.data); });
    }
    // The event that crosses the threshold sends both the begin and the first drag call. If the
    // begin handler destroyed the target, send gets null and does nothing.
    send<IDragHandler>(p.data.pointerDrag.get(), [&](IDragHandler& h) { h.onDrag(p.data); });
}

void EventSystem::processUp(Pointer& p, Vec2 position) {
    if (!p.down) return;  // a release that began outside the window, or a repeated one
    moveTo(p, position);
    GameObject* hit = raycast(position);
    Ref<GameObject> hitRef(hit);
    // A finger keeps its hover until the release handlers have run and loses it at the end; a
    // mouse stays where it is, so it hovers over whatever it was released on.
    if (!p.touch) updateHover(p, hit);
    // Cleared before the handlers, so one that asks isPointerDown already sees the pointer as up.
    p.down = false;
    upFrame_ = currentFrame();
    GameObject* press = p.data.pointerPress.get();
    send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.onPointerUp(p.data); });
    // Read again because the up handler may have destroyed the object.
    press = p.data.pointerPress.get();
    // A click needs the release to lead to the same object as the press. Sliding off a button and
    // back on still clicks; releasing elsewhere does not.
    if (press && p.eligibleForClick && nearest(hitRef.get(), &takesPress) == press)
        send<IPointerClickHandler>(press,
                                   [&](IPointerClickHandler& h) { h.onPointerClick(p.data); });
    // The drag ends after the up and click calls, and pointerDrag is cleared after that so the
    // handler still finds it in the data.
    if (p.data.dragging)
        send<IEndDragHandler>(p.data.pointerDrag.get(),
                              [&](IEndDragHandler& h) { h.onEndDrag(p.data); });
    p.data.dragging = false;
    p.data.pointerPress.reset();
    p.data.pointerDrag.reset();
    p.eligibleForClick = false;
    if (p.touch) updateHover(p, nullptr);  // a lifted finger hovers over nothing
}

// Compares the chain of objects from the hit one up to the top with the previous chain, and tells
// just those that differ. Going from a button to a label in the same panel exits the button and
// enters the label; the shared panel hears nothing.
void EventSystem::updateHover(Pointer& p, GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(&t->gameObject());
    std::vector<Ref<GameObject>>& old = p.hoverChain;
    // The same innermost object, or nothing both before and now, means there is nobody to tell.
    if (chain.empty() == old.empty() && (chain.empty() || chain.front() == old.front())) return;
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& o) {
        return std::find(list.begin(), list.end(), o) != list.end();
    };
    // The new chain and pointerEnter are stored before any handler runs, so handlers see the new
    // state and the loops work on local copies.
    std::vector<Ref<GameObject>> left = std::move(old);
    p.hoverChain = chain;
    p.data.pointerEnter = hit;
    for (auto& o : left) {
        // The first object found in both chains ends the loop, since its ancestors are taken to be
        // shared as well.
        if (contains(chain, o)) break;
        send<IPointerExitHandler>(o.get(),
                                  [&](IPointerExitHandler& h) { h.onPointerExit(p.data); });
    }
    for (auto& o : chain) {
        if (contains(left, o)) break;
        send<IPointerEnterHandler>(o.get(),
                                   [&](IPointerEnterHandler& h) { h.onPointerEnter(p.data); });
    }
}

// Finds the topmost object that takes raycasts under a screen point. A point outside the viewport
// or one that is not finite hits nothing.
GameObject* EventSystem::raycast(Vec2 screenPx) const {
    const Camera& camera = Camera::main();
    if (!isFinite(screenPx) || !camera.viewport().contains(screenPx)) return nullptr;
    Vec2 world = camera.screenToWorldPoint({screenPx.x, screenPx.y, 0.0f}).xy();
    // Back to front, the reverse of draw order, so the first hit is the one on top.
    auto walk = [&](auto& self, GameObject& o) -> GameObject* {
        // Returning here skips the whole subtree, so children of an inactive or dying object
        // cannot be hit either.
        if (!o.activeInHierarchy() || o.destroyRequested()) return nullptr;
        // Children are tried before the object's own graphics, as they are drawn over it, and the
        // last sibling comes first for the same reason.
        for (int i = o.transform().childCount() - 1; i >= 0; --i)
            if (GameObject* hit = self(self, o.transform().child(i)->gameObject())) return hit;
        for (auto& c : o.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->raycastTarget && g->isActiveAndEnabled() && g->containsWorldPoint(world) &&
                !clippedByMask(o, world))
                return &o;
        }
        return nullptr;
    };
    SceneManager& scenes = Engine::get().scenes();
    // The persistent scene is asked first, so its objects take the hit over anything in the active
    // scene. There may be no active scene yet.
    for (Scene* scene : {&scenes.persistentScene(), scenes.activeScene()}) {
        if (!scene || !scene->activated()) continue;
        std::vector<GameObject*> roots = scene->rootObjects();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if (GameObject* hit = walk(walk, **it)) return hit;
    }
    return nullptr;
}

Vec2 EventSystem::screenToLocal(const Transform& transform, Vec2 screenPx) {
    Vec2 world = Camera::main().screenToWorldPoint({screenPx.x, screenPx.y, 0.0f}).xy();
    return transform.localToWorld().inverse().apply(world);
}

float EventSystem::dragThresholdPx() const {
    // Scales the threshold with the picture: 10 units on a viewport half the design height are 5
    // pixels.
    return dragThreshold * Camera::main().viewport().h / Camera::kDesignHeight;
}

bool EventSystem::backKeyDown() const {
    // Frame 0 stands for not yet, so the first test keeps it from matching. The answer holds for
    // the rest of the frame and lapses when the count moves on, with nothing to reset.
    return backFrame_ && backFrame_ == currentFrame();
}
bool EventSystem::pointerWentDown() const {
    return downFrame_ && downFrame_ == currentFrame();
}
bool EventSystem::pointerWentUp() const {
    return upFrame_ && upFrame_ == currentFrame();
}

Vec2 EventSystem::pointerPosition(int pointerId) const {
    // An unknown id gives a default position rather than reading outside the array.
    if (pointerId < 0 || pointerId >= kMaxPointers) return {};
    return pointers_[pointerId].data.position;
}

bool EventSystem::isPointerDown(int pointerId) const {
    return pointerId >= 0 && pointerId < kMaxPointers && pointers_[pointerId].down;
}

int EventSystem::touchCount() const {
    // Counts all pressed pointers, so a held mouse button or a scripted press counts as a touch
    // too.
    return int(std::count_if(std::begin(pointers_), std::end(pointers_),
                             [](const Pointer& p) { return p.down; }));
}

}  // namespace eng
