#pragma once
// One entry of the move history, or a move of the scan or of the search copy.
//   move:              both boughs present, the count of birds that went (may be 0)
//   completion marker: both boughs absent, the count is the completed bird code
//   candidate:         both boughs present and count 0, made by the move scan
// The boughs are not owned: they live as long as the board, and the history is
// emptied at every level load.

namespace model {

class BoughCore;

class MoveStep {
public:
    MoveStep() = default;
    MoveStep(BoughCore* srcBough, BoughCore* desBough, int numBird)
        : srcBough(srcBough), desBough(desBough), numBirdToTransfer(numBird) {}
    MoveStep(BoughCore* srcBough, BoughCore* desBough) : MoveStep(srcBough, desBough, 0) {}

    // A marker also remembers which bough was completed, so that an undo finds
    // the move that completed it even when another move was recorded between
    // the two. The bough stays out of SrcBough/DesBough: a marker has none.
    static MoveStep CompletionMarker(int birdType, const BoughCore* completedBough) {
        MoveStep marker(nullptr, nullptr, birdType);
        marker.completedBough = completedBough;
        return marker;
    }

    BoughCore* SrcBough() const { return srcBough; }
    BoughCore* DesBough() const { return desBough; }
    int NumBirdToTransfer() const { return numBirdToTransfer; }
    void SrcBough(BoughCore* bough) { srcBough = bough; }
    void DesBough(BoughCore* bough) { desBough = bough; }
    void NumBirdToTransfer(int count) { numBirdToTransfer = count; }

    bool IsMove() const { return srcBough != nullptr && desBough != nullptr; }
    bool IsCompletionMarker() const { return srcBough == nullptr && desBough == nullptr; }
    // A candidate has the shape of a move of 0 birds; which one it is depends
    // on who made it (the scan, or a level-1 tap that moved nothing).
    bool IsCandidate() const { return IsMove() && numBirdToTransfer == 0; }
    const BoughCore* CompletedBough() const { return completedBough; }

    bool operator==(const MoveStep&) const = default;

private:
    BoughCore* srcBough = nullptr;
    BoughCore* desBough = nullptr;
    int numBirdToTransfer = 0;
    const BoughCore* completedBough = nullptr;
};

}  // namespace model
