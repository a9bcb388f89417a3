#pragma once
// The keys a desktop player expects, each standing for a control of the game:
//   ctrl+z, u   undo             h       hint
//   b           extra bough      r       restart (reload)
//   escape      the top popup's own close control, or settings when no popup is open
//   enter, space  the victory panel's next-level button
//   m           the music switch (in the settings panel)
//   f11         full screen (the window's own; nothing else)
// A key is a press of its control, through the same names and the same check
// as the headless `press`: a control that is hidden or not interactable takes
// no press, so a key never does what its button could not.

#include <optional>
#include <string>

#include "app/key_names.h"

namespace engine {
class World;
}

namespace app {

// The control a key presses in the world as it is now; nullopt for f11, for
// a name that is no key, and for escape over a popup that has no close control.
std::optional<std::string> ControlForKey(engine::World& world, const std::string& key);

// The key name of an SDL key event (keycode and modifier state), if it is one.
std::optional<std::string> KeyNameOf(int sdlKeycode, unsigned sdlModifiers);

}  // namespace app
