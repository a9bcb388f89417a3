#include "scenes/loading_scene.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "model/level_document_reader.h"
#include "play/material_override.h"
#include "play/rig_renderer.h"
#include "scenes/board_geometry.h"
#include "scenes/gameplay_scene.h"
#include "scenes/layout.h"
#include "scenes/rig_builder.h"
#include "scenes/screen_relayout.h"
#include "scenes/services_object.h"
#include "scenes/ui_builder.h"
#include "services/loading.h"
#include "state/theme_catalogue.h"

namespace scenes {

namespace {

constexpr int kLoadingBirdCode = 2;  // the yellow bird of the logo
constexpr int kLoadingBirdOrder = 5;

// Nests perch, bird, art and parts, so that position, scale and mirroring stay on separate
// objects. The start position is local to the perch: (1.1, -1.2) under a perch at y = -0.2 puts
// the bird at (1.1, -1.4) in the world.
engine::GameObject* BuildLoadingBird(engine::World& world, const GameContent& content) {
    engine::GameObject* perch = world.CreateObject("bird_perch");
    perch->transform().SetPosition({0.0f, -0.2f, 0.0f});
    engine::GameObject* bird = world.CreateObject("bird", &perch->transform());
    bird->transform().SetLocalPosition(engine::Vector3(layout::kLoadingBirdStart));
    bird->transform().SetLocalScale({layout::kLoadingBirdScale, layout::kLoadingBirdScale, 1.0f});
    auto* rig = bird->AddComponent<play::RigRenderer>();
    rig->dataset = "bird/" + std::to_string(kLoadingBirdCode);
    engine::GameObject* art = world.CreateObject("art", &bird->transform());
    // The mirroring sits on the art child, which leaves the bird's own scale positive. Together
    // they draw the parts at -1.6 across and 1.6 up.
    art->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    engine::GameObject* glow = world.CreateObject("glow", &art->transform());
    // When the manifest has no glow part, the glow object stays empty but is still listed as a
    // highlight part below.
    if (const ArtPart* part = content.art.manifest->Find("bird/glow")) {
        glow->transform().SetLocalPosition(engine::Vector3(part->offset));
        auto* sprite = glow->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = part->path;
        sprite->size = part->size;
    }
    // The last argument hangs the blink part under the head, which is why it is looked up as
    // "head/blink" next. Changing that parent without the path would leave the blink showing from
    // the start.
    BuildRigParts(world, art->transform(), *content.art.manifest, rig->dataset,
                  {"tail", "body", "head", "wing", "blink"}, {{"blink", "head"}});
    if (engine::Transform* blink = art->transform().Find("head/blink")) {
        blink->gameObject().SetActive(false);
    }
    rig->SetSortingOrder(kLoadingBirdOrder);
    auto* highlight = bird->AddComponent<play::MaterialOverride>();
    highlight->highlightParts.emplace_back(glow);
    bird->AddComponent<engine::Animator>()->SetController(content.art.loadingBird);
    return bird;
}

// The logo is pinned to the top edge and the bar to the bottom, so they keep their distance from
// those edges. The slider sits on the frame and drives the fill image inside it.
engine::Slider* BuildProgressBar(engine::World& world, const GameContent& content,
                                 engine::Camera* camera) {
    engine::Canvas* canvas = ui_builder::CameraCanvas(world, camera, "loading_ui", 1);
    engine::Transform& root = canvas->transform();
    engine::GameObject* logo = ui_builder::Element(world, root, "logo", layout::kTop,
                                                   layout::kLogoPosition, layout::kLogoSize);
    ui_builder::Picture(*logo, content.art.Ui("ui/logo"));
    engine::GameObject* bar = ui_builder::Element(world, root, "progress", layout::kBottom,
                                                  layout::kProgressPosition, layout::kProgressSize);
    ui_builder::Picture(*bar, content.art.Ui("ui/progress/frame"));
    engine::GameObject* fill = ui_builder::Fill(world, bar->transform(), "fill");
    engine::Image* fillImage = ui_builder::Picture(*fill, content.art.Ui("ui/progress/fill"));
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillImage = fillImage;
    return slider;
}

}  // namespace

void BuildLoadingScene(engine::World& world, const GameContent& content) {
    BuildServicesObject(world, content);
    engine::GameObject* cameraObject = world.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = layout::kCameraHalfHeight;
    camera->backgroundColor = layout::kCameraClear;

    const BoardGeometry g = ComputeBoardGeometry(world.screen(), {}, layout::kRows);
    engine::GameObject* background = world.CreateObject("background");
    auto* picture = background->AddComponent<engine::SpriteRenderer>();
    picture->size = layout::kBackgroundSize * g.BackgroundScale();
    picture->sortingOrder = layout::kBackgroundOrder;
    picture->sortingLayer = layout::kBackgroundLayer;

    engine::GameObject* controllerObject = world.CreateObject("Loading");
    auto* loading = controllerObject->AddComponent<services::Loading>();
    loading->background = background;
    for (int theme = 0; theme < state::kThemeCount; ++theme) {
        loading->listBG.push_back(content.art.Ui(state::LoadingRole(theme)));
    }
    picture->sprite = loading->listBG.front();
    controllerObject->AddComponent<ScreenRelayout>()->FollowBackground(background, g);
    loading->progressBar = BuildProgressBar(world, content, camera);
    loading->bird = BuildLoadingBird(world, content);
    loading->curve = engine::AnimationCurve::BirdGlide();
    loading->prefs = content.prefs;
    loading->nextScene = kGamePlayScene;
    // The first level load then reads only its own record.
    loading->prepareNext = [document = &content.levelDocument] {
        model::LocateLevelRecords(*document);
    };
}

}  // namespace scenes
