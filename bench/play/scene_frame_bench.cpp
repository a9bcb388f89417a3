// plumora_scene_frame_bench: the real GamePlay scene with every bird of a full
// twelve-bough board in the air (the entry flights after a restart):
//   - the logic frame headless (null backend), in microseconds;
//   - the same frames drawn by the SDL backend with the software renderer at
//     540x1080, as a ratio to the platform benchmark's bare-SDL board frame
//     (about 120 quads), measured in the same run.
// A plain timing program, like the platform's; Release builds only.

#include <SDL.h>
#include <SDL_ttf.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/headless_host.h"
#include "board_scene.h"
#include "frame_cost_bench.h"
#include "model/level_refs.h"
#include "platform/sdl/headless_frame.h"
#include "play/bird_controller.h"
#include "play/load_level.h"
#include "state/preferences.h"

namespace {

constexpr int kFullLevel = 907;  // twelve boughs, 44 birds: the fullest board shipped
constexpr double kLogicTargetMicros = 50.0;

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double NowMicros() {
    using namespace std::chrono;
    return static_cast<double>(
               duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count()) /
           1000.0;
}

struct Sample {
    std::size_t items = 0, rotated = 0, tinted = 0, pixels = 0;
    std::vector<double> logicMicros;
    std::vector<double> drawMs;
    int maxFlying = 0;
};

// Birds whose position changed in the last frame: the ones in the air.
int MovingBirds(engine::World& world, std::vector<engine::Vector3>& last) {
    std::vector<play::BirdController*> birds;
    world.FindObjectsOfType(birds);
    last.resize(std::max(last.size(), birds.size()));
    int moving = 0;
    for (std::size_t i = 0; i < birds.size(); ++i) {
        const engine::Vector3 p = birds[i]->transform().position();
        if (p.x != last[i].x || p.y != last[i].y) ++moving;
        last[i] = p;
    }
    return moving;
}

// Restarts the level, then times every frame while all its birds fly in.
Sample Measure(app::HeadlessHost& host, platform::HeadlessFrame& frame, int birds) {
    Sample s;
    play::LoadLevel::instance->OnClickReload();
    std::vector<engine::Vector3> last;
    for (int i = 0; i < 240; ++i) {
        // The world's own frame, without the script host's bookkeeping.
        const double t0 = NowMicros();
        host.world().Tick(16'667);
        const double t1 = NowMicros();
        const int flying = MovingBirds(host.world(), last);
        s.maxFlying = std::max(s.maxFlying, flying);
        // Nine in ten in the air counts: the entry flights leave a few at a time.
        if (flying * 10 < birds * 9) {
            if (s.maxFlying == birds) break;  // landing has begun
            continue;
        }
        s.logicMicros.push_back(t1 - t0);
        s.items = s.rotated = s.tinted = s.pixels = 0;
        for (const engine::DrawItem& item : host.world().drawList().items()) {
            if (item.kind != engine::DrawKind::Image) continue;
            ++s.items;
            s.rotated += item.image.rotation != 0.0f ? 1 : 0;
            const engine::Color c = item.image.color;
            s.tinted += (c.r != 1.0f || c.g != 1.0f || c.b != 1.0f || c.a != 1.0f) ? 1 : 0;
            s.pixels += static_cast<std::size_t>(item.image.size.x * item.image.size.y);
        }
        const double d0 = NowMicros();
        frame.Render(host.world());
        s.drawMs.push_back((NowMicros() - d0) / 1000.0);
    }
    return s;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path assets = PLUMORA_ASSET_DIR;

    app::HeadlessOptions options;
    options.size = {540, 1080};
    app::HeadlessHost host(options, assets);
    std::string error;
    if (!host.RegisterGame(error)) {
        std::fprintf(stderr, "cannot start the game: %s\n", error.c_str());
        return 1;
    }
    state::Write(host.store(), state::Keys::currentLevel, kFullLevel);
    host.Start();
    host.Advance(8'000'000);
    if (play::LoadLevel::instance == nullptr) {
        std::fprintf(stderr, "the playing scene did not start\n");
        return 1;
    }
    int birds = 0;
    for (const auto& row : model::LevelRefs::map) {
        for (int code : row) birds += code >= 0 ? 1 : 0;
    }

    platform::HeadlessFrame frame(assets / "art");
    frame.Render(host.world());  // rasterise the art once, as a running game has
    Sample all;
    for (int round = 0; round < 5; ++round) {
        Sample s = Measure(host, frame, birds);
        all.maxFlying = std::max(all.maxFlying, s.maxFlying);
        all.items = s.items;
        all.rotated = s.rotated;
        all.tinted = s.tinted;
        all.pixels = s.pixels;
        all.logicMicros.insert(all.logicMicros.end(), s.logicMicros.begin(), s.logicMicros.end());
        all.drawMs.insert(all.drawMs.end(), s.drawMs.begin(), s.drawMs.end());
        host.Advance(3'000'000);
    }

    const std::filesystem::path art = std::filesystem::temp_directory_path() /
                                      ("plumora-scene-bench-" + std::to_string(getpid()));
    bench::WriteBoardArt(art);
    TTF_Init();
    const bench::FrameCost floor = bench::MeasureFrameCost(art, 16, 25);
    TTF_Quit();
    std::filesystem::remove_all(art);

    const double logic = Median(all.logicMicros);
    const double draw = Median(all.drawMs);
    std::printf("GamePlay, level %d: %d birds, %d in the air at once, %zu frames measured\n",
                kFullLevel, birds, all.maxFlying, all.logicMicros.size());
    std::printf("  draw list: %zu images (%zu rotated, %zu tinted), %.1f screens of pixels\n",
                all.items, all.rotated, all.tinted,
                static_cast<double>(all.pixels) / (540.0 * 1080.0));
    std::printf("  logic frame (headless)       %.1f us (median; target <= %.0f us) %s\n", logic,
                kLogicTargetMicros, logic <= kLogicTargetMicros ? "ok" : "OVER");
    std::printf("  drawn frame, 540x1080 sw     %.3f ms (median; %.0f fps possible)\n", draw,
                draw > 0.0 ? 1000.0 / draw : 0.0);
    std::printf("  bare-SDL board floor         %.3f ms (platform benchmark, ~120 quads)\n",
                floor.floorMs);
    std::printf("  ratio drawn / floor          %.2f\n",
                floor.floorMs > 0 ? draw / floor.floorMs : 0.0);
    std::printf("  logic + draw per frame       %.3f ms of the 16.7 ms a 60 Hz frame has\n",
                draw + logic / 1000.0);
    return 0;
}
