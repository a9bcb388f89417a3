#pragma once
// What the level flow asks of the scene's layout: the rows a board uses are
// placed in the middle of the screen's free band, both columns moved together.
// The scene's layout component implements it; without one the rows stay
// where they were authored.

namespace play {

class BoardLayoutPort {
public:
    virtual ~BoardLayoutPort() = default;

    // Called before a board's birds are created, so their entry flights end
    // on the perches where they stay, and when the extra bough opens a row.
    // While birds are in the air the move waits for them to land.
    virtual void PlaceRows(int rows) = 0;
};

}  // namespace play
