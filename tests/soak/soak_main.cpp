// plumora_soak: the monkey soak from the command line.
//
//   plumora_soak [--events N] [--seed S] [--episode-events N] [--report-dir DIR]
//   plumora_soak --replay FILE --seed EPISODE_SEED [--report-dir DIR]
//
// Without --events the count is PLUMORA_SOAK_EVENTS, else 50,000. Exit 0 when
// nothing broke, 1 on a breach (the report on standard error, its replay
// script in the report folder), 64 for a command line not understood.

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "soak/monkey.h"

namespace {

// True only when the whole text is one number that fits T: "12x", "", "+5" and " 5" are refused,
// as is "-1" for the unsigned seed. A refusal can still have changed value, as "12x" does, so
// callers leave on false.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Hands back the exit status, so main can print the usage and leave in one return statement.
int Usage(const char* program) {
    std::cerr << "usage: " << program
              << " [--events N] [--seed S] [--episode-events N] [--report-dir DIR]\n"
                 "       "
              << program << " --replay FILE --seed EPISODE_SEED [--report-dir DIR]\n";
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    soak::SoakOptions options;
    options.assets = PLUMORA_ASSET_DIR;
    // Read before the arguments, so a later --events replaces it. A malformed value ends the
    // program even when --events is given.
    if (const char* fromEnv = std::getenv("PLUMORA_SOAK_EVENTS")) {
        if (!ParseNumber(fromEnv, options.events) || options.events < 1) {
            std::cerr << "PLUMORA_SOAK_EVENTS is not a positive count: " << fromEnv << "\n";
            return 64;
        }
    }
    std::string replay;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Options come in name and value pairs, so a name left without a value, such as a lone
        // "--events" or "--help", gets the usage text.
        if (i + 1 >= argc) return Usage(argv[0]);
        const std::string_view value = argv[++i];
        bool ok = true;
        if (arg == "--events") {
            // The positive limits here and for --episode-events are what lets RunSoak's loop reach
            // its end.
            ok = ParseNumber(value, options.events) && options.events > 0;
        } else if (arg == "--seed") {
            ok = ParseNumber(value, options.seed);
        } else if (arg == "--episode-events") {
            ok = ParseNumber(value, options.eventsPerEpisode) && options.eventsPerEpisode > 0;
        } else if (arg == "--report-dir") {
            options.reportFolder = std::string(value);
        } else if (arg == "--replay") {
            replay = std::string(value);
        } else {
            ok = false;
        }
        if (!ok) return Usage(argv[0]);
    }

    // A replay needs the seed its script was recorded with, since the game is built from it;
    // without --seed it is 1. The event counts play no part.
    if (!replay.empty()) {
        std::ifstream file(replay, std::ios::binary);
        if (!file) {
            std::cerr << "cannot read " << replay << "\n";
            return 1;
        }
        std::ostringstream text;
        text << file.rdbuf();
        const auto report =
            soak::ReplayChecked(text.str(), options.seed, options.assets, options.reportFolder);
        if (report) {
            std::cerr << *report;
            return 1;
        }
        std::cout << "replay: every check held\n";
        return 0;
    }

    // Progress goes to standard error, which leaves standard output with just the summary line.
    const soak::SoakResult result = soak::RunSoak(options, std::cerr);
    std::cout << "soak: seed " << options.seed << ", " << result.events << " events in "
              << result.episodes << " episodes, " << result.frames << " frames, " << result.seconds
              << " s";
    if (result.breached) {
        std::cout << ": BREACH\n";
        std::cerr << result.report;
        return 1;
    }
    std::cout << ": every check held after every frame\n";
    return 0;
}
