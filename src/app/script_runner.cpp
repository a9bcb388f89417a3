#include "app/script_runner.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/asset_folder.h"
#include "app/control_names.h"
#include "app/headless_host.h"
#include "app/keyboard.h"
#include "app/script.h"
#include "app/state_dump.h"
#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "platform/sdl/sdl_log_sink.h"
#include "play/bough_controller.h"
#include "play/load_level.h"
#include "ui/hack_lv.h"

namespace app {
namespace {

// One script's run: the host, its dump, and where notes and lines go.
class ScriptRun {
public:
    // Holds references to the host and both streams, so they must outlive the run.
    ScriptRun(HeadlessHost& host, std::ostream& out, std::ostream& err)
        : host(host), dump(host), out(out), err(err) {}

    // False when the run must stop (the reason is on the error stream).
    bool Execute(const Command& c);

private:
    void Note(const Command& c, const std::string& text) {
        err << "note: line " << c.line << ": " << text << "\n";
    }
    // The host reports whether the touch was taken; a refusal is noted and doesn't fail the run.
    void Touch(const Command& c, engine::Vector2 screen) {
        if (!host.Touch(screen)) Note(c, "the app is in the background; the touch went nowhere");
    }
    void TapBough(const Command& c);
    void Press(const Command& c) { PressControl(c, c.ControlName()); }
    void PressControl(const Command& c, const std::string& name);
    void Key(const Command& c);
    void EndAd(const Command& c);
    void TypeLevel(const Command& c);
    void Dump();

    HeadlessHost& host;
    StateDump dump;
    std::ostream& out;
    std::ostream& err;
};

engine::LocalDateTime ToLocal(const ClockValue& v) {
    return {v.year, v.month, v.day, v.hour, v.minute, v.second};
}

// Asks the running level when there is one and otherwise searches the world's objects, where the
// first match wins. Callers must be ready for null.
play::BoughController* BoughWithID(engine::World& world, int boughID) {
    if (const play::LoadLevel* flow = play::LoadLevel::instance) return flow->BoughByID(boughID);
    std::vector<play::BoughController*> boughs;
    world.FindObjectsOfType(boughs);
    for (play::BoughController* b : boughs) {
        if (b->boughID == boughID) return b;
    }
    return nullptr;
}

void ScriptRun::TapBough(const Command& c) {
    engine::World& world = host.world();
    play::BoughController* bough = BoughWithID(world, c.value);
    // The collider sits on the bough's slot, above the perches.
    const auto* collider =
        bough != nullptr ? bough->gameObject().GetComponentInParent<engine::Collider2D>() : nullptr;
    const engine::Camera* camera = world.mainCamera();
    // Either gap leaves no screen position to touch, so a missing camera gives the same note as a
    // missing bough.
    if (collider == nullptr || camera == nullptr) {
        Note(c, "no bough " + std::to_string(c.value) + " on the board");
        return;
    }
    // The offset is in the collider's own space. It has to go through the transform to reach world
    // space before the camera can turn it into screen coordinates.
    const engine::Vector3 centre = collider->transform().TransformPoint(
        engine::Vector3(collider->offset.x, collider->offset.y, 0.0f));
    Touch(c, camera->WorldToScreen(centre));
}

// Looks the control up at the moment of the press, so the answer reflects what earlier commands
// did to the scene. `name` includes the arguments, as in "star 3".
void ScriptRun::PressControl(const Command& c, const std::string& name) {
    const ControlState control =
        DescribeControl(host.world(), FindControlObject(host.world(), name));
    // As for a player: a control that is missing, hidden or greyed out takes no press.
    if (control.object == nullptr) {
        Note(c, "no control '" + name + "' in this scene");
    } else if (!control.interactable || !control.center) {
        Note(c, "'" + name + "' is hidden or not interactable");
    } else {
        // The centre is optional; the branch above has already turned away controls without one.
        Touch(c, *control.center);
    }
}

// A key is the press of the control it stands for, as in the window.
void ScriptRun::Key(const Command& c) {
    // The mapping depends on the world's present state, so one key can stand for different
    // controls during a run. F11 gets its own note only when it maps to none.
    if (const auto control = ControlForKey(host.world(), c.name)) {
        PressControl(c, *control);
    } else if (c.name == "f11") {
        Note(c, "key f11 belongs to the window; headless play has none");
    } else {
        Note(c, "key " + c.name + ": the popup showing has no close control");
    }
}

void ScriptRun::EndAd(const Command& c) {
    bool ended = false;
    platform::HeadlessAdNetwork& ads = host.adNetwork();
    if (c.kind == CommandKind::AdWatch) ended = ads.Watch();
    if (c.kind == CommandKind::AdClose) ended = ads.Close();
    if (c.kind == CommandKind::AdFail) ended = ads.Fail();
    if (!ended) Note(c, "no full-screen ad is showing");
}

// Only the ad-free build has the field to type in.
void ScriptRun::TypeLevel(const Command& c) {
    std::vector<ui::HackLV*> fields;
    host.world().FindObjectsOfType(fields, true);
    for (ui::HackLV* field : fields) {
        if (field->noAds) {
            field->Type(c.text);
            return;
        }
    }
    Note(c, "this build has no developer level field");
}

void ScriptRun::Dump() {
    // Strings the game holds need not be valid UTF-8 (a pref-string can be
    // anything); replace bad bytes rather than lose the line.
    out << dump.Take().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    // Pushes the line out at once, so a program reading the output sees it while later commands
    // are still running.
    out.flush();
}

bool ScriptRun::Execute(const Command& c) {
    switch (c.kind) {
        case CommandKind::PrefInt:
            host.store().SetInt(c.name, c.value);
            break;
        case CommandKind::PrefString:
            host.store().SetString(c.name, c.text);
            break;
        case CommandKind::Clock:
            host.clock().Set(ToLocal(c.clock));
            break;
        case CommandKind::Network:
            host.network().reachable = c.on;
            break;
        case CommandKind::Fill: {
            platform::HouseAdFormat format{};
            if (platform::AdFill::FormatNamed(c.name, format)) host.fill().Set(format, c.on);
            break;
        }
        case CommandKind::Start:
            host.Start();
            break;
        case CommandKind::Wait:
            host.Advance(c.micros);
            break;
        case CommandKind::TapBough:
            TapBough(c);
            break;
        case CommandKind::Tap:
            Touch(c, engine::Vector2(static_cast<float>(c.x), static_cast<float>(c.y)));
            break;
        case CommandKind::Press:
            Press(c);
            break;
        case CommandKind::Key:
            Key(c);
            break;
        case CommandKind::TypeLevel:
            TypeLevel(c);
            break;
        case CommandKind::AdWatch:
        case CommandKind::AdClose:
        case CommandKind::AdFail:
            EndAd(c);
            break;
        case CommandKind::Pause:
            host.SetPaused(true);
            break;
        case CommandKind::Resume:
            host.SetPaused(false);
            break;
        case CommandKind::Screenshot: {
            std::string error;
            if (!host.Screenshot(c.name, error)) {
                err << "error: line " << c.line << ": " << error << "\n";
                return false;
            }
            break;
        }
        case CommandKind::Dump:
            Dump();
            break;
    }
    return true;
}

}  // namespace

bool RunCommands(HeadlessHost& host, const std::vector<Command>& commands, std::ostream& out,
                 std::ostream& err) {
    ScriptRun run(host, out, err);
    for (const Command& c : commands) {
        // Commands after a failed one are not run.
        if (!run.Execute(c)) return false;
    }
    return true;
}

int RunScript(std::string_view scriptText, const HeadlessOptions& options,
              const std::filesystem::path& assetFolder, std::ostream& out, std::ostream& err) {
    // Parsing comes before the host is built, so a refused script creates no world. `parsed` also
    // owns the commands and has to live until RunCommands returns.
    const ParseResult parsed = ParseScript(scriptText);
    if (const auto* refused = std::get_if<ScriptError>(&parsed)) {
        err << refused->ToString() << "\n";
        return kScriptRefused;
    }
    try {
        // Built inside the try, so an exception from its constructor is reported as a failed run
        // as well.
        HeadlessHost host(options, assetFolder);
        std::string error;
        if (!host.RegisterGame(error)) {
            err << "error: " << error << "\n";
            return kRunFailed;
        }
        if (!RunCommands(host, std::get<std::vector<Command>>(parsed), out, err)) return kRunFailed;
    } catch (const std::exception& e) {
        err << "error: the run stopped: " << e.what() << "\n";
        return kRunFailed;
    }
    return kScriptRan;
}

int RunHeadlessCommandLine(const std::vector<std::string>& args, const std::string& program) {
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::cout << HeadlessUsageText(program);
        return kScriptRan;
    }
    const ParsedHeadlessOptions parsed = ParseHeadlessOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << program << ": " << parsed.error << "\n" << HeadlessUsageText(program);
        return kBadCommandLine;
    }
    std::ostringstream text;
    if (parsed.options.script == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream file(parsed.options.script, std::ios::binary);
        if (!file) {
            std::cerr << "error: cannot read script " << parsed.options.script << "\n";
            return kRunFailed;
        }
        text << file.rdbuf();
    }
    platform::SdlLogSink sdlLog;
    engine::ScopedLogSink logTo(sdlLog);
    const std::filesystem::path assets =
        ResolveAssetFolder(parsed.options.assets, ExecutablePath());
    if (assets.empty()) {
        std::cerr << "error: no assets folder found from " << ExecutablePath().string()
                  << "; use --assets DIR\n";
        return kRunFailed;
    }
    return RunScript(text.str(), parsed.options, assets, std::cout, std::cerr);
}

}  // namespace app
