#pragma once
// Proves that SVG documents rasterise, a few at a time: rasterising every
// picture at start-up only to prove it decodes took a third of the start-up
// CPU, and the loading scene's frames have time to spare for it.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/asset_error.h"

namespace platform {

class SvgProof {
public:
    struct Job {
        std::string name;
        std::filesystem::path file;
        std::string document;
    };

    explicit SvgProof(std::vector<Job> jobs) : jobs(std::move(jobs)) {}

    // Proves documents until `budget` is spent (at least one); true when all are.
    bool Advance(std::chrono::microseconds budget);
    bool Done() const { return next == jobs.size(); }
    // The files that did not rasterise so far, in job order.
    const std::vector<AssetError>& errors() const { return found; }

private:
    std::vector<Job> jobs;
    std::size_t next = 0;
    std::vector<AssetError> found;
};

}  // namespace platform
