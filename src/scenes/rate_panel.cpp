// The rating popup: a question, five star buttons, the rate-now button (which
// the screens controller disables on showing) and the close button.

#include <string>

#include "engine/anim/animator.h"
#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "scenes/gameplay_parts.h"
#include "scenes/layout.h"
#include "scenes/panel_parts.h"
#include "scenes/ui_animations.h"
#include "scenes/ui_builder.h"

namespace scenes {

using namespace ui_builder;

void BuildRating(engine::World& world, const GameContent& content, GamePlayObjects& objects) {
    const PopupParts popup = Popup(world, objects, content, "rate", "rate_close");
    engine::GameObject* rate = popup.popup;
    objects.rateCard = popup.card;
    engine::Transform& panel = popup.card->transform();
    Label(world, panel, "title", "Enjoying Plumora?", layout::kPanelFontSize, layout::kPanelText,
          layout::kRateTextPosition, {800.0f, 100.0f});
    engine::GameObject* stars = Element(world, panel, "stars", layout::kCentre,
                                        layout::kRateStarsPosition, {760.0f, 140.0f});
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* star = Element(
            world, stars->transform(), "star" + std::to_string(i + 1), layout::kCentre,
            {(static_cast<float>(i) - 2.0f) * layout::kStarSpacing, 0.0f}, layout::kStarSize);
        Picture(*star, content.art.Ui("ui/star/empty"));
        ButtonOn(*star, nullptr);
        engine::GameObject* lit = Fill(world, star->transform(), "lit");
        Picture(*lit, content.art.Ui("ui/star/filled"));
        lit->SetActive(false);
        star->AddComponent<engine::Animator>()->SetController(StarController("lit"));
        objects.stars.push_back(star);
    }
    Label(world, panel, "question", "Tap a star to rate us", layout::kPanelFontSize * 0.8f,
          layout::kPanelText, layout::kRateQuestionPosition, {800.0f, 90.0f});
    objects.rateNow = WideButton(world, content, panel, "ratenow", "ui/button/blue",
                                 layout::kRateButtonPosition, "RATE NOW");
    objects.rateClose = CloseButton(world, content, panel, "close-rate");
    TitleRibbon(world, content, panel, "RATE US");
    objects.rateUS = rate;
    rate->SetActive(false);
}

}  // namespace scenes
