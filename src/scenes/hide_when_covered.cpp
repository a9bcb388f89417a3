#include "scenes/hide_when_covered.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace scenes {
namespace {

bool Overlap(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool Covers(const engine::Transform& part, const engine::PixelRect& element) {
    const auto* rect = part.gameObject().GetComponent<engine::UIRect>();
    return part.gameObject().activeInHierarchy() && rect != nullptr &&
           Overlap(rect->ScreenRect(), element);
}

}  // namespace

void HideWhenCovered::Update() {
    if (group != nullptr) group->alpha = Covered() ? 0.0f : 1.0f;
}

bool HideWhenCovered::Covered() const {
    const auto* own = gameObject().GetComponent<engine::UIRect>();
    if (own == nullptr) return false;
    const engine::PixelRect element = own->ScreenRect();
    for (const Panel& panel : panels) {
        if (!panel.root || !panel.root->activeInHierarchy() || !panel.card) continue;
        const engine::Transform& card = panel.card->transform();
        if (Covers(card, element)) return true;
        for (int i = 0; i < card.childCount(); ++i) {
            if (Covers(*card.GetChild(i), element)) return true;
        }
    }
    return false;
}

}  // namespace scenes
