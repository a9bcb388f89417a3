// plumora_scene_frame_bench: the real GamePlay scene with every bird of a full
// twelve-bough board in the air (the entry flights after a restart), over
// several restarts, every such frame counted from the first:
//   - the logic frame headless (nothing drawn between frames), in microseconds,
//     against the floor of the same scene's frames once every bird has landed.
//     The restarts are run three times over and each frame counts with its
//     best of the three: a virtual machine may take the core from a busy
//     thread and charge the time to it (ours: over a thousand times a second,
//     10 us and more each time; measured and printed first). A frame of 20 us
//     is hit by such a gap now and then; the same frame in all three runs,
//     practically never. Work the frame itself does is there in every run.
//     Every run's own times are printed too;
//   - the same frames drawn by the SDL backend with the software renderer at
//     540x1080, against the floor of replaying each frame's own draw list with
//     bare SDL calls (the same textures, rectangles, angles, flips and tints),
//     timed beside it, alternating who goes first;
//   - the logic of the frames that follow such a draw, as in the window: a
//     drawn frame streams megabytes of pixels through the caches, so the next
//     logic frame starts cold. It is part of the frame's work;
//   - the frame's work (logic + draw + present): median and 99th percentile.
// Times are the thread's CPU time (the machine may be shared).
// A plain timing program, like the platform's; Release builds only. With
// --logic-only it stops after the restarts without drawing (for a profiler).

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/headless_host.h"
#include "engine/camera.h"
#include "model/level_refs.h"
#include "platform/sdl/headless_frame.h"
#include "play/bird_controller.h"
#include "play/load_level.h"
#include "state/preferences.h"

namespace {

constexpr int kFullLevel = 907;              // twelve boughs, 44 birds: the fullest board shipped
constexpr double kLogicTargetMicros = 50.0;  // worst frame
constexpr double kDrawRatioTarget = 1.1;
constexpr double kFrameMedianTargetMs = 8.0;
constexpr double kFrameP99TargetMs = 16.7;
constexpr std::size_t kFrames = 200;  // frames with the birds in the air, at least, of each kind
constexpr int kMaxRounds = 300;
constexpr int kRuns = 3;  // runs of the headless restarts; each frame counts with its best

double Percentile(std::vector<double> v, double fraction) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(fraction * static_cast<double>(v.size() - 1) + 0.5)];
}
double Median(const std::vector<double>& v) {
    return Percentile(v, 0.5);
}
double Worst(const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

// The thread's CPU time: on a shared machine, wall time also counts the
// moments another process had the core. The frame's work is this thread's.
double NowMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Sample {
    std::size_t items = 0, rotated = 0, flipped = 0, tinted = 0, pixels = 0;
    std::vector<double> logicMicros;
    std::vector<double> afterDrawMicros;  // logic right after a drawn frame
    std::vector<double> restMicros;       // logic once every bird has landed
    std::size_t inAir = 0;                // frames with nine in ten in the air
    std::vector<double> drawMs;
    std::vector<double> floorMs;
    std::vector<double> frameMs;
    int maxFlying = 0;
    std::vector<int> flyingPerFrame;  // birds in the air in each frame of logicMicros
};

// How often and for how long this machine takes the core from a busy thread
// while charging the time to it: a loop that only reads the thread's clock
// sees each such moment as a jump.
struct Gaps {
    double perSecond = 0, median = 0, worst = 0;
};
Gaps MeasureGaps(double seconds) {
    std::vector<double> gaps;
    const double start = NowMicros();
    double last = start;
    while (last - start < seconds * 1e6) {
        const double t = NowMicros();
        if (t - last > 3.0) gaps.push_back(t - last);
        last = t;
    }
    return {static_cast<double>(gaps.size()) / seconds, Median(gaps), Worst(gaps)};
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The frame's draw list as bare SDL calls: everything looked up beforehand,
// so the timed part is what the renderer itself must do.
class BareReplay {
public:
    void Record(engine::World& world, platform::ImageCache& images, platform::TextCache& texts) {
        calls.clear();
        const engine::Camera* camera = world.mainCamera();
        clear = camera != nullptr ? camera->backgroundColor : engine::Color::Black();
        for (const engine::DrawItem& item : world.drawList().items()) {
            Call c;
            if (item.kind == engine::DrawKind::Text) {
                const platform::TextTexture t = texts.Get(item.text);
                if (t.texture == nullptr) continue;
                c.texture = t.texture;
                c.dst = {std::round(item.text.center.x - t.width * 0.5f),
                         std::round(item.text.center.y - t.height * 0.5f),
                         static_cast<float>(t.width), static_cast<float>(t.height)};
                c.alpha = Byte(item.text.color.a);
                calls.push_back(c);
                continue;
            }
            const engine::ImageDraw& image = item.image;
            if (image.image.empty() || image.color.a <= 0.0f) continue;
            const auto drawn =
                images.Get(image.image, image.size.x, image.size.y, image.flipX, image.flipY);
            if (drawn.texture == nullptr) continue;
            c.texture = drawn.texture;
            c.dst = {image.center.x - image.size.x * 0.5f, image.center.y - image.size.y * 0.5f,
                     image.size.x, image.size.y};
            c.r = Byte(image.color.r);
            c.g = Byte(image.color.g);
            c.b = Byte(image.color.b);
            c.alpha = Byte(image.color.a);
            c.angle = image.rotation;
            c.blend = drawn.opaque && image.color.a >= 1.0f && image.rotation == 0.0f
                          ? SDL_BLENDMODE_NONE
                          : SDL_BLENDMODE_BLEND;
            c.flip = drawn.mirrored ? 0
                                    : (image.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                          (image.flipY ? SDL_FLIP_VERTICAL : 0);
            calls.push_back(c);
        }
    }

    void Play(SDL_Renderer* sdl) const {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
        SDL_RenderFillRect(sdl, nullptr);
        for (const Call& c : calls) {
            SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(c.texture, c.alpha);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            if (c.angle == 0.0f && c.flip == 0) {
                SDL_RenderCopyF(sdl, c.texture, nullptr, &c.dst);
            } else {
                SDL_RenderCopyExF(sdl, c.texture, nullptr, &c.dst, c.angle, nullptr,
                                  static_cast<SDL_RendererFlip>(c.flip));
            }
        }
        SDL_RenderPresent(sdl);
    }

private:
    struct Call {
        SDL_Texture* texture = nullptr;
        SDL_FRect dst{};
        Uint8 r = 255, g = 255, b = 255, alpha = 255;
        double angle = 0.0;
        int flip = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    };
    std::vector<Call> calls;
    engine::Color clear;
};

// Birds whose position changed in the last frame: the ones in the air. The
// birds are looked up only while `find` is set (before the timed flights):
// walking every object between two timed frames would push the frame's own
// memory out of the caches, which the game itself never does.
class BirdWatch {
public:
    int Moving(engine::World& world, bool find) {
        if (find) {
            birds.clear();
            world.FindObjectsOfType(birds);
        }
        last.resize(std::max(last.size(), birds.size()));
        int moving = 0;
        for (std::size_t i = 0; i < birds.size(); ++i) {
            const engine::Vector3 p = birds[i]->transform().position();
            if (p.x != last[i].x || p.y != last[i].y) ++moving;
            last[i] = p;
        }
        return moving;
    }

private:
    std::vector<play::BirdController*> birds;
    std::vector<engine::Vector3> last;
};

// The timed frame, kept out of line so that a profiler can be told to count
// only these (callgrind --toggle-collect='*TimedTick*').
[[gnu::noinline]] void TimedTick(engine::World& world) {
    world.Tick(16'667);
}

// Restarts the level, then times every frame while its birds fly in; with
// `draw`, the frames with the birds in the air are also drawn.
Sample Measure(app::HeadlessHost& host, platform::HeadlessFrame& frame, int birds,
               BareReplay& replay, bool draw) {
    Sample s;
    bool drewLast = false;
    bool first = true;
    int still = 0;  // frames in a row with no bird moving
    // A restart first puts every bird back at once: one frame of jumps, then a
    // pause before the flights. Until then motion is not flight.
    bool putBack = false;
    double putBackMicros = 0;
    bool pause = false;  // a still frame came after the jumps
    play::LoadLevel::instance->OnClickReload();
    BirdWatch watch;
    watch.Moving(host.world(), true);  // where they stand before the first frame
    for (int i = 0; i < 240; ++i) {
        // The world's own frame, without the script host's bookkeeping.
        const double t0 = NowMicros();
        TimedTick(host.world());
        const double t1 = NowMicros();
        const bool afterDraw = drewLast;
        drewLast = false;
        const int flying = watch.Moving(host.world(), first);
        s.maxFlying = std::max(s.maxFlying, flying);
        if (!putBack) {
            putBack = flying > 0;
            putBackMicros = t1 - t0;
            continue;
        }
        if (!pause && flying == 0) pause = true;
        if (!pause && first) {
            // No pause after that motion: it was already the first flight frame.
            if (!draw) {
                s.logicMicros.push_back(putBackMicros);
                s.flyingPerFrame.push_back(flying);
            }
            first = false;
            pause = true;
        }
        // Nine in ten in the air counts as all (the entry flights leave a few
        // at a time). From the first such frame on, every frame's logic counts
        // until the last bird has landed; in a drawn round, the frames with
        // nine in ten in the air are drawn.
        const bool allInAir = flying * 10 >= birds * 9;
        if (first && !allInAir) continue;
        if (flying == 0) {
            // The floor: the same scene once every bird sits, breathing.
            if (!draw) s.restMicros.push_back(t1 - t0);
            if (++still > 30) break;  // all have landed
            continue;
        }
        still = 0;
        if (afterDraw) s.afterDrawMicros.push_back(t1 - t0);
        if (!draw) {
            s.logicMicros.push_back(t1 - t0);
            s.flyingPerFrame.push_back(flying);
        }
        first = false;
        if (!allInAir) continue;
        ++s.inAir;
        if (!draw) continue;
        drewLast = true;
        s.items = s.rotated = s.flipped = s.tinted = s.pixels = 0;
        for (const engine::DrawItem& item : host.world().drawList().items()) {
            if (item.kind != engine::DrawKind::Image) continue;
            ++s.items;
            s.rotated += item.image.rotation != 0.0f ? 1 : 0;
            s.flipped += item.image.flipX || item.image.flipY ? 1 : 0;
            const engine::Color c = item.image.color;
            s.tinted += (c.r != 1.0f || c.g != 1.0f || c.b != 1.0f || c.a != 1.0f) ? 1 : 0;
            s.pixels += static_cast<std::size_t>(item.image.size.x * item.image.size.y);
        }
        const auto drawScene = [&] {
            const double d0 = NowMicros();
            frame.Render(host.world());
            s.drawMs.push_back((NowMicros() - d0) / 1000.0);
        };
        const auto drawFloor = [&] {
            replay.Record(host.world(), *frame.images(), *frame.texts());
            const double f0 = NowMicros();
            replay.Play(frame.target()->renderer());
            s.floorMs.push_back((NowMicros() - f0) / 1000.0);
        };
        if (s.drawMs.size() % 2 == 0) {
            drawScene();
            drawFloor();
        } else {
            drawFloor();
            drawScene();
        }
        s.frameMs.push_back((t1 - t0) / 1000.0 + s.drawMs.back());
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    // --logic-only: the restarts without drawing alone, for a profiler.
    const bool logicOnly = argc > 1 && std::string(argv[1]) == "--logic-only";
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path assets = PLUMORA_ASSET_DIR;

    app::HeadlessOptions options;
    options.size = {540, 1080};
    options.noAds = true;  // no ad overlay between the restarts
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
    BareReplay replay;
    const Gaps gaps = MeasureGaps(0.5);

    // Headless runs first, for the logic alone: the first restarts until
    // enough frames have nine in ten in the air, then the same restarts again.
    std::vector<std::vector<Sample>> runs(kRuns);
    std::size_t inAir = 0;
    int maxFlying = 0;
    while (inAir < kFrames && static_cast<int>(runs[0].size()) < kMaxRounds) {
        runs[0].push_back(Measure(host, frame, birds, replay, false));
        inAir += runs[0].back().inAir;
        host.Advance(3'000'000);
    }
    for (int run = 1; run < kRuns; ++run) {
        for (std::size_t r = 0; r < runs[0].size(); ++r) {
            runs[run].push_back(Measure(host, frame, birds, replay, false));
            host.Advance(3'000'000);
        }
    }
    // A restart is the same every time, frame for frame: check it, then take
    // each frame's best over the runs.
    bool linedUp = true;
    std::vector<double> logicBest, restBest, logicEvery, restEvery;
    double firstBest = 0, firstEvery = 0;
    for (std::size_t r = 0; r < runs[0].size(); ++r) {
        const Sample& base = runs[0][r];
        std::vector<double> logic = base.logicMicros, rest = base.restMicros;
        for (const auto& run : runs) {
            const Sample& s = run[r];
            maxFlying = std::max(maxFlying, s.maxFlying);
            logicEvery.insert(logicEvery.end(), s.logicMicros.begin(), s.logicMicros.end());
            restEvery.insert(restEvery.end(), s.restMicros.begin(), s.restMicros.end());
            if (!s.logicMicros.empty()) firstEvery = std::max(firstEvery, s.logicMicros.front());
            if (s.flyingPerFrame != base.flyingPerFrame || s.restMicros.size() != rest.size()) {
                linedUp = false;
                continue;
            }
            for (std::size_t i = 0; i < logic.size(); ++i)
                logic[i] = std::min(logic[i], s.logicMicros[i]);
            for (std::size_t i = 0; i < rest.size(); ++i)
                rest[i] = std::min(rest[i], s.restMicros[i]);
        }
        logicBest.insert(logicBest.end(), logic.begin(), logic.end());
        restBest.insert(restBest.end(), rest.begin(), rest.end());
        if (!logic.empty()) firstBest = std::max(firstBest, logic.front());
    }
    if (!linedUp) {
        // Not the same frames: no frame has a best, every time counts.
        logicBest = logicEvery;
        restBest = restEvery;
        firstBest = firstEvery;
    }

    // Then drawn rounds.
    Sample all;
    int drawnRounds = 0;
    while (!logicOnly && all.drawMs.size() < kFrames && drawnRounds++ < kMaxRounds) {
        Sample s = Measure(host, frame, birds, replay, true);
        maxFlying = std::max(maxFlying, s.maxFlying);
        all.items = s.items;
        all.rotated = s.rotated;
        all.flipped = s.flipped;
        all.tinted = s.tinted;
        all.pixels = s.pixels;
        for (auto [to, from] :
             {std::pair{&all.afterDrawMicros, &s.afterDrawMicros},
              std::pair{&all.drawMs, &s.drawMs}, std::pair{&all.floorMs, &s.floorMs},
              std::pair{&all.frameMs, &s.frameMs}}) {
            to->insert(to->end(), from->begin(), from->end());
        }
        host.Advance(3'000'000);
    }

    const auto line = [](const char* name, const std::vector<double>& v, const char* unit) {
        std::printf("  %-34s min %8.3f  median %8.3f  p99 %8.3f  max %8.3f %s\n", name,
                    v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()), Median(v),
                    Percentile(v, 0.99), Worst(v), unit);
    };
    const double logicWorst = Worst(logicBest);
    std::printf(
        "GamePlay, level %d: %d birds, %d in the air at once; %zu restarts without drawing, run %d "
        "times: %zu frames of flight each time, %zu with nine in ten in the air\n",
        kFullLevel, birds, maxFlying, runs[0].size(), kRuns, logicBest.size(), inAir);
    std::printf(
        "  machine: a busy thread loses the core %.0f times a second, %.1f us each (median; "
        "worst %.1f us), charged to its time\n",
        gaps.perSecond, gaps.median, gaps.worst);
    if (linedUp) {
        std::printf(
            "  the %d runs went frame for frame alike; each frame counts with its best of %d\n",
            kRuns, kRuns);
    } else {
        std::printf(
            "  the %d runs did not go frame for frame alike: every frame of every run counts\n",
            kRuns);
    }
    line("logic frame (headless, flights)", logicBest, "us");
    std::printf("    worst %.1f us, worst first frame of a flight %.1f us (target <= %.0f us) %s\n",
                logicWorst, firstBest, kLogicTargetMicros,
                logicWorst <= kLogicTargetMicros ? "ok" : "OVER");
    line("  every run's own times", logicEvery, "us");
    line("floor: the same scene at rest", restBest, "us");
    line("  every run's own times", restEvery, "us");
    std::printf("    ratio of medians %.2f (the flights' own work)\n",
                Median(restBest) > 0 ? Median(logicBest) / Median(restBest) : 0.0);
    if (logicOnly) return 0;

    const double ratio = Median(all.floorMs) > 0 ? Median(all.drawMs) / Median(all.floorMs) : 0.0;
    const double frameMedian = Median(all.frameMs);
    const double frameP99 = Percentile(all.frameMs, 0.99);
    std::printf(
        "  %d drawn restarts: %zu frames drawn; draw list: %zu images (%zu rotated, %zu flipped, "
        "%zu tinted), %.1f screens of pixels\n",
        drawnRounds, all.drawMs.size(), all.items, all.rotated, all.flipped, all.tinted,
        static_cast<double>(all.pixels) / (540.0 * 1080.0));
    line("logic frame after a drawn frame", all.afterDrawMicros, "us");
    std::printf(
        "    median %.1f us, worst %.1f us after a draw emptied the caches (no target of its own: "
        "counted in the frame work below)\n",
        Median(all.afterDrawMicros), Worst(all.afterDrawMicros));
    line("drawn frame, 540x1080 software", all.drawMs, "ms");
    line("floor: same draw list, bare SDL", all.floorMs, "ms");
    std::printf("    ratio of medians %.3f (target <= %.2f) %s\n", ratio, kDrawRatioTarget,
                ratio <= kDrawRatioTarget ? "ok" : "OVER");
    line("frame work (logic + draw + present)", all.frameMs, "ms");
    std::printf("    median %.3f ms (target <= %.1f) %s, p99 %.3f ms (target <= %.1f) %s\n",
                frameMedian, kFrameMedianTargetMs,
                frameMedian <= kFrameMedianTargetMs ? "ok" : "OVER", frameP99, kFrameP99TargetMs,
                frameP99 <= kFrameP99TargetMs ? "ok" : "OVER");
    return 0;
}
