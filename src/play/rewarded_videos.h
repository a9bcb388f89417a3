#pragma once
// What the game asks of the advert controller for a rewarded video, and the
// reward codes that say what a video's reward grants, named once. The scene
// binds the port to the process-wide controller, which grants the reward
// through the operation the scene routed its code to (or nothing, when the
// video is closed early or fails).

namespace play {

class RewardedVideos {
public:
    virtual ~RewardedVideos() = default;
    virtual void ShowRewarded(int rewardCode, int quantity) = 0;
};

// The boosters' videos (the level flow), then the economy's.
inline constexpr int kRewardAddBough = 1;
inline constexpr int kRewardHint = 2;  // a refill of the hint counter
inline constexpr int kRewardUndo = 3;  // a refill of the undo counter
inline constexpr int kRewardVictoryBonus = 4;
inline constexpr int kRewardDailyGift = 5;
inline constexpr int kRewardBoughVideo = 6;  // one video toward a bough skin: item type 0 + 6
inline constexpr int kRewardThemeVideo = 7;  // one video toward a theme: item type 1 + 6
inline constexpr int kRewardCodes = 7;       // the codes are 1 .. kRewardCodes

}  // namespace play
