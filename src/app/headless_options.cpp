/*
 * Turns the command line of a scripted run into HeadlessOptions or one error text. WantsHeadless
 * looks for the mode switch anywhere in the arguments; ParseHeadlessOptions then walks the same
 * arguments once, left to right, and stops at the first one it can't accept. After an error the
 * options hold only what was read before it, so the error has to be checked before they are used.
 */
#include "app/headless_options.h"

#include "app/size_option.h"

#include <algorithm>
#include <charconv>

namespace app {
namespace {

// For an unsigned type from_chars accepts no sign or leading space and reports overflow as an
// error. The end check refuses trailing text: 12x fails although 12 was read.
bool ParseSeed(const std::string& text, std::uint64_t& seed) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool TakesValue(const std::string& a) {
    return a == "--script" || a == "--data-dir" || a == "--levels" || a == "--settings" ||
           a == "--seed" || a == "--size" || a == "--assets";
}

}  // namespace

bool WantsHeadless(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--headless") != args.end();
}

ParsedHeadlessOptions ParseHeadlessOptions(const std::vector<std::string>& args) {
    ParsedHeadlessOptions out;
    HeadlessOptions& o = out.options;
    bool haveScript = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") continue;
        if (a == "--no-ads") {
            o.noAds = true;
            continue;
        }
        if (!TakesValue(a)) {
            out.error = "unknown option " + a + " in headless mode";
            return out;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            out.error = a + " needs a value";
            return out;
        }
        // Steps over the value so the loop doesn't read it as an option. It is taken as it stands:
        // after --script, the word --no-ads would be the script's name. A repeated option replaces
        // the earlier value.
        const std::string& v = args[++i];
        if (a == "--script") {
            o.script = v;
            haveScript = true;
        } else if (a == "--size" && !ParseSize(v, o.size)) {
            // Reached only when ParseSize refuses the value; an accepted size matches no later
            // branch and the loop goes on.
            out.error = "--size wants WIDTHxHEIGHT (64..8192 each), got " + v;
            return out;
        } else if (a == "--seed") {
            std::uint64_t seed = 0;
            if (!ParseSeed(v, seed)) {
                out.error = "--seed wants a non-negative integer, got " + v;
                return out;
            }
            o.seed = seed;
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else if (a == "--levels") {
            o.levels = v;
        } else if (a == "--settings") {
            o.settings = v;
        } else if (a == "--assets") {
            o.assets = v;
        }
    }
    // Checked after the loop, so a bad option is reported ahead of a missing script.
    if (!haveScript) out.error = "--headless needs --script FILE (or - for standard input)";
    return out;
}

std::string HeadlessUsageText(const std::string& program) {
    return "Usage: " + program +
           " --headless --script FILE|- [options]\n"
           "  --headless          play a script of player actions with no window, at 60 Hz\n"
           "  --script FILE|-     the script to play (- reads standard input)\n"
           "  --data-dir DIR      saved progress (default: a fresh folder removed at exit)\n"
           "  --levels FILE       level document instead of the shipped one\n"
           "  --settings FILE     scene settings instead of the shipped ones\n"
           "  --seed N            seed of every random choice\n"
           "  --size WxH          screen in pixels (default 1080x2160)\n"
           "  --assets DIR        the game's assets folder\n"
           "  --no-ads            the ad-free build: no interstitial, banner or app-open ad\n"
           "  --help              this text\n";
}

}  // namespace app
