#include "support/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <random>
#include <system_error>

namespace test_support {

TempFolder::TempFolder() {
    // Tests of one binary run in parallel under ctest: the pid, a counter and a
    // random number keep their folders apart, and creation must be the test's own.
    static std::atomic<int> counter{0};
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        const std::string name = "plumora-test-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(counter++) + "-" + std::to_string(device());
        std::error_code error;
        if (std::filesystem::create_directory(base / name, error)) {
            root = base / name;
            return;
        }
    }
}

TempFolder::~TempFolder() {
    std::error_code error;
    // Tests may leave a folder without permissions behind; give them back first.
    std::filesystem::permissions(root, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(root, error);
}

}  // namespace test_support
