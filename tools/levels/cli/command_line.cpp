/*
 * Splits argv into a command, bare words and named options, and lets the commands read those
 * options as text or as numbers. ParseCommandLine keeps each value as text, so a bad number shows
 * only when Number is called for that name.
 */
#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace levels {

std::optional<std::string> CommandLine::Option(const std::string& name) const {
    const auto it = options.find(name);
    if (it == options.end()) return std::nullopt;
    return it->second;
}

// A missing option leaves `error` alone, so one string can serve several calls and be tested once
// after them.
long long CommandLine::Number(const std::string& name, long long fallback,
                              std::string& error) const {
    const auto text = Option(name);
    if (!text) return fallback;
    long long value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size()) {
        error = "--" + name + " wants a number, not \"" + *text + "\"";
        return fallback;
    }
    return value;
}

CommandLine ParseCommandLine(int argc, char** argv, const std::vector<std::string>& flags) {
    CommandLine line;
    if (argc > 1) line.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (!word.starts_with("--")) {
            line.files.emplace_back(word);
            continue;
        }
        const std::string name(word.substr(2));
        // The value is the next word whatever it looks like: "--seed -1" gives "-1". A name given
        // twice keeps its last value.
        const bool isFlag = std::find(flags.begin(), flags.end(), name) != flags.end();
        // insert_or_assign with a whole string: assigning a literal trips a
        // false -Wrestrict in g++ 12.
        std::string value = isFlag || i + 1 >= argc ? std::string(1, '1') : std::string(argv[++i]);
        line.options.insert_or_assign(name, std::move(value));
    }
    return line;
}

}  // namespace levels
