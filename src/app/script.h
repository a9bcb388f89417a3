#pragma once
// The command language of scripted headless play: one command a line, read
// and checked as a whole before anything runs, so a bad script runs nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

enum class CommandKind {
    PrefInt,
    PrefString,
    Clock,
    Network,
    Fill,
    Start,
    Wait,
    TapBough,
    Tap,
    Press,
    Key,
    TypeLevel,
    AdWatch,
    AdClose,
    AdFail,
    Pause,
    Resume,
    Screenshot,
    Dump,
};

struct ClockValue {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

struct Command {
    CommandKind kind = CommandKind::Dump;
    int line = 0;
    // pref key, fill format, control name, key name, screenshot file
    std::string name;
    // pref-string value, type-level text
    std::string text;
    // pref-int value, tap-bough id
    std::int32_t value = 0;
    int x = 0, y = 0;
    bool on = false;
    // wait length in whole microseconds, so frame counts never drift
    std::int64_t micros = 0;
    // press arguments ("star 1" -> name "star", args {"1"})
    std::vector<std::string> args;
    ClockValue clock;

    // The control as the state dump names it: name and arguments joined by spaces.
    std::string ControlName() const;
};

struct ScriptError {
    int line = 0;
    std::string message;
    // "error: line N: message"
    std::string ToString() const;
};

using ParseResult = std::variant<std::vector<Command>, ScriptError>;

ParseResult ParseScript(std::string_view text);

// The longest single wait a script may ask for; a longer one is almost
// certainly a typo and would keep the runner busy for hours.
inline constexpr std::int64_t kMaxWaitMicros = 24LL * 3600 * 1'000'000;

}  // namespace app
