// An arbitrary file opened as the preference store. Opening never throws or
// crashes; whatever the file held, the store then takes writes, and when it
// says they reached the disk, opening the folder again reads back exactly
// what the first store held.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "fuzz_check.h"
#include "platform/store/sqlite_preference_store.h"

namespace {

// One private folder for the whole run, emptied before each input.
class Scratch {
public:
    Scratch() {
        // mkdtemp overwrites the six X characters in place, so the template sits in a mutable
        // string and becomes the folder only after the call succeeds.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plumora-fuzz-store-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        folder = pattern;
    }
    ~Scratch() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    // Deletes the folder's contents but keeps the folder itself, so nothing an earlier input left
    // beside prefs.db reaches the next one.
    const std::filesystem::path& Empty() const {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            std::filesystem::remove_all(entry.path(), error);
        }
        return folder;
    }

private:
    std::filesystem::path folder;
};

platform::SqlitePreferenceStoreOptions Options(const std::filesystem::path& folder) {
    platform::SqlitePreferenceStoreOptions options;
    options.dataFolder = folder;
    options.log = [](platform::StoreLogLevel, std::string_view) {};
    return options;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    const std::filesystem::path& folder = scratch.Empty();
    std::ofstream(folder / "prefs.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    std::map<std::string, engine::PreferenceStore::Value, std::less<>> held;
    bool saved = false;
    {
        platform::SqlitePreferenceStore store(Options(folder));
        for (const auto& [key, value] : store.Snapshot()) {
            PLUMORA_FUZZ_CHECK(store.HasKey(key), "a listed key is missing");
            if (const auto* number = std::get_if<std::int32_t>(&value)) {
                PLUMORA_FUZZ_CHECK(store.GetInt(key, *number ^ 1) == *number,
                                   "an integer reads back otherwise");
            } else {
                PLUMORA_FUZZ_CHECK(store.GetString(key) == std::get<std::string>(value),
                                   "a string reads back otherwise");
            }
        }
        store.SetInt("current_level", 7);
        store.SetString("fuzz_note", std::string("a\0b", 3));
        store.SetInts({{"current_gold", 40}, {"hint", 3}});
        PLUMORA_FUZZ_CHECK(store.GetInt("current_level") == 7 &&
                               store.GetInt("current_gold") == 40 && store.GetInt("hint") == 3,
                           "a write is not visible");
        store.Flush();
        saved = store.IsPersistent() && store.UnsavedCount() == 0;
        held = store.Snapshot();
    }
    if (saved) {
        platform::SqlitePreferenceStore again(Options(folder));
        PLUMORA_FUZZ_CHECK(again.Snapshot() == held, "a saved store reads back otherwise");
    }
    return 0;
}
