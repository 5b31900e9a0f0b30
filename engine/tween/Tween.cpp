/*
 * Creates tweens and forwards kill and query requests to the tween manager. Each factory names a
 * kind, a target and the game object it belongs to, stores the end values, and fills in settings
 * particular to its kind before returning the handle. Creation goes through
 * TweenManager::require(), while kills and queries use current() and report 0 or false without a
 * manager. The target chosen at creation matters later, because the kill and query overloads
 * select by its id.
 */
#include "engine/tween/Tween.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/tween/TweenManager.h"

namespace eng {
namespace {

// Result of creating a tween: the handle goes to the caller, while data lets a factory write extra
// settings at once. data is null when there was no manager, so check it before writing.
struct Made {
    TweenHandle handle;
    TweenData* data = nullptr;
};

// The target is what the tween is filed under, and object is the game object around it. For a
// component the two ids differ; for a transform both are the game object.
Made make(TweenKind kind, Object& target, GameObject& object, float seconds,
          std::array<float, 4> to) {
    TweenManager* manager = TweenManager::require();
    if (!manager) return {};
    TweenHandle handle = manager->create(kind, &target, object.id(), seconds);
    TweenData* data = manager->find(handle);
    data->to = to;
    return {handle, data};
}

Made make(TweenKind kind, Transform& transform, float seconds, Vec3 to) {
    return make(kind, transform.gameObject(), transform.gameObject(), seconds, {to.x, to.y, to.z});
}

// The value lands in to[0] and the other three entries are zero.
Made make(TweenKind kind, Transform& transform, float seconds, float to) {
    return make(kind, transform.gameObject(), transform.gameObject(), seconds, {to});
}

Made makePunch(TweenKind kind, Transform& transform, Vec3 punch, float seconds, int vibrato,
               float elasticity) {
    Made made = make(kind, transform, seconds, punch);
    if (made.data) {
        made.data->swings = std::max(2, int(std::lround(float(vibrato) * seconds)));
        made.data->elasticity = clamp01(elasticity);
    }
    return made;
}

// Returns null for an object that is neither a game object nor a component.
GameObject* gameObjectOf(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) return go;
    if (auto* c = dynamic_cast<Component*>(&object)) return &c->gameObject();
    return nullptr;
}

}  // namespace

TweenHandle Tween::move(Transform& t, Vec3 worldTarget, float seconds) {
    return make(TweenKind::Move, t, seconds, worldTarget).handle;
}

TweenHandle Tween::moveX(Transform& t, float worldX, float seconds) {
    return make(TweenKind::MoveX, t, seconds, worldX).handle;
}

TweenHandle Tween::moveY(Transform& t, float worldY, float seconds) {
    return make(TweenKind::MoveY, t, seconds, worldY).handle;
}

TweenHandle Tween::localMove(Transform& t, Vec3 localTarget, float seconds) {
    return make(TweenKind::LocalMove, t, seconds, localTarget).handle;
}

TweenHandle Tween::localMoveX(Transform& t, float localX, float seconds) {
    return make(TweenKind::LocalMoveX, t, seconds, localX).handle;
}

TweenHandle Tween::localMoveY(Transform& t, float localY, float seconds) {
    return make(TweenKind::LocalMoveY, t, seconds, localY).handle;
}

TweenHandle Tween::scale(Transform& t, Vec3 localScale, float seconds) {
    return make(TweenKind::Scale, t, seconds, localScale).handle;
}

// Sets all three axes, z included, to the same target scale.
TweenHandle Tween::scale(Transform& t, float localScale, float seconds) {
    return scale(t, Vec3{localScale, localScale, localScale}, seconds);
}

TweenHandle Tween::rotateZ(Transform& t, float worldDegrees, float seconds) {
    return make(TweenKind::RotateZ, t, seconds, worldDegrees).handle;
}

TweenHandle Tween::localRotateZ(Transform& t, float localDegrees, float seconds) {
    return make(TweenKind::LocalRotateZ, t, seconds, localDegrees).handle;
}

// The graphic itself is the target, so killTweensOf and isTweening can be asked about this
// component alone.
TweenHandle Tween::fade(Graphic& graphic, float alpha, float seconds) {
    return make(TweenKind::Fade, graphic, graphic.gameObject(), seconds, {alpha}).handle;
}

TweenHandle Tween::color(Graphic& graphic, Color color, float seconds) {
    return make(TweenKind::Color, graphic, graphic.gameObject(), seconds,
                {color.r, color.g, color.b, color.a})
        .handle;
}

TweenHandle Tween::fillAmount(Image& image, float amount, float seconds) {
    return make(TweenKind::FillAmount, image, image.gameObject(), seconds, {amount}).handle;
}

TweenHandle Tween::jump(Transform& t, Vec3 endWorld, float jumpPower, int numJumps, float seconds) {
    Made made = make(TweenKind::Jump, t, seconds, endWorld);
    if (made.data) {
        if (numJumps < 1)
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "a jump needs at least one hop; got %d",
                        numJumps);
        made.data->jumpPower = jumpPower;
        // A count below 1 is logged and then played as one hop; the tween is still created.
        made.data->jumps = std::max(numJumps, 1);
    }
    return made.handle;
}

TweenHandle Tween::punchScale(Transform& t, Vec3 punch, float seconds, int vibrato,
                              float elasticity) {
    return makePunch(TweenKind::PunchScale, t, punch, seconds, vibrato, elasticity).handle;
}

TweenHandle Tween::punchPosition(Transform& t, Vec3 punch, float seconds, int vibrato,
                                 float elasticity) {
    return makePunch(TweenKind::PunchPosition, t, punch, seconds, vibrato, elasticity).handle;
}

// The owner may be a game object or a component, and it stays the target, so the tween can later
// be killed through it. A missing callback is rejected before anything is created.
TweenHandle Tween::value(Object& owner, float from, float to, float seconds,
                         std::function<void(float)> onUpdate) {
    GameObject* object = gameObjectOf(owner);
    if (!object || !onUpdate) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "a value tween needs an owner object and a function to call");
        return {};
    }
    Made made = make(TweenKind::Value, owner, *object, seconds, {to});
    if (made.data) {
        // There is no property to read a start value from, so the start is stored here, next to
        // the function that receives the values.
        made.data->from[0] = from;
        made.data->onValue = std::move(onUpdate);
    }
    return made.handle;
}

TweenHandle Tween::moveAlongPath(Transform& t, const std::string& pathName, float seconds,
                                 PathOptions options) {
    TweenManager* manager = TweenManager::require();
    if (!manager) return {};
    // Looked up before the tween is made, so an unknown name returns an empty handle and leaves no
    // tween behind.
    std::shared_ptr<const CatmullRomPath> path = manager->paths().find(pathName);
    if (!path) return {};
    // The end values stay zero because the path supplies the positions.
    Made made = make(TweenKind::Path, t, seconds, Vec3{});
    // Shared ownership keeps the curve alive for as long as the tween's data holds it.
    made.data->path = std::move(path);
    made.data->pathOptions = options;
    // Linear progress keeps the constant speed that walking by distance gives; a caller can still
    // pick another ease on the returned handle.
    made.data->ease = Ease::Linear;
    return made.handle;
}

// Built from localRotateZ with settings chained on its handle. The loop count of -1 sets no last
// pass, so end it through the handle or one of the kill calls.
TweenHandle Tween::rotateBackAndForth(Transform& t, float degrees, float seconds) {
    return localRotateZ(t, degrees, seconds)
        .relative()
        .ease(Ease::Linear)
        .loops(-1, LoopType::PingPong);
}

// Without an owner the sequence gets an empty id and is not tied to the lifetime of any object.
Sequence Tween::sequence(Object* owner) {
    TweenManager* manager = TweenManager::require();
    return manager ? manager->createSequence(owner ? owner->id() : ObjectId{}) : Sequence{};
}

// The empty second id leaves the target open, whereas the overloads below name one. Returns 0
// without a manager.
int Tween::killTweensOf(GameObject& object, bool complete) {
    TweenManager* manager = TweenManager::current();
    return manager ? manager->killTweensOf(object.id(), {}, complete) : 0;
}

// Transform tweens are created with the game object as their target, so its id is passed twice;
// the transform's own id would not match them.
int Tween::killTweensOf(Transform& transform, bool complete) {
    TweenManager* manager = TweenManager::current();
    ObjectId id = transform.gameObject().id();
    return manager ? manager->killTweensOf(id, id, complete) : 0;
}

int Tween::killTweensOf(Component& component, bool complete) {
    TweenManager* manager = TweenManager::current();
    return manager ? manager->killTweensOf(component.gameObject().id(), component.id(), complete)
                   : 0;
}

void Tween::killAll(bool complete) {
    if (TweenManager* manager = TweenManager::current()) manager->killAll(complete);
}

bool Tween::isTweening(GameObject& object) {
    TweenManager* manager = TweenManager::current();
    return manager && manager->isTweening(object.id(), {});
}

// Uses the game object's id as target for the same reason as the kill overload for transforms.
bool Tween::isTweening(Transform& transform) {
    TweenManager* manager = TweenManager::current();
    ObjectId id = transform.gameObject().id();
    return manager && manager->isTweening(id, id);
}

bool Tween::isTweening(Component& component) {
    TweenManager* manager = TweenManager::current();
    return manager && manager->isTweening(component.gameObject().id(), component.id());
}

// Negative counts become 0 before the cast, since converting -1 to size_t would ask for an
// enormous reserve.
void Tween::reserve(int tweens, int sequences) {
    if (TweenManager* manager = TweenManager::require())
        manager->reserve(size_t(std::max(tweens, 0)), size_t(std::max(sequences, 0)));
}

}  // namespace eng
