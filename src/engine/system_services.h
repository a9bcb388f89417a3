#pragma once
// The phone-style system services the game uses, as plain interfaces. The SDL
// implementations live in src/platform; the simple in-process ones here serve
// headless runs (and are what a World starts with).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() const = 0;
    // False when the text could not be placed.
    virtual bool SetText(std::string_view text) = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True only when something really took the address.
    virtual bool OpenURL(std::string_view url) = 0;
};

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class Network {
public:
    virtual ~Network() = default;
    virtual NetworkReachability reachability() const = 0;
};

struct LocalDateTime {
    int year = 2026;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalDateTime Now() const = 0;
};

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

class Toast {
public:
    virtual ~Toast() = default;
    // A short message over the game, gone by itself.
    virtual void Show(std::string_view message) = 0;
};

// --- in-process implementations ---------------------------------------------

class MemoryClipboard final : public Clipboard {
public:
    std::string GetText() const override { return text; }
    bool SetText(std::string_view t) override {
        text = t;
        return true;
    }

private:
    std::string text;
};

// Headless runs have nowhere to open an address: report that honestly.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool OpenURL(std::string_view url) override {
        opened.emplace_back(url);
        return succeed;
    }
    bool succeed = false;
    std::vector<std::string> opened;
};

class FixedNetwork final : public Network {
public:
    NetworkReachability reachability() const override { return value; }
    NetworkReachability value = NetworkReachability::ReachableViaLocalArea;
};

class SettableLocalClock final : public LocalClock {
public:
    LocalDateTime Now() const override { return now; }
    void Set(const LocalDateTime& t) { now = t; }
    LocalDateTime now;
};

class RecordingVibrator final : public Vibrator {
public:
    void Vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
    std::vector<int> pulses;
};

class RecordingToast final : public Toast {
public:
    void Show(std::string_view message) override { shown.emplace_back(message); }
    std::vector<std::string> shown;
};

// The services a World hands to game code. Pointers are not owned; each starts at
// the world's in-process implementation and may be replaced by the app.
struct SystemServices {
    Clipboard* clipboard = nullptr;
    UrlOpener* urlOpener = nullptr;
    Network* network = nullptr;
    LocalClock* localClock = nullptr;
    Vibrator* vibrator = nullptr;
    Toast* toast = nullptr;
};

}  // namespace engine
