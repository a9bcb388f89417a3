#pragma once
// What the shop asks of the screens above it: a short message over the game
// ("Not Enough Coin!"), the background of the theme it selects, and a say in
// how the screens' dark-theme switch selects a theme (through the shop's
// rows, once the shop controller has registered). ui::UIManager implements
// it; the scene hands it to the shop controller.

#include <functional>
#include <string_view>

namespace economy {

class ShopScreens {
public:
    virtual ~ShopScreens() = default;
    virtual void ShowToast(std::string_view message) = 0;
    // Shows the background of theme `themeId`, the one just selected.
    virtual void ShowTheme(int themeId) = 0;
    // While set, the screens' theme switches select through `select`, which
    // answers false when it could not; nullptr gives the switches back.
    virtual void SelectThemesThrough(std::function<bool(int themeId)> select) = 0;
};

}  // namespace economy
