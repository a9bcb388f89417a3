#pragma once
// Proves that SVG documents rasterise, on a worker thread: rasterising every
// picture once at start-up only to prove it decodes took a third of the
// start-up CPU, and the loading scene has time to spare while it shows.

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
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

    // Starts the worker at once.
    explicit SvgProof(std::vector<Job> jobs);
    ~SvgProof();
    SvgProof(const SvgProof&) = delete;
    SvgProof& operator=(const SvgProof&) = delete;

    bool Done() const { return done.load(std::memory_order_acquire); }
    // Waits for the worker; the files that did not rasterise, in job order.
    std::vector<AssetError> Take();

private:
    void Run();

    std::vector<Job> jobs;
    std::vector<AssetError> errors;
    std::atomic<bool> done{false};
    std::thread worker;
};

}  // namespace platform
