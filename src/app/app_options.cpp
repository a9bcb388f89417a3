#include "app/app_options.h"

#include "app/decimal_number.h"
#include "app/headless_options.h"
#include "app/size_option.h"

#include <charconv>
#include <cmath>

#ifndef PLUMORA_VERSION
#define PLUMORA_VERSION "unknown"
#endif

namespace app {
namespace {

bool ParseSeconds(const std::string& text, double& seconds) {
    double v = 0.0;
    auto r = ParseDecimal(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    if (!std::isfinite(v) || v < 0.0 || v > 600.0) return false;
    seconds = v;
    return true;
}

}  // namespace

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    AppOptions& o = out.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        if (a == "--no-ads") {
            o.noAds = true;
            continue;
        }
        if (a == "--version") {
            o.version = true;
            continue;
        }
        if (a == "--fullscreen") {
            o.fullscreen = true;
            continue;
        }
        // This list has to agree with the branches at the end of the loop: a name listed here
        // without one there would have its value swallowed silently.
        const bool takesValue = a == "--size" || a == "--data-dir" || a == "--assets" ||
                                a == "--screenshot" || a == "--settle";
        if (!takesValue) {
            out.error = "unknown option " + a;
            return out;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            out.error = a + " needs a value";
            return out;
        }
        // Steps i onto the value, so the loop's own ++i moves past it: with "--settle" at index 0,
        // v is args[1] and the next option read is args[2].
        const std::string& v = args[++i];
        if (a == "--size") o.sizeGiven = true;
        if (a == "--size" && !ParseSize(v, o.size)) {
            out.error = "--size wants WIDTHxHEIGHT (64..8192 each), got " + v;
            return out;
        }
        if (a == "--settle" && !ParseSeconds(v, o.settleSeconds)) {
            out.error = "--settle wants seconds between 0 and 600, got " + v;
            return out;
        }
        if (a == "--data-dir") o.dataDir = v;
        if (a == "--assets") o.assets = v;
        if (a == "--screenshot") o.screenshot = v;
    }
    return out;
}

std::string UsageText(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --size WxH          window size in points; its shape is the game's (default: "
           "the size\n"
           "                      the window had when last closed, else 540x1080; "
           "--screenshot: 540x1080)\n"
           "  --fullscreen        start full screen (F11 switches in the window)\n"
           "  --data-dir DIR      where the saved progress lives (default "
           "$XDG_DATA_HOME/plumora)\n"
           "  --assets DIR        the game's assets folder (default: found from the binary)\n"
           "  --screenshot FILE   draw one frame with no window, write it as PNG, and exit\n"
           "  --settle SECONDS    game time before that frame (default 4)\n"
           "  --no-ads            play the ad-free build: no interstitial, banner or app-open "
           "ad; boosters refill without videos\n"
           "  --version           the game's version\n"
           "  --help              this text\n"
           "\n" +
           HeadlessUsageText(program);
}

std::string VersionText() {
    return std::string("plumora ") + PLUMORA_VERSION + "\n";
}

}  // namespace app
