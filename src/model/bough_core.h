#pragma once
// The numbers of one bough: its row in the board map and a cached description
// of its top run (the snapshot), plus a twin snapshot of the search copy.
// The view side (selection highlight, flights) is added by the playing scene's
// BoughController, which derives from this class.
//
// The snapshots are never updated by the operations that change the maps:
// every user refreshes them first (GetTopBird / GetTopBirdClone). The
// properties (isFull, isEmpty and twins) read the maps directly.

namespace model {

class LevelCore;

class BoughCore {
public:
    BoughCore() = default;
    explicit BoughCore(int boughID, LevelCore* loadLevel = nullptr)
        : boughID(boughID), loadLevel(loadLevel) {}
    virtual ~BoughCore() = default;

    int boughID = 0;  // row in the board map: 2i left column, 2i + 1 right column

    int topBirdType = -1;
    int numBirdInTop = 0;
    int endIndex = -1;
    int numEmptySlot = 4;

    int topBirdTypeClone = -1;
    int numBirdInTopClone = 0;
    int endIndexClone = -1;
    int numEmptySlotClone = 4;

    bool isSelected = false;

    // Receives the completion markers of this bough; may be absent.
    LevelCore* loadLevel = nullptr;

    // A bough with no row in a map reads as empty and not full.
    bool isFull() const;
    bool isEmpty() const;
    bool isFullClone() const;  // false while no search copy exists
    bool isEmptyClone() const;

    void GetTopBird();
    void GetTopBirdClone();
    void ResetDetails();
    void ResetDetailsClone();

    // Four birds of one code: appends a completion marker and answers true.
    // The row is left as it is; the caller clears it (LevelRefs::FreeBough).
    bool CheckBoughCompleted();
    void AddStepEmpty(int birdType);

    // This bough's top run onto `other` in the search copy, as far as other's
    // free perches allow (an empty other has 4), using the board-map snapshots.
    void VirtualTransfer(BoughCore& other);
};

}  // namespace model
