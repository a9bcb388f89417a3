// The settings switch on its own: the dark theme's clock default when nothing
// was saved, its hint hand, what each press writes, and "Show me the way",
// off until it is switched on.

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/system_services.h"
#include "engine/ui/image.h"
#include "services/switch.h"
#include "services_fixture.h"
#include "state/preferences.h"

namespace services {
namespace {

// Builds switches that share one store, so what one writes, a later one reads. The name given to
// Make is also the key under which a press saves.
class SwitchTest : public testing::ServicesTest {
protected:
    Switch* Make(const std::string& name) {
        engine::BuildScope scope(*world);
        engine::GameObject* object = world->CreateObject("switch_" + name);
        object->AddComponent<engine::Image>();
        auto* control = object->AddComponent<Switch>();
        control->name = name;
        control->spriteOn = "on";
        control->spriteOff = "off";
        control->prefs = &prefs;
        // The hand's sprite sits on a child, not on the hand itself, so code that turns the
        // picture has to go through child 0.
        control->handPrefab = [](engine::World& w, engine::Transform* parent) {
            engine::GameObject* hand = w.CreateObject("hand", parent);
            w.CreateObject("picture", &hand->transform())->AddComponent<engine::SpriteRenderer>();
            return hand;
        };
        return control;
    }
    static std::string Shown(const Switch* control) {
        return control->gameObject().GetComponent<engine::Image>()->sprite;
    }
    // Sets only the hour and leaves the other fields at their defaults. The world gets a pointer
    // to the fixture's clock.
    void SetHour(int hour) {
        engine::LocalDateTime now;
        now.hour = hour;
        clockService.Set(now);
        world->services().localClock = &clockService;
    }

    engine::SettableLocalClock clockService;
};

TEST_F(SwitchTest, WithNothingSavedTheDarkThemeSwitchShowsTheClocksShade) {
    // Dark runs from 18 through midnight to 5; 6 and 17 are the first and last light hours. The
    // switches share a store, so hour 6 coming out light after three dark ones also shows that
    // merely showing the shade saves nothing.
    for (const auto& [hour, dark] : {std::pair{18, true}, std::pair{23, true}, std::pair{5, true},
                                     std::pair{6, false}, std::pair{17, false}}) {
        SetHour(hour);
        Switch* control = Make("darktheme");
        RunFrames(1);
        EXPECT_EQ(control->IsChecked(), dark) << hour << ":00";
        EXPECT_EQ(Shown(control), dark ? "on" : "off");
    }
    state::Write(prefs, state::Keys::darkTheme, false);
    // At 20 the clock alone would say dark, so an unchecked switch can only come from the saved
    // false.
    SetHour(20);
    Switch* saved = Make("darktheme");
    RunFrames(1);
    EXPECT_FALSE(saved->IsChecked()) << "a saved choice wins over the clock";
}

TEST_F(SwitchTest, TheHandStaysUntilTheDarkThemeSwitchIsFirstPressed) {
    SetHour(12);
    Switch* music = Make("music");
    Switch* theme = Make("darktheme");
    RunFrames(1);
    ASSERT_TRUE(theme->hand);
    EXPECT_FALSE(music->hand) << "only the dark theme switch carries the hint";
    EXPECT_TRUE(theme->hand->transform()
                    .GetChild(0)
                    ->gameObject()
                    .GetComponent<engine::SpriteRenderer>()
                    ->flipX);
    music->OnClickButton();
    EXPECT_TRUE(theme->hand);
    EXPECT_FALSE(state::Has(prefs, state::Keys::firstOpenSetting));
    theme->InitState();  // the shop re-reads its switch: still one hand
    EXPECT_EQ(theme->transform().childCount(), 1);
    theme->OnClickButton();
    RunFrames(1);
    EXPECT_FALSE(theme->hand);
    EXPECT_TRUE(state::Has(prefs, state::Keys::firstOpenSetting));
    EXPECT_EQ(prefs.GetInt("darktheme", -1), 1);
    EXPECT_EQ(prefs.GetInt("audio_music", -1), 0);
    Switch* later = Make("darktheme");
    RunFrames(1);
    EXPECT_FALSE(later->hand) << "the hint never comes back";
}

TEST_F(SwitchTest, ShowMeTheWayIsOffUntilSwitchedOnAndKeepsWhatWasChosen) {
    Switch* control = Make("showway");
    RunFrames(1);
    EXPECT_FALSE(control->IsChecked()) << "absent reads as off";
    EXPECT_EQ(Shown(control), "off");
    control->OnClickButton();
    EXPECT_EQ(prefs.GetInt("show_way", -1), 1);
    EXPECT_EQ(Shown(control), "on");
    Switch* again = Make("showway");
    RunFrames(1);
    EXPECT_TRUE(again->IsChecked()) << "a new panel shows what was saved";
    again->OnClickButton();
    EXPECT_EQ(prefs.GetInt("show_way", -1), 0);
    EXPECT_FALSE(again->hand) << "no hint hand on this switch";
}

}  // namespace
}  // namespace services
