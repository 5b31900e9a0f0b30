/*
 * Gives UI tests a new canvas for each test, helpers that place images on it, and components that
 * record pointer events. A test puts a Handles type on an object, sends pointer input, and
 * compares eventLog() with the list that log() builds. The record is shared by the whole process,
 * so SetUp empties it.
 */
#pragma once
// A canvas in an empty scene with an event system, on the default 1920 x 1080 screen, and
// components that write every pointer event they get into one log as "Object.event".
#include <memory>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "support/EngineFixture.h"
#include "support/Pointer.h"

namespace eng::test {

// The static inside an inline function is one object for all the source files that include this
// header.
inline std::vector<std::string>& eventLog() {
    static std::vector<std::string> log;
    return log;
}

// One part per handler kind; Handles<...> puts the parts a test needs on one component.
template <class Self>
struct LogPart {
    // Self is the part itself, which is not a Component. The dynamic_cast crosses over to the
    // Component base that Handles adds beside it, and throws std::bad_cast if a part is used
    // without one.
    void log(const char* what) {
        eventLog().push_back(
            dynamic_cast<Component&>(static_cast<Self&>(*this)).gameObject().name() + "." + what);
    }
};
struct DownLog : IPointerDownHandler, LogPart<DownLog> {
    void onPointerDown(PointerEventData&) override { log("down"); }
};
struct UpLog : IPointerUpHandler, LogPart<UpLog> {
    void onPointerUp(PointerEventData&) override { log("up"); }
};
struct ClickLog : IPointerClickHandler, LogPart<ClickLog> {
    void onPointerClick(PointerEventData&) override { log("click"); }
};
struct BeginDragLog : IBeginDragHandler, LogPart<BeginDragLog> {
    void onBeginDrag(PointerEventData&) override { log("beginDrag"); }
};
struct DragLog : IDragHandler, LogPart<DragLog> {
    // Overwritten by each drag event, so after a drag they hold the last one.
    Vec2 lastPosition, lastDelta;
    void onDrag(PointerEventData& e) override {
        lastPosition = e.position;
        lastDelta = e.delta;
        log("drag");
    }
};
struct EndDragLog : IEndDragHandler, LogPart<EndDragLog> {
    void onEndDrag(PointerEventData&) override { log("endDrag"); }
};
struct EnterLog : IPointerEnterHandler, LogPart<EnterLog> {
    void onPointerEnter(PointerEventData&) override { log("enter"); }
};
struct ExitLog : IPointerExitHandler, LogPart<ExitLog> {
    void onPointerExit(PointerEventData&) override { log("exit"); }
};

// A part may be listed once: a repeated direct base does not compile.
template <class... Parts>
struct Handles : Component, Parts... {};
using PressLog = Handles<DownLog, UpLog, ClickLog>;
using DraggableLog = Handles<DownLog, UpLog, ClickLog, BeginDragLog, DragLog, EndDragLog>;
using HoverLog = Handles<EnterLog, ExitLog>;

class UiFixture : public EngineFixture {
  protected:
    void SetUp() override {
        // The base comes first because the lines below use engine. The canvas is created after
        // openEmptyScene so that it belongs to that scene.
        EngineFixture::SetUp();
        Camera::main().setScreenSize(1920, 1080);
        system = &events(*engine);
        openEmptyScene();
        canvas = GameObject::create("Canvas");
        canvas->addComponent<Canvas>();
        eventLog().clear();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Puts the default size back for the tests that follow, in case this one changed it.
        Camera::main().setScreenSize(1920, 1080);
    }

    /// An image of size (canvas units) centred at a point in its parent's units.
    Image* box(const std::string& name, Vec2 at, Vec2 size, Transform* parent = nullptr) {
        // Without a parent the image goes on the canvas. With one, {0, 0} is the parent's own
        // position.
        auto* o = GameObject::create(name, parent ? parent : &canvas->transform());
        o->transform().setLocalPosition({at.x, at.y, 0.0f});
        auto* image = o->addComponent<Image>();
        image->size = size;
        return image;
    }
    static Vec2 px(Vec2 canvasUnits) { return canvasToScreen(canvasUnits); }
    static std::vector<std::string> log(std::initializer_list<const char*> entries) {
        return {entries.begin(), entries.end()};
    }

    EventSystem* system = nullptr;
    GameObject* canvas = nullptr;
};

}  // namespace eng::test
