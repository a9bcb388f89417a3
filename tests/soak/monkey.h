#pragma once
// The monkey soak: the real game, headless and in-process, played from a
// seeded random stream of script lines (taps anywhere and on boughs, presses
// of every control the script knows, ads watched, closed and failed, fill and
// network switches, pause and resume, clock jumps across midnight, waits),
// with the board invariants checked after every frame.
//
// The stream is cut into episodes, each a fresh game with a fresh store and
// its own seed, so a breach is reported with a script that replays from the
// start of its episode: `plumora --headless --seed N --size WxH --script FILE`.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/headless_options.h"

namespace app {
class HeadlessHost;
}

namespace soak {

struct SoakOptions {
    std::uint64_t seed = 1;
    std::int64_t events = 50'000;
    int eventsPerEpisode = 1'000;
    std::filesystem::path assets;
    // Where a breach's replay script goes.
    std::filesystem::path reportFolder = ".";
};

struct SoakResult {
    std::int64_t events = 0;
    std::int64_t frames = 0;
    int episodes = 0;
    double seconds = 0.0;
    bool breached = false;
    std::string report;  // the breach: seed, event, reason, replay, dump
};

// The options an episode's game runs with (the replay passes the same).
app::HeadlessOptions EpisodeOptions(std::uint64_t episodeSeed);
std::uint64_t EpisodeSeed(std::uint64_t seed, int episode);

// The random stream of one episode, a script line at a time.
class MonkeyEvents {
public:
    explicit MonkeyEvents(std::uint64_t episodeSeed) : random(episodeSeed) {}

    // The lines that set an episode up: clock, saved level, switches, start.
    std::vector<std::string> Opening();
    // The next player or service action; controls are the ones the world
    // names now (app::ControlNames), so new controls join by themselves.
    std::string Next(app::HeadlessHost& host);

private:
    int Below(int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); }
    std::string ClockLine();

    std::mt19937_64 random;
    bool paused = false;
};

// One episode: a fresh game, its opening and `events` random lines.
struct EpisodeRun {
    std::vector<std::string> script;  // every line run, the opening included
    int events = 0;
    std::int64_t frames = 0;
    std::string breach;  // empty while every check held
    std::string report;  // on a breach: what, where, the last events, a dump
    std::string dump;    // the state after the last line, as `dump` prints it
};
EpisodeRun RunEpisode(std::uint64_t episodeSeed, int events, const std::filesystem::path& assets,
                      const std::filesystem::path& reportFolder);

SoakResult RunSoak(const SoakOptions& options, std::ostream& progress);

// Runs a script with the invariants checked after every frame; the report of
// the first breach (its script written to reportFolder), or nothing.
std::optional<std::string> ReplayChecked(const std::string& scriptText, std::uint64_t episodeSeed,
                                         const std::filesystem::path& assets,
                                         const std::filesystem::path& reportFolder);

}  // namespace soak
