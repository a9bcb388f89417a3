#pragma once
// Lays a scene out again when the screen changes shape (a window resized or
// sent full screen): the boughs, the background, the booster buttons the hand
// points at, the victory bird's place and the confetti land where a start at
// the new size would have put them. The UI canvas follows the screen by itself.
// The birds ride on their perches; while birds are in the air the new layout
// waits for them to land, so no flight ends at a place that has moved (with
// the board cleared, as behind the victory panel, it waits for nothing).
// It also centres the rows a board uses (the level flow's board layout port):
// both columns move together, so every slot keeps its bough.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "play/board_layout_port.h"
#include "scenes/board_geometry.h"

namespace play {
class GameManager;
}

namespace scenes {

struct GamePlayObjects;

class ScreenRelayout : public engine::Component, public play::BoardLayoutPort {
public:
    // What the playing scene built, taken before it is wired.
    void Follow(const GamePlayObjects& objects, BoughArt art);
    // Only the background (the loading scene).
    void FollowBackground(engine::GameObject* background, const BoardGeometry& built);

    void PlaceRows(int rows) override;

    engine::Handle<play::GameManager> game;

protected:
    void Update() override;

private:
    bool BirdsInFlight() const;
    void Apply(const BoardGeometry& g);
    void PlaceSlots(const BoardGeometry& g) const;

    BoardGeometry current;
    BoughArt art;
    int rows = 0;  // the rows wanted in the middle, once a board has asked
    engine::Handle<engine::GameObject> background;
    std::vector<engine::Handle<engine::GameObject>> boughLeft;
    std::vector<engine::Handle<engine::GameObject>> boughRight;
    std::vector<engine::Handle<engine::GameObject>> boosters;
    engine::Handle<engine::GameObject> victoryBirdPlace;
    engine::Handle<engine::GameObject> particleLeft;
    engine::Handle<engine::GameObject> particleRight;
    engine::Handle<engine::GameObject> particleTop;
};

}  // namespace scenes
