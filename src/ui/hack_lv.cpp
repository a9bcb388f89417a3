/*
 * Passes a level number from the clipboard to the level flow. OnClickField trims the copied text
 * and calls Type, which shows it in the field and asks LoadLevel to jump.
 */
#include "ui/hack_lv.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/system_services.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "play/load_level.h"

namespace ui {

void HackLV::Start() {
    if (!noAds) gameObject().SetActive(false);
}

void HackLV::Type(std::string_view typed) {
    // The field shows the text even when no level flow exists to act on it.
    if (text != nullptr) text->text = std::string(typed);
    if (play::LoadLevel* level = play::LoadLevel::instance) {
        level->HackLevel(typed);
    } else {
        engine::Log::Warning("HackLV: no level flow to jump in");
    }
}

void HackLV::OnClickField() {
    const engine::Clipboard* clipboard = world().services().clipboard;
    std::string typed = clipboard != nullptr ? clipboard->GetText() : std::string();
    // A copied number often comes with a line break or spaces around it.
    const auto first = typed.find_first_not_of(" \t\r\n");
    const auto last = typed.find_last_not_of(" \t\r\n");
    // For "  12\n" first is 2 and last is 3, which leaves "12". Text of blanks alone, or a missing
    // clipboard, becomes an empty string that is still passed to Type.
    typed = first == std::string::npos ? std::string() : typed.substr(first, last - first + 1);
    Type(typed);
}

}  // namespace ui
