// A rig's sorting order reaches every part sprite below it, hidden and nested
// ones included, and parts a rebuild adds.

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"
#include "play/rig_renderer.h"

namespace play::testing {
namespace {

TEST(RigRenderer, SortingOrderReachesEveryPartBelowAndPartsARebuildAdds) {
    engine::World world;
    engine::GameObject* bird = world.CreateObject("bird");
    auto* rig = bird->AddComponent<RigRenderer>();
    auto* body =
        world.CreateObject("body", &bird->transform())->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* wing = world.CreateObject("wing", &body->transform());
    auto* feather = wing->AddComponent<engine::SpriteRenderer>();
    auto* second = wing->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* blink = world.CreateObject("blink", &bird->transform());
    auto* eye = blink->AddComponent<engine::SpriteRenderer>();
    blink->SetActive(false);
    engine::GameObject* other = world.CreateObject("other");
    auto* outside = other->AddComponent<engine::SpriteRenderer>();

    rig->SetSortingOrder(7);
    for (const engine::SpriteRenderer* part : {body, feather, second, eye}) {
        EXPECT_EQ(part->sortingOrder, 7) << part->gameObject().name();
    }
    EXPECT_EQ(outside->sortingOrder, 0);
    EXPECT_EQ(rig->sortingOrder(), 7);

    engine::SpriteRenderer* added = nullptr;
    rig->rebuild = [&](RigRenderer& r) {
        added = world.CreateObject("tail", &r.transform())->AddComponent<engine::SpriteRenderer>();
    };
    rig->ReloadDataAsset();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->sortingOrder, 7);
}

}  // namespace
}  // namespace play::testing
