#include "app/control_names.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/script.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "headless_fixture.h"

namespace app {
namespace {

class ControlNamesTest : public ::testing::Test {
protected:
    void SetUp() override { test_support::ResetGame(); }

    engine::GameObject* Element(const std::string& name, bool withButton = true) {
        engine::GameObject* o = world.CreateObject(name);
        o->AddComponent<engine::UIRect>();
        if (withButton) o->AddComponent<engine::Button>();
        return o;
    }
    // The list is built anew on each call, so objects added since the last one are taken into
    // account.
    bool Lists(const std::string& control) {
        const std::vector<std::string> names = ControlNames(world);
        return std::find(names.begin(), names.end(), control) != names.end();
    }

    engine::World world;
};

// Every name the dump and the soak take from ControlNames must be one a
// script may press (the two lists are kept apart, and once differed).
TEST_F(ControlNamesTest, EveryListedControlIsAPressTheScriptTakes) {
    // Shop rows are listed only if the scene has them; without these two the loop would try no buy
    // or select name.
    Element("buy_0_3");
    Element("select_1_2");
    for (const std::string& name : ControlNames(world)) {
        const ParseResult parsed = ParseScript("press " + name + "\n");
        EXPECT_TRUE(std::holds_alternative<std::vector<Command>>(parsed)) << name;
    }
}

TEST_F(ControlNamesTest, ScriptNamesMeetTheAuthoredObjects) {
    const std::pair<std::string, std::string> cases[] = {{"setting", "setting"},
                                                         {"close-victory", "close-victory"},
                                                         {"star 2", "star2"},
                                                         {"switch music", "switch_music"},
                                                         {"buy 1 3", "buy_1_3"},
                                                         {"select 0 12", "select_0_12"},
                                                         {"shop-darktheme", "shop-darktheme"}};
    // Objects pile up in the one world as the loop runs, so each lookup must pick its own out of
    // all those added before it.
    for (const auto& [control, authored] : cases) {
        EXPECT_EQ(AuthoredName(control), authored);
        engine::GameObject* object = Element(authored);
        EXPECT_EQ(FindControlObject(world, control), object) << control;
    }
    EXPECT_EQ(FindControlObject(world, "gift"), nullptr) << "no such object in the scene";
}

TEST_F(ControlNamesTest, TheShopRowsListedAreTheOnesTheSceneHas) {
    // Two well-formed rows stand among near misses: a letter for a number, a missing first or
    // second number, and another verb.
    for (const char* name : {"buy_0_3", "select_1_12", "buy_x_1", "buy__2", "buy_0_", "sell_0_1"})
        Element(name);
    EXPECT_TRUE(Lists("buy 0 3"));
    EXPECT_TRUE(Lists("select 1 12"));
    // Well formed, but no such object was created, so the form of a name alone does not get it
    // listed.
    EXPECT_FALSE(Lists("buy 0 4"));
    EXPECT_FALSE(Lists("buy x 1"));
    EXPECT_TRUE(Lists("star 5")) << "the fixed names are always candidates";
}

TEST_F(ControlNamesTest, APlayerCanPressOnlyAShownInteractableButton) {
    engine::GameObject* shown = Element("shop");
    engine::GameObject* greyed = Element("setting");
    greyed->GetComponent<engine::Button>()->interactable = false;
    engine::GameObject* hidden = Element("privacy");
    hidden->SetActive(false);
    engine::GameObject* label = Element("hideui", false);

    const ControlState s = DescribeControl(world, shown);
    EXPECT_TRUE(s.shown && s.interactable && s.center.has_value());
    EXPECT_FALSE(DescribeControl(world, greyed).interactable);
    // Being greyed out leaves a control shown; the two answers are independent here.
    EXPECT_TRUE(DescribeControl(world, greyed).shown);
    EXPECT_FALSE(DescribeControl(world, hidden).shown);
    // The button's own flag was never cleared: hiding the object is enough to make it unpressable.
    EXPECT_FALSE(DescribeControl(world, hidden).interactable);
    EXPECT_FALSE(DescribeControl(world, label).interactable) << "no button, nothing to press";
    // Null is accepted, so the result of a failed FindControlObject can be passed straight in.
    EXPECT_FALSE(DescribeControl(world, nullptr).shown);
}

}  // namespace
}  // namespace app
