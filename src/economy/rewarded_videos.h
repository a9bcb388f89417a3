#pragma once
// What the economy asks of the advert controller: a rewarded video for a reward
// code and quantity. The scene binds it to the process-wide controller, which
// grants the reward through the operation the code is routed to (or nothing,
// when the video is closed early or fails).

namespace economy {

class RewardedVideos {
public:
    virtual ~RewardedVideos() = default;
    virtual void ShowRewarded(int rewardCode, int quantity) = 0;
};

// Reward codes the economy asks for.
inline constexpr int kRewardVictoryBonus = 4;
inline constexpr int kRewardDailyGift = 5;
inline constexpr int kRewardBoughVideo = 6;  // item type 0 + 6
inline constexpr int kRewardThemeVideo = 7;  // item type 1 + 6

}  // namespace economy
