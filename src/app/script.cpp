#include "app/script.h"

#include "app/control_list.h"
#include "app/decimal_number.h"
#include "app/key_names.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace app {
namespace {

// Script file index: tokenising, number parsing, per-command checks, ParseScript.

struct Line {
    int number;
    std::string_view text;
    // Views into the same characters as `text`, not copies: RestOfLine subtracts their addresses
    // to find where a token ends.
    std::vector<std::string_view> tokens;
};

// A carriage return counts as blank, so scripts with CRLF line ends read the same. The newline is
// absent because ParseScript has already cut the text there.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Each pass skips blanks and then takes the run of other characters, so "  wait 5 " gives "wait"
// and "5".
std::vector<std::string_view> Tokenise(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        std::size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        // Trailing blanks leave `start` at the end of the text; without this test they would add
        // an empty token, and code such as `tokens[0].front()` relies on there being none.
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

// What follows the first `skip` tokens, without the separating blanks and
// without trailing blanks (a value may hold inner spaces).
std::string RestOfLine(const Line& line, std::size_t skip) {
    // `skip` must be from 1 to the number of tokens. For "pref-string title  a  b " with a skip of
    // 2, the rest begins after "title" and comes out as "a  b", its inner blanks kept.
    const std::string_view last = line.tokens[skip - 1];
    std::string_view t =
        line.text.substr(static_cast<std::size_t>(last.data() + last.size() - line.text.data()));
    while (!t.empty() && IsSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsSpace(t.back())) t.remove_suffix(1);
    return std::string(t);
}

// Accepts a number only if it fills the whole text and fits the type. "-3" passes; "12x", an empty
// text and "+5" don't, since from_chars takes no plus sign.
template <typename Int>
std::optional<Int> ParseInt(std::string_view s) {
    Int v{};
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Seconds as whole microseconds. The range is checked on the double, before
// the conversion: a huge value such as 1e300 would overflow the microsecond
// count and wrap past the limit.
enum class Seconds { ok, malformed, tooLong };

Seconds ParseSeconds(std::string_view s, std::int64_t maxMicros, std::int64_t& micros) {
    double v = 0;
    auto [ptr, ec] = ParseDecimal(s.data(), s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range && ptr == s.data() + s.size() && s.front() != '-') {
        // Beyond a double either way: from_chars leaves the value alone, so
        // strtod (on text already known to be a plain number) tells a wait
        // too long from one too short to count.
        if (std::strtod(std::string(s).c_str(), nullptr) >= 1.0) return Seconds::tooLong;
        micros = 0;
        return Seconds::ok;
    }
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v) || v < 0) {
        return Seconds::malformed;
    }
    if (v > static_cast<double>(maxMicros) / 1'000'000.0) return Seconds::tooLong;
    micros = std::llround(v * 1'000'000.0);
    return micros > maxMicros ? Seconds::tooLong : Seconds::ok;
}

std::optional<bool> ParseOnOff(std::string_view s) {
    if (s == "on") return true;
    if (s == "off") return false;
    return std::nullopt;
}

// 2024 and 2000 are leap years; 1900 is not, being divisible by 100 but not by 400.
bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// `month` must be 1 to 12, as it indexes the table. ParseClock tests the month before it calls
// this.
int DaysIn(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Parses "d1<sep>d2<sep>d3" with fixed widths, e.g. "2026-12-23" or "08:30:00".
std::optional<std::array<int, 3>> ParseTriple(std::string_view s, char sep,
                                              std::array<std::size_t, 3> widths) {
    std::array<int, 3> out{};
    std::size_t pos = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        if (pos + widths[k] > s.size()) return std::nullopt;
        auto part = s.substr(pos, widths[k]);
        // The digit test comes before ParseInt because a signed field such as "-1" is two
        // characters wide and would otherwise pass as a number.
        for (char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
        }
        // The result can be used unchecked: the part holds digits alone, and the callers' widths
        // of two and four fit an int.
        out[k] = *ParseInt<int>(part);
        pos += widths[k];
        if (k < 2) {
            // Two separators stand between three fields, so none is looked for after the last one.
            if (pos >= s.size() || s[pos] != sep) return std::nullopt;
            ++pos;
        }
    }
    // Anything left over is refused, so "08:30:000" doesn't pass as "08:30:00".
    if (pos != s.size()) return std::nullopt;
    return out;
}

std::optional<ClockValue> ParseClock(std::string_view date, std::string_view time) {
    auto d = ParseTriple(date, '-', {4, 2, 2});
    auto t = ParseTriple(time, ':', {2, 2, 2});
    if (!d || !t) return std::nullopt;
    ClockValue c{(*d)[0], (*d)[1], (*d)[2], (*t)[0], (*t)[1], (*t)[2]};
    // The tests run left to right, so DaysIn sees a valid month. 2026-02-29 is refused because
    // that February has 28 days.
    if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > DaysIn(c.year, c.month)) {
        return std::nullopt;
    }
    // No lower bounds are needed, since fields made of digits can't be negative. A leap second
    // written as 60 is refused.
    if (c.hour > 23 || c.minute > 59 || c.second > 59) return std::nullopt;
    return c;
}

using Check = std::variant<Command, std::string>;

// Count("key", "key NAME") gives "wrong argument count for 'key' (usage: key NAME)". The string
// converts to the refusal side of both Check and CheckPress's optional.
std::string Count(std::string_view command, std::string_view usage) {
    return "wrong argument count for '" + std::string(command) + "' (usage: " + std::string(usage) +
           ")";
}

// Control names a player can press, with the count of arguments they take.
std::optional<std::string> CheckPress(const std::vector<std::string_view>& args) {
    const std::string_view name = args[0];
    const std::size_t extra = args.size() - 1;
    for (auto p : kPlainControls) {
        if (name == p)
            return extra == 0 ? std::nullopt
                              : std::optional(Count("press " + std::string(name),
                                                    "press " + std::string(name)));
    }
    for (const auto& [word, most] : {std::pair<std::string_view, int>{"star", kStars},
                                     std::pair<std::string_view, int>{"lesson", kLessons}}) {
        if (name != word) continue;
        const std::string what(word);
        const std::string top = std::to_string(most);
        if (extra != 1) return Count("press " + what, "press " + what + " 1.." + top);
        auto n = ParseInt<int>(args[1]);
        if (!n || *n < 1 || *n > most)
            return what + " must be 1 to " + top + ", not '" + std::string(args[1]) + "'";
        return std::nullopt;
    }
    if (name == "switch") {
        if (extra != 1) {
            std::string names;
            for (const services::SwitchSetting& s : services::kSwitchSettings)
                names += (names.empty() ? "" : "|") + std::string(s.name);
            return Count("press switch", "press switch " + names);
        }
        if (services::SwitchSettingNamed(args[1]) != nullptr) return std::nullopt;
        return "unknown switch '" + std::string(args[1]) + "'";
    }
    if (name == "buy" || name == "select") {
        if (extra != 2)
            return Count("press " + std::string(name), "press " + std::string(name) + " TYPE ID");
        auto type = ParseInt<int>(args[1]);
        auto id = ParseInt<int>(args[2]);
        if (!type || (*type != 0 && *type != 1))
            return "shop item type must be 0 or 1, not '" + std::string(args[1]) + "'";
        if (!id || *id < 0) return "malformed shop item id '" + std::string(args[2]) + "'";
        return std::nullopt;
    }
    return "unknown control '" + std::string(name) + "'";
}

// Needs at least one token, which ParseScript ensures by skipping blank lines. `n` counts the
// arguments without the command word.
Check ParseLine(const Line& line) {
    const auto& tk = line.tokens;
    const std::string_view verb = tk[0];
    const std::size_t n = tk.size() - 1;
    Command c;
    c.line = line.number;

    // Finishes the commands that are a bare word. It captures `c` by reference and returns a copy,
    // so the line number set above goes with it.
    auto noArgs = [&](CommandKind kind) -> Check {
        if (n != 0) return Count(verb, verb);
        c.kind = kind;
        return c;
    };

    if (verb == "pref-int") {
        if (n != 2) return Count(verb, "pref-int KEY VALUE");
        // Reading straight into 32 bits refuses 2147483648 as malformed instead of letting it
        // wrap.
        auto v = ParseInt<std::int32_t>(tk[2]);
        if (!v) return "malformed number '" + std::string(tk[2]) + "'";
        c.kind = CommandKind::PrefInt;
        c.name = std::string(tk[1]);
        c.value = *v;
        return c;
    }
    if (verb == "pref-string") {
        // A minimum rather than an exact count, because the value runs to the end of the line and
        // may hold several words. A key with no value is refused.
        if (n < 2) return Count(verb, "pref-string KEY VALUE");
        c.kind = CommandKind::PrefString;
        c.name = std::string(tk[1]);
        c.text = RestOfLine(line, 2);
        return c;
    }
    if (verb == "clock") {
        if (n != 2) return Count(verb, "clock YYYY-MM-DD HH:MM:SS");
        auto clock = ParseClock(tk[1], tk[2]);
        if (!clock)
            return "malformed date or time '" + std::string(tk[1]) + " " + std::string(tk[2]) + "'";
        c.kind = CommandKind::Clock;
        c.clock = *clock;
        return c;
    }
    if (verb == "network") {
        if (n != 1) return Count(verb, "network on|off");
        auto on = ParseOnOff(tk[1]);
        if (!on) return "expected on or off, not '" + std::string(tk[1]) + "'";
        c.kind = CommandKind::Network;
        c.on = *on;
        return c;
    }
    if (verb == "fill") {
        if (n != 2) return Count(verb, "fill interstitial|rewarded|banner|appopen on|off");
        bool known = false;
        for (auto f : {"interstitial", "rewarded", "banner", "appopen"}) known |= tk[1] == f;
        if (!known) return "unknown ad format '" + std::string(tk[1]) + "'";
        auto on = ParseOnOff(tk[2]);
        if (!on) return "expected on or off, not '" + std::string(tk[2]) + "'";
        c.kind = CommandKind::Fill;
        c.name = std::string(tk[1]);
        c.on = *on;
        return c;
    }
    if (verb == "wait") {
        if (n != 1) return Count(verb, "wait SECONDS");
        // Writes the length straight into the command. The message for tooLong says "a day", so it
        // has to change along with kMaxWaitMicros.
        switch (ParseSeconds(tk[1], kMaxWaitMicros, c.micros)) {
            case Seconds::malformed:
                return "malformed number '" + std::string(tk[1]) + "'";
            case Seconds::tooLong:
                return "wait of " + std::string(tk[1]) + " s is longer than a day";
            case Seconds::ok:
                break;
        }
        c.kind = CommandKind::Wait;
        return c;
    }
    if (verb == "tap-bough") {
        if (n != 1) return Count(verb, "tap-bough ID");
        // Any int passes, negative ones too; ids are matched against the board when the command
        // runs.
        auto id = ParseInt<int>(tk[1]);
        if (!id) return "malformed number '" + std::string(tk[1]) + "'";
        c.kind = CommandKind::TapBough;
        c.value = *id;
        return c;
    }
    if (verb == "tap") {
        if (n != 2) return Count(verb, "tap X Y");
        auto x = ParseInt<int>(tk[1]);
        auto y = ParseInt<int>(tk[2]);
        // Coordinates are not compared with the screen size, which the parser doesn't know.
        if (!x || !y)
            return "malformed number in '" + std::string(tk[1]) + " " + std::string(tk[2]) + "'";
        c.kind = CommandKind::Tap;
        c.x = *x;
        c.y = *y;
        return c;
    }
    if (verb == "press") {
        if (n < 1) return Count(verb, "press NAME [ARG...]");
        std::vector<std::string_view> args(tk.begin() + 1, tk.end());
        if (auto err = CheckPress(args)) return *err;
        c.kind = CommandKind::Press;
        // Copies the views into strings, so the command doesn't depend on the script text staying
        // alive.
        c.name = std::string(args[0]);
        for (std::size_t k = 1; k < args.size(); ++k) c.args.emplace_back(args[k]);
        return c;
    }
    if (verb == "key") {
        if (n != 1) return Count(verb, "key NAME");
        const std::string name(tk[1]);
        if (!IsKeyName(name)) return "unknown key '" + name + "'";
        c.kind = CommandKind::Key;
        c.name = name;
        return c;
    }
    if (verb == "type-level") {
        if (n < 1) return Count(verb, "type-level TEXT");
        c.kind = CommandKind::TypeLevel;
        c.text = RestOfLine(line, 1);
        return c;
    }
    if (verb == "screenshot") {
        if (n < 1) return Count(verb, "screenshot FILE");
        // Takes the rest of the line, so a file name may contain spaces.
        c.kind = CommandKind::Screenshot;
        c.name = RestOfLine(line, 1);
        return c;
    }
    if (verb == "start") return noArgs(CommandKind::Start);
    if (verb == "ad-watch") return noArgs(CommandKind::AdWatch);
    if (verb == "ad-close") return noArgs(CommandKind::AdClose);
    if (verb == "ad-fail") return noArgs(CommandKind::AdFail);
    if (verb == "pause") return noArgs(CommandKind::Pause);
    if (verb == "resume") return noArgs(CommandKind::Resume);
    if (verb == "dump") return noArgs(CommandKind::Dump);
    // Matching is exact and case-sensitive: "Start" ends up here.
    return "unknown command '" + std::string(verb) + "'";
}

}  // namespace

// "press buy 0 3" has the name "buy" and the arguments "0" and "3", and gives "buy 0 3".
std::string Command::ControlName() const {
    std::string out = name;
    for (const auto& a : args) out += " " + a;
    return out;
}

std::string ScriptError::ToString() const {
    return "error: line " + std::to_string(line) + ": " + message;
}

// Stops at the first bad line and returns no commands with the error. Empty text gives an empty
// list, and a script without `start` is accepted.
ParseResult ParseScript(std::string_view text) {
    std::vector<Command> commands;
    bool started = false;
    int number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // The last line may lack a newline; it then runs to the end of the text, and `pos` steps
        // past the end and stops the loop.
        if (end == std::string_view::npos) end = text.size();
        // Blank and comment lines are counted too, so the number in an error matches the one an
        // editor shows.
        Line line{++number, text.substr(pos, end - pos), {}};
        pos = end + 1;
        line.tokens = Tokenise(line.text);
        // A `#` opens a comment only as the first character of a line's first word; later in a
        // line it is part of the arguments.
        if (line.tokens.empty() || line.tokens[0].front() == '#') continue;
        auto checked = ParseLine(line);
        if (auto* err = std::get_if<std::string>(&checked)) return ScriptError{number, *err};
        auto& cmd = std::get<Command>(checked);
        if (cmd.kind == CommandKind::Start) {
            // Checked here because ParseLine sees one line at a time and can't know of an earlier
            // `start`.
            if (started) return ScriptError{number, "'start' may appear only once"};
            started = true;
        }
        commands.push_back(std::move(cmd));
    }
    return commands;
}

}  // namespace app
