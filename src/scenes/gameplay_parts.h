#pragma once
// The pieces of the playing scene, built in this order by BuildGamePlayScene:
// the board, the HUD, the panels; then the controllers are wired to them.

#include <vector>

#include "engine/world.h"
#include "play/booster_parts.h"
#include "scenes/board_geometry.h"
#include "scenes/game_content.h"

namespace engine {
class Camera;
}

namespace scenes {

struct GamePlayObjects {
    engine::Camera* camera = nullptr;
    BoardGeometry geometry;
    engine::GameObject* background = nullptr;
    std::vector<engine::GameObject*> boughLeft;  // bough objects, slot 0 first
    std::vector<engine::GameObject*> boughRight;
    engine::GameObject* outScreen = nullptr;

    engine::GameObject* hud = nullptr;  // the HUD canvas (its input receiver)
    play::BoosterParts undo;
    play::BoosterParts hint;
    play::BoosterParts addBough;
    play::BoosterParts reload;
    engine::GameObject* settings = nullptr;
    engine::GameObject* settingAttention = nullptr;  // on the settings button
    engine::GameObject* shop = nullptr;
    engine::GameObject* hideUi = nullptr;  // the clean-view toggle
    engine::GameObject* goldBar = nullptr;
    engine::GameObject* levelLabel = nullptr;
    engine::GameObject* messagePlace = nullptr;  // where floating messages show

    engine::GameObject* victory = nullptr;
    engine::GameObject* victoryCard = nullptr;
    engine::GameObject* victoryBirdPlace = nullptr;  // world anchor of the victory bird
    engine::GameObject* nextLevel = nullptr;
    engine::GameObject* victoryClose = nullptr;
    engine::GameObject* bonus = nullptr;
    engine::GameObject* spawnCoin = nullptr;
    engine::GameObject* rateUS = nullptr;
    engine::GameObject* rateCard = nullptr;
    engine::GameObject* rateClose = nullptr;
    engine::GameObject* rateNow = nullptr;
    std::vector<engine::GameObject*> stars;  // left to right

    engine::GameObject* setting = nullptr;  // the settings panel
    engine::GameObject* settingCard = nullptr;
    engine::GameObject* settingClose = nullptr;
    engine::GameObject* privacy = nullptr;
    engine::GameObject* howtoButton = nullptr;  // opens "How to play"
    std::vector<engine::GameObject*> switches;  // music, sfx, vibrate, showway, darktheme
    engine::GameObject* developerField = nullptr;
    engine::GameObject* noInternet = nullptr;
    engine::GameObject* noInternetCard = nullptr;
    std::vector<engine::GameObject*> noInternetClose;  // the cross and the OK button
    // "How to play": the page, its card, its cross, a button per lesson
    // (lesson 1 first) and the way back from a lesson.
    struct HowTo {
        engine::GameObject* panel = nullptr;
        engine::GameObject* card = nullptr;
        engine::GameObject* close = nullptr;
        std::vector<engine::GameObject*> lessons;
        engine::GameObject* back = nullptr;
    } howto;
    engine::GameObject* bannerView = nullptr;
    engine::GameObject* particleLeft = nullptr;
    engine::GameObject* particleRight = nullptr;
    engine::GameObject* particleTop = nullptr;
    engine::Template noMoreMove;
    engine::Template toast;
};

void BuildBoard(engine::World& world, const GameContent& content, GamePlayObjects& objects);
void BuildHud(engine::World& world, const GameContent& content, GamePlayObjects& objects);
void BuildPanels(engine::World& world, const GameContent& content, GamePlayObjects& objects);
// The rating popup.
void BuildRating(engine::World& world, const GameContent& content, GamePlayObjects& objects);
// The settings panel (its switches and the developer level field), the
// no-internet panel and the banner's place.
void BuildScreens(engine::World& world, const GameContent& content, GamePlayObjects& objects);
// "How to play", over the settings panel (built after it).
void BuildHowTo(engine::World& world, const GameContent& content, GamePlayObjects& objects);

}  // namespace scenes
