#include "ui/how_to_page.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "play/load_level.h"

namespace ui {

void HowToPage::OnEnable() {
    const bool replaying = level != nullptr && level->ReplayingLesson() != 0;
    if (back != nullptr) back->SetActive(replaying);
    if (replaying && backText != nullptr) {
        backText->text = "BACK TO LEVEL " + std::to_string(level->LessonReturnLevel());
    }
    if (card != nullptr) {
        const float height = replaying ? tallHeight : shortHeight;
        card->sizeDelta.y = height;
        card->anchoredPosition.y = cardTop - height * 0.5f;
    }
}

}  // namespace ui
