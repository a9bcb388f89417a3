#pragma once
// The key names the keyboard binds (app/keyboard.h) and the script's `key`
// command takes; apart from the keyboard so the script language needs no SDL.

#include <string>
#include <vector>

namespace app {

// Every key name the script's `key` command takes.
const std::vector<std::string>& KeyNames();
bool IsKeyName(const std::string& name);

}  // namespace app
