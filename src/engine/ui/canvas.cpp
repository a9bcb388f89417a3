/*
 * Draws the elements of one canvas and decides where it sorts. Draw resolves the canvas's frame,
 * then WalkUI hands objects and their frames to a visitor, which adds their enabled graphics to
 * the draw list under one shared key. The root canvas decides the key's space, this canvas its
 * order.
 */
#include "engine/ui/canvas.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"
#include "engine/world.h"

namespace engine {
namespace {

class DrawVisitor {
public:
    DrawVisitor(DrawList& list, DrawKey key) : list(list), key(key) {}

    void operator()(GameObject& object, const UIFrame& frame) {
        if (!(frame.alpha > 0.0f) || (object.kindBits() & kind::kGraphic) == 0) return;
        Color tint{1.0f, 1.0f, 1.0f, frame.alpha};
        const Button* button = object.GetComponent<Button>();
        if (button != nullptr && !button->IsInteractable()) {
            const Color& d = button->disabledTint;
            // Group alpha still counts: a disabled tint alpha of 0.6 in a group at 0.5 gives 0.3.
            tint = {d.r, d.g, d.b, d.a * frame.alpha};
        }
        for (const auto& c : object.components()) {
            if ((c->kindBits() & kind::kGraphic) == 0) continue;
            const auto* g = static_cast<const Graphic*>(c.get());
            if (g->enabled()) g->DrawGraphic(list, key, frame, tint);
        }
    }

private:
    DrawList& list;
    DrawKey key;
};

}  // namespace

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

const Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        const Canvas* c = t->gameObject().GetComponent<Canvas>();
        // No early stop: the outermost enabled canvas wins, and disabled ones are passed over.
        if (c != nullptr && c->enabled()) root = c;
    }
    return root;
}

bool Canvas::drawsWithWorld() const {
    const Canvas* root = rootCanvas();
    return root->renderMode == RenderMode::WorldSpace ||
           (root->renderMode == RenderMode::ScreenSpaceCamera &&
            root->worldCamera.Get() != nullptr);
}

DrawKey Canvas::drawKey() const {
    if (drawsWithWorld()) return {DrawSpace::World, sortingLayer, sortingOrder};
    // Here sortingOrder takes the layer's place in the key, so sortingLayer has no effect on the
    // screen.
    return {DrawSpace::Screen, sortingOrder, 0};
}

float Canvas::scaleFactor() const {
    UIFrame frame;
    return Frame(frame) ? frame.unit : 0.0f;
}

bool Canvas::Frame(UIFrame& out) const {
    return ResolveFrame(gameObject(), out);
}

void Canvas::Draw(DrawContext& context) {
    UIFrame frame;
    if (!Frame(frame)) return;
    // Taken before the walk adds to the list; the extra 1 keeps 0 free to mean not drawn yet.
    drawnAt_ = context.list.size() + 1;
    DrawVisitor visit(context.list, drawKey());
    WalkUI(gameObject(), frame, visit);
}

}  // namespace engine
