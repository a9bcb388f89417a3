#pragma once
// Finding the scene's and the process's collaborators by the interface they
// implement, for components that were not given one when the scene was authored.
// Analytics is never missing: without the process's analytics component the
// events go to a stand-in that logs each one and sends it nowhere.

namespace engine {
class World;
}

namespace play {

class AdsPort;
class AnalyticsPort;
class AudioPort;
class ScreensPort;
class VictoryRollPort;

ScreensPort* FindScreens(engine::World& world);
AudioPort* FindAudio(engine::World& world);
AdsPort* FindAds(engine::World& world);
AnalyticsPort& Analytics(engine::World& world);
VictoryRollPort* FindVictoryRoll(engine::World& world);

}  // namespace play
