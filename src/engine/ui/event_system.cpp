#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_walk.h"
#include "engine/world.h"

namespace engine {
namespace {

bool IsTapTarget(const GameObject& object) {
    bool hasGraphic = false;
    for (const auto& c : object.components()) {
        if (const auto* g = dynamic_cast<const Graphic*>(c.get())) {
            if (g->enabled() && g->raycastTarget) return true;
            hasGraphic = true;
        }
    }
    // A button with nothing drawn on its object is hit by its rect.
    const Button* b = object.GetComponent<Button>();
    return !hasGraphic && b != nullptr && b->enabled();
}

bool ReceivesInput(const Canvas& canvas) {
    if (!canvas.enabled()) return false;
    if (const GraphicRaycaster* r = canvas.gameObject().GetComponent<GraphicRaycaster>())
        return r->enabled();
    // A nested canvas without a receiver of its own goes with its parent canvas.
    for (const Transform* t = canvas.transform().parent(); t != nullptr; t = t->parent()) {
        if (const Canvas* parent = t->gameObject().GetComponent<Canvas>()) {
            if (parent->enabled()) return ReceivesInput(*parent);
        }
    }
    return false;
}

// True when a draws above b, so it is asked first.
bool Above(const Canvas* a, const Canvas* b) {
    const DrawKey ka = a->drawKey();
    const DrawKey kb = b->drawKey();
    if (ka.space != kb.space) return ka.space > kb.space;
    if (ka.layer != kb.layer) return ka.layer > kb.layer;
    if (ka.order != kb.order) return ka.order > kb.order;
    return a->drawnAt() > b->drawnAt();
}

class HitVisitor {
public:
    explicit HitVisitor(Vector2 point) : point(point) {}
    GameObject* hit = nullptr;

    void operator()(GameObject& object, const UIFrame& frame) {
        // Later elements draw on top, so the last one under the point wins.
        if (frame.blocksRaycasts && IsTapTarget(object) && frame.ScreenRect().Contains(point))
            hit = &object;
    }

private:
    Vector2 point;
};

Button* ButtonOf(GameObject& target, const GameObject& canvasObject) {
    for (Transform* t = &target.transform(); t != nullptr; t = t->parent()) {
        if (Button* b = t->gameObject().GetComponent<Button>()) return b;
        if (&t->gameObject() == &canvasObject) break;
    }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Ensure(World& world) {
    if (EventSystem* found = Find(world)) return *found;
    GameObject* object = world.CreateObject("EventSystem");
    world.DontDestroyOnLoad(object);
    return *object->AddComponent<EventSystem>();
}

EventSystem* EventSystem::Find(const World& world) {
    return world.FindObjectOfType<EventSystem>(true);
}

void EventSystem::OnEngineEnable() {
    world().input().AddListener(this);
}

void EventSystem::OnEngineDisable() {
    world().input().RemoveListener(this);
    Release();
}

UIHit EventSystem::Raycast(Vector2 screenPosition) {
    canvases.clear();
    world().FindObjectsOfType(canvases);
    std::erase_if(canvases, [](const Canvas* c) { return !ReceivesInput(*c); });
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer, so a
    // tap allocates nothing. There are only a handful of canvases.
    for (std::size_t i = 1; i < canvases.size(); ++i) {
        for (std::size_t j = i; j > 0 && Above(canvases[j], canvases[j - 1]); --j)
            std::swap(canvases[j], canvases[j - 1]);
    }
    for (Canvas* canvas : canvases) {
        UIFrame frame;
        if (!canvas->Frame(frame)) continue;
        HitVisitor visit(screenPosition);
        WalkUI(canvas->gameObject(), frame, visit);
        if (visit.hit != nullptr) {
            return {visit.hit, ButtonOf(*visit.hit, canvas->gameObject()), canvas};
        }
    }
    return {};
}

bool EventSystem::ConsumedThisFrame() const {
    return consumedFrame == world().time().frameCount();
}

bool EventSystem::OnPointerDown(Vector2 screenPosition) {
    Release();
    const UIHit hit = Raycast(screenPosition);
    if (hit.target == nullptr) return false;
    consumedFrame = world().time().frameCount();
    if (hit.button != nullptr && hit.button->IsInteractable()) {
        pressed = hit.button;
        hit.button->pressed_ = true;
    }
    return true;
}

void EventSystem::OnPointerUp(Vector2 screenPosition) {
    Button* button = pressed.Get();
    Release();
    if (button == nullptr || !button->IsInteractable()) return;
    // Still the topmost button there: a popup that opened meanwhile takes the tap.
    if (Raycast(screenPosition).button == button) button->Click();
}

void EventSystem::Release() {
    if (Button* b = pressed.Get()) b->pressed_ = false;
    pressed.Reset();
}

}  // namespace engine
