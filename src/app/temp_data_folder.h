#pragma once
// A fresh folder for the saved data of one headless run that was given no
// --data-dir: the run starts from nothing and leaves nothing behind.

#include <filesystem>

namespace app {

class TempDataFolder {
public:
    // Makes the folder; path() is empty when it could not be made.
    TempDataFolder();
    // Removes it with everything in it.
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace app
