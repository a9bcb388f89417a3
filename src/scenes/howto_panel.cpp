// "How to play": the rule with two pictures drawn from the game's own art (a
// move onto the same colour, a full bough flying off), the four boosters, and
// a button per lesson that plays it again (ui::HowToPage, LoadLevel).

#include <array>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "play/lessons.h"
#include "scenes/fit_panel_canvas.h"
#include "scenes/gameplay_parts.h"
#include "scenes/hide_while_shown.h"
#include "scenes/howto_layout.h"
#include "scenes/layout.h"
#include "scenes/panel_parts.h"
#include "scenes/ui_builder.h"
#include "ui/how_to_page.h"

namespace scenes {

namespace {

using namespace ui_builder;
namespace hl = howto_layout;

// Puts an element at `position` (x from the card's middle, y down from its
// top) so the card can grow at the bottom without moving it.
engine::GameObject* AtTop(engine::GameObject* element, engine::Vector2 position,
                          engine::Vector2 size) {
    element->GetComponent<engine::UIRect>()->Pin(layout::kTop, {position.x, -position.y}, size);
    return element;
}

engine::Text* Words(engine::World& world, engine::Transform& card, const std::string& name,
                    const std::string& text, float fontSize, engine::Vector2 position,
                    engine::Vector2 size) {
    engine::Text* label = Label(world, card, name, text, fontSize, layout::kPanelText);
    AtTop(&label->gameObject(), position, size);
    return label;
}

engine::GameObject* PictureOf(engine::World& world, const GameContent& content,
                              engine::Transform& parent, const std::string& name,
                              const std::string& role, engine::Vector2 position,
                              engine::Vector2 size) {
    engine::GameObject* picture = Element(world, parent, name, layout::kCentre, position, size);
    Picture(*picture, content.art.Ui(role))->raycastTarget = false;
    return picture;
}

// A seated bird of `code` whose feet are at `feet` (reference pixels from the
// bough picture's middle): its parts placed as the rig places them.
void Bird(engine::World& world, const GameContent& content, engine::Transform& bough, int code,
          engine::Vector2 feet, float pixelsPerUnit) {
    engine::GameObject* bird = Element(world, bough, "bird", layout::kCentre, feet, {1.0f, 1.0f});
    for (const char* part : {"tail", "body", "head", "wing"}) {
        const ArtPart* art =
            content.art.manifest->Find("bird/" + std::to_string(code) + "/" + part);
        if (art == nullptr) continue;
        engine::GameObject* piece = Element(world, bird->transform(), part, layout::kCentre,
                                            art->offset * pixelsPerUnit, art->size * pixelsPerUnit);
        piece->GetComponent<engine::UIRect>()->pivot = art->pivot;
        Picture(*piece, content.art.Ui(art->role))->raycastTarget = false;
    }
}

// A bough of the natural skin as the board draws it, `width` wide, its birds
// on its perches from the first (the one by its stem) on.
engine::GameObject* BoughPicture(engine::World& world, const GameContent& content,
                                 engine::Transform& card, engine::Vector2 position, float width,
                                 const std::vector<int>& birds) {
    const ArtPart* branch = content.art.manifest->Find("bough/0/branch");
    const engine::Vector2 art = branch != nullptr ? branch->size : engine::Vector2{2.94f, 1.3f};
    const engine::Vector2 pivot = branch != nullptr ? branch->pivot : engine::Vector2{};
    const engine::Vector2 size{width, width * art.y / art.x};
    engine::GameObject* bough =
        AtTop(Element(world, card, "bough_picture", layout::kCentre, {}, size), position, size);
    for (const char* part : {"leaves_back", "branch", "leaves_front"}) {
        engine::GameObject* layer = Fill(world, bough->transform(), part);
        Picture(*layer, content.art.Ui(std::string("bough/0/") + part))->raycastTarget = false;
    }
    // The bough's origin and its perch line inside the picture.
    const float unit = width / art.x;
    const engine::Vector2 origin{-size.x * 0.5f + pivot.x * size.x,
                                 -size.y * 0.5f + pivot.y * size.y};
    const auto& perches = content.art.manifest->perchOffsets;
    for (std::size_t k = 0; k < birds.size() && k < perches.size(); ++k) {
        Bird(world, content, bough->transform(), birds[k], origin + perches[k] * unit, unit);
    }
    return bough;
}

void BuildRule(engine::World& world, const GameContent& content, engine::Transform& card) {
    Words(world, card, "rule",
          "Tap a bough, then another: its top birds\n"
          "land on their own colour or an empty\n"
          "bough, one bird for each free perch.",
          hl::kTextFontSize, hl::kRulePosition, hl::kRuleSize);
    // Red under two yellows, onto a single yellow with three perches free.
    BoughPicture(world, content, card, hl::kMoveFrom, hl::kBoughWidth, {0, 2, 2});
    engine::GameObject* to = BoughPicture(world, content, card, hl::kMoveTo, hl::kBoughWidth, {2});
    PictureOf(world, content, to->transform(), "marker", "marker/TrueBough",
              {0.0f, hl::kMarkerSize.y}, hl::kMarkerSize);
    AtTop(PictureOf(world, content, card, "arrow", "ui/icon/arrow", {}, hl::kArrowSize),
          hl::kArrowPosition, hl::kArrowSize);
    Words(world, card, "full", "Four of one colour on a bough fly off!", hl::kTextFontSize,
          hl::kFullPosition, hl::kFullTextSize);
    BoughPicture(world, content, card, hl::kFullBough, hl::kBoughWidth, {6, 6, 6, 6});
    for (const engine::Vector2 at : hl::kSparklePositions) {
        AtTop(
            PictureOf(world, content, card, "sparkle", "effect/finish/star", {}, hl::kSparkleSize),
            at, hl::kSparkleSize);
    }
}

struct BoosterLine {
    const char* role;
    const char* text;
};

constexpr std::array<BoosterLine, 4> kBoosters{{
    {"ui/booster/undo", "Undo\ntakes a move back"},
    {"ui/booster/hint", "Hint\nplays a good move"},
    {"ui/booster/add_bough", "Extra bough\nonce in a level"},
    {"ui/booster/reload", "Restart\nthe level anew"},
}};

void BuildBoosters(engine::World& world, const GameContent& content, engine::Transform& card) {
    for (std::size_t i = 0; i < kBoosters.size(); ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * hl::kBoosterColumnX;
        const float y = hl::kBoostersFromTop + static_cast<float>(i / 2) * hl::kBoosterRowPitch;
        AtTop(
            PictureOf(world, content, card, "booster", kBoosters[i].role, {}, hl::kBoosterIconSize),
            {x + hl::kBoosterIconX, y}, hl::kBoosterIconSize);
        Words(world, card, "booster_text", kBoosters[i].text, hl::kBoosterFontSize,
              {x + hl::kBoosterTextX, y}, hl::kBoosterTextSize)
            ->alignment = engine::TextAlign::Left;
    }
}

// What a lesson teaches, in a word, from the lessons' table.
std::string LessonSubject(int level) {
    if (level == play::kHandLesson) return "Moves";
    if (level == play::kMarkerLesson) return "Where to";
    if (const play::BoosterLesson* lesson = play::BoosterLessonOn(level)) {
        switch (lesson->booster) {
            case model::BoosterButton::undo:
                return "Undo";
            case model::BoosterButton::addBough:
                return "Bough";
            case model::BoosterButton::hint:
                return "Hint";
            case model::BoosterButton::reload:
                return "Restart";
        }
    }
    return "Level " + std::to_string(level);
}

void BuildLessons(engine::World& world, const GameContent& content, engine::Transform& card,
                  GamePlayObjects::HowTo& howto) {
    Words(world, card, "lessons", "Play a lesson again", hl::kTextFontSize,
          hl::kLessonsTitlePosition, hl::kLessonsTitleSize);
    for (int level = 1; level <= play::kLessonLevels; ++level) {
        const float middle = 0.5f * static_cast<float>(play::kLessonLevels + 1);
        const float x = (static_cast<float>(level) - middle) * hl::kLessonPitch;
        const std::string number = std::to_string(level);
        engine::GameObject* button =
            AtTop(Element(world, card, "lesson_" + number, layout::kCentre, {}, hl::kLessonSize),
                  {x, hl::kLessonsFromTop}, hl::kLessonSize);
        Picture(*button, content.art.Ui("ui/button/lesson"));
        ButtonOn(*button, nullptr);
        engine::Text* label = Label(world, button->transform(), "text", number, hl::kLessonFontSize,
                                    layout::kTextWhite, {0.0f, 4.0f});
        label->outlineWidth = layout::kOutlineWidth;
        label->outlineColor = layout::kTextOutline;
        Words(world, card, "lesson_caption", LessonSubject(level), hl::kLessonCaptionFontSize,
              {x, hl::kLessonCaptionFromTop}, hl::kLessonCaptionSize);
        howto.lessons.push_back(button);
    }
}

}  // namespace

void BuildHowTo(engine::World& world, const GameContent& content, GamePlayObjects& objects) {
    GamePlayObjects::HowTo& howto = objects.howto;
    const PopupParts popup = Popup(world, objects, content, "howto", "howto_close");
    engine::GameObject* panel = popup.popup;
    howto.card = popup.card;
    panel->GetComponent<engine::Canvas>()->sortingOrder = hl::kOrder;
    panel->AddComponent<FitPanelCanvas>()->canvas = panel->GetComponent<engine::Canvas>();
    // Called up from the settings panel: its card steps aside meanwhile.
    panel->AddComponent<HideWhileShown>()->covered.emplace_back(objects.settingCard);
    engine::Transform& card = popup.card->transform();
    card.SetLocalScale(engine::Vector3::One());  // its opening pop scales it
    auto* cardRect = card.gameObject().GetComponent<engine::UIRect>();
    cardRect->sizeDelta = {hl::kCardWidth, hl::kShortCardHeight};
    cardRect->anchoredPosition = {0.0f, hl::kCardTop - hl::kShortCardHeight * 0.5f};

    AtTop(TitleRibbon(world, content, card, "HOW TO PLAY"), {0.0f, hl::kRibbonFromTop},
          layout::kRibbonSize);
    howto.close = AtTop(CloseButton(world, content, card, "close-howto"),
                        {hl::kCloseX, hl::kRibbonFromTop}, layout::kCloseButtonSize);
    BuildRule(world, content, card);
    BuildBoosters(world, content, card);
    BuildLessons(world, content, card, howto);
    howto.back =
        AtTop(WideButton(world, content, card, "end-lesson", "ui/button/blue", {}, "BACK TO LEVEL"),
              {0.0f, hl::kBackFromTop}, hl::kBackSize);
    auto* backText = howto.back->GetComponentInChildren<engine::Text>();
    backText->fontSize = hl::kBackFontSize;
    backText->shrinkToFit = true;
    howto.back->SetActive(false);

    auto* page = panel->AddComponent<ui::HowToPage>();
    page->card = cardRect;
    page->back = howto.back;
    page->backText = backText;
    page->cardTop = hl::kCardTop;
    page->shortHeight = hl::kShortCardHeight;
    page->tallHeight = hl::kTallCardHeight;
    howto.panel = panel;
    panel->SetActive(false);
}

}  // namespace scenes
