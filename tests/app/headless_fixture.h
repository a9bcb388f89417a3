#pragma once
// Shared by the headless tests: a scratch folder made at run time, and a
// script run in-process with its exit status and both output streams.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless_options.h"
#include "app/script_runner.h"
#include "model/level_refs.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/game_manager.h"
#include "play/load_level.h"
#include "support/class_wide_state.h"

namespace app::testing {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plumora-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = folder / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path folder;
};

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;

    // Every line of standard output parsed as JSON.
    std::vector<nlohmann::json> Dumps() const {
        std::vector<nlohmann::json> dumps;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            dumps.push_back(nlohmann::json::parse(line));
        return dumps;
    }
};

inline std::filesystem::path ExampleFile(const std::string& name) {
    return std::filesystem::path(PLUMORA_SOURCE_DIR) / "tests" / "app" / "scripts" / name;
}

inline std::string ExampleText(const std::string& name) {
    std::ifstream in(ExampleFile(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A two-level game: registering the scenes with it takes a fraction of the
// time the shipped collection does, which matters to tests that run hundreds.
inline HeadlessOptions SmallGame() {
    HeadlessOptions o;
    o.levels = ExampleFile("two_colours.json");
    o.size = {540, 1080};
    return o;
}

inline RunResult RunText(const std::string& script, const HeadlessOptions& options = SmallGame()) {
    std::ostringstream out;
    std::ostringstream err;
    RunResult r;
    test_support::ResetGame();
    r.status = RunScript(script, options, PLUMORA_ASSET_DIR, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace app::testing
