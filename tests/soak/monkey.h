#pragma once
// The monkey soak: the real game, headless and in-process, played from a
// seeded random stream of script lines (taps anywhere and on boughs, presses
// of every control the script knows, ads watched, closed and failed, fill and
// network switches, pause and resume, clock jumps across midnight, waits),
// with the board invariants checked after every frame.
//
// The stream is cut into episodes, each a fresh game with its own seed whose
// store is first filled with a random saved state drawn from the game's own
// keys (skins and themes owned and in use, boosters, the level, the ad-free
// key, the day's gifts and app-open ads, a wallet near 0 or near its limit),
// so a breach is reported with a script that replays from the start of its
// episode: `plumora --headless --seed N --size WxH --script FILE`. A sanitizer
// that ends the process writes that script too before it goes.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/headless_options.h"
#include "economy/shop_rows.h"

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

// What an episode's saved state is drawn from: the shipped shop rows and the
// levels of the shipped document by their bough count.
struct SavedStateChoices {
    std::vector<economy::ShopRow> shopRows;
    std::vector<int> twelveBoughLevels;
    std::vector<int> roomyLevels;  // past the lessons, with a slot left for the extra bough
    int lastLevel = 0;
};
// Read once per asset folder; empty lists when a file cannot be read (the
// episode's game then refuses its content and says why).
const SavedStateChoices& ChoicesFor(const std::filesystem::path& assets);

// The random stream of one episode, a script line at a time.
class MonkeyEvents {
public:
    MonkeyEvents(std::uint64_t episodeSeed, const SavedStateChoices& choices)
        : random(episodeSeed), choices(choices) {}

    // The lines that set an episode up: clock, saved state, switches, start.
    std::vector<std::string> Opening();
    // The next player or service action; controls are the ones the world
    // names now (app::ControlNames), so new controls join by themselves.
    std::string Next(app::HeadlessHost& host);

private:
    int Below(int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); }
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))];
    }
    std::string ClockLine();
    std::vector<std::string> SavedState();
    std::string LevelLine();
    std::string ShopAction();

    std::mt19937_64 random;
    const SavedStateChoices& choices;
    bool paused = false;
    int year = 2026, month = 1, day = 1;  // the last clock line's date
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
